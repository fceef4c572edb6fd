// The scene "WildSounds": the jungle, the host on the left, three round plates for the animals, the
// speaker button that plays the sound again above them, the bar at the top and the hint hand.
#include <string>

#include "core/activity/Activity.h"
#include "core/main/Services.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "minigames/wildsounds/Animals.h"
#include "minigames/wildsounds/Controller.h"
#include "shell/hand/Hand.h"
#include "shell/kit/SceneKit.h"
#include "shell/progress/ProgressBarUI.h"

namespace WildSounds {
namespace {

const std::string kArt = "art/minigames/wildsounds/";
// The spacing in Buttons is made for three: a fourth plate would be centred at -230 + 3 * 310 =
// 700, beyond the 667 units between the middle and the side of the reference screen.
constexpr int kButtons = 3;
constexpr float kAnimalPx = 220.f;

// Goes through the table by id, so a card's place in animalCardsound and its clip's place in
// animalSounds both equal the animal's id. That holds because both lists start empty and grow by
// one per row.
void LoadAnimals(Controller& c) {
    for (int id = 0; id < int(kAnimals.size()); ++id) {
        const std::string name = kAnimals[size_t(id)].name;
        c.animalCardsound.push_back(
            {.id = id, .img = engine::Sprites::Load(kArt + "animal_" + name + ".svg", int(kAnimalPx), int(kAnimalPx)), .name = name});
        c.animalSounds.push_back(services::LoadClip("Sounds/animal_" + name));
    }
}

// Three plates, each with its animal button, and the speaker above them.
void Buttons(Controller& c, engine::Transform* canvas) {
    // The press handlers keep a Ref and ask it again at the press, so a press that outlives the
    // controller does nothing.
    engine::Ref<Controller> target(&c);
    for (int i = 0; i < kButtons; ++i) {
        // Centres fall at x = -230, 80 and 390. Plates 270 wide on a step of 310 leave 40 between
        // them, and the speaker below shares the middle plate's x of 80.
        const engine::Vec2 pos{-230.f + 310.f * float(i), -110.f};
        kit::Image("Plate" + std::to_string(i), canvas, {.art = kArt + "button.svg", .size = {270, 270}, .position = pos});
        // Autoplay taps these buttons by name, "Animal0" to "Animal2", so the name has to change
        // in both places.
        auto* button = kit::Button("Animal" + std::to_string(i), canvas,
                                   {.size = {kAnimalPx, kAnimalPx}, .position = pos, .onPress = [target, i] {
                                        if (auto* ctl = target.get()) ctl->CheckSound(i);
                                    }, .click = false});
        button->pressedColor = engine::Color(0.9f, 0.9f, 0.9f, 1.f);
        // The two lists grow together: entry i in both belongs to the button that sends i to
        // CheckSound.
        c.animalButtons.push_back(button);
        c.buttonPos.push_back(&button->transform());
    }
    kit::Button("SoundButton", canvas, {.art = kArt + "btn_sound.svg", .size = {150, 150}, .position = {80, 170},
                                        .onPress = [target] {
                                            if (auto* ctl = target.get()) ctl->PlayAnimalSound();
                                        }, .click = false});
}

}  // namespace

// The canvas comes before the buttons, the bar and the hand, which are all built as its children.
void BuildScene(const activity::Definition& def) {
    auto [root, controller] = kit::Open<Controller>(def, {.backdrop = "art/worlds/jungle.svg"});
    controller->iterations = 6;
    controller->starsReward = 5;
    controller->winReward = 50;
    LoadAnimals(*controller);

    kit::Host({.position = {-5.3f, -3.5f, 0}, .scale = 0.9f}, &root->transform());

    engine::Canvas* canvas = engine::ui::CreateCanvas("AnimalsCanvas", 0, &root->transform());
    Buttons(*controller, &canvas->transform());
    controller->bar = ProgressBarUI::Create(&canvas->transform(), {0, 318}, "Bar", "Fill");
    controller->hand = Hand::CreateOnCanvas(&canvas->transform());
}

}  // namespace WildSounds
