// The scene "WildSounds": the jungle, the host on the left, three round plates for the animals, the
// speaker button that plays the sound again above them, the bar at the top and the hint hand.
#include <algorithm>
#include <string>

#include "core/activity/Activity.h"
#include "core/main/Main.h"
#include "core/main/Services.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "minigames/wildsounds/Controller.h"
#include "shell/fitting/Backgrounds.h"
#include "shell/hand/Hand.h"
#include "shell/progress/ProgressBarUI.h"

namespace WildSounds {
namespace {

using engine::GameObject;
namespace ui = engine::ui;

constexpr const char* kArt = "art/minigames/wildsounds/";
// Animal ids index the sounds; the first ten are the shared farm and forest sounds.
constexpr const char* kAnimals[] = {"cow", "dog",   "cat",   "duck", "sheep",    "bird",  "frog",
                                    "owl", "pig",   "horse", "lion", "elephant", "monkey"};
constexpr int kButtons = 3;
constexpr float kAnimalPx = 220.f;

}  // namespace

void BuildScene(const activity::Definition&) {
    services::EnsureRoot();

    auto* background = GameObject::Create("Background")->AddComponent<engine::SpriteRenderer>();
    background->sprite = engine::Sprites::Load("art/worlds/jungle.svg", 1334, 750);
    background->sortingOrder = -100;
    background->gameObject().AddComponent<::Background>();  // covers the screen, whatever its shape

    auto* root = GameObject::Create("WildSounds");
    auto* controller = root->AddComponent<Controller>();
    activity::Apply("WildSounds", *controller);
    controller->iterations = 6;
    controller->starsReward = 5;
    controller->winReward = 50;
    for (int id = 0; id < int(std::size(kAnimals)); ++id) {
        const std::string name = kAnimals[id];
        controller->animalCardsound.push_back(
            {.id = id, .img = engine::Sprites::Load(std::string(kArt) + "animal_" + name + ".svg", int(kAnimalPx), int(kAnimalPx)), .name = name});
        controller->animalSounds.push_back(services::LoadClip("Sounds/animal_" + name));
    }

    auto* host = GameObject::Create("Puff", &root->transform());
    host->transform().SetPosition({-5.3f, -3.5f, 0});
    host->transform().SetLocalScale({0.9f, 0.9f, 1});
    auto* figure = host->AddComponent<engine::SkeletonAnimation>("art/characters/puff/skeleton.json", "idle");
    figure->sortingOrder = 5;

    engine::Canvas* canvas = ui::CreateCanvas("AnimalsCanvas", 0, &root->transform());
    engine::Transform* ct = &canvas->transform();
    for (int i = 0; i < kButtons; ++i) {
        const engine::Vec2 pos{-230.f + 310.f * float(i), -110.f};
        ui::CreateImage("Plate" + std::to_string(i), ct, {270, 270}, pos, std::string(kArt) + "button.svg")->raycastTarget = false;
        auto* button = ui::CreateButton("Animal" + std::to_string(i), ct, {kAnimalPx, kAnimalPx}, pos);
        button->pressedColor = engine::Color(0.9f, 0.9f, 0.9f, 1.f);
        engine::Ref<Controller> target(controller);
        button->onClick.Add([target, i] {
            if (auto* c = target.get()) c->CheckSound(i);
        });
        controller->animalButtons.push_back(button);
        controller->buttonPos.push_back(&button->transform());
    }
    auto* repeat = ui::CreateButton("SoundButton", ct, {150, 150}, {80, 170}, std::string(kArt) + "btn_sound.svg");
    engine::Ref<Controller> target(controller);
    repeat->onClick.Add([target] {
        if (auto* c = target.get()) c->PlayAnimalSound();
    });

    auto* bar = ProgressBarUI::Create(ct, {0, 318}, "Bar", "Fill");
    controller->bar = bar;

    auto* hand = Hand::CreateOnCanvas(ct);
    controller->hand = hand;
}

}  // namespace WildSounds
