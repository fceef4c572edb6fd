// The scene "Operations": the sweets backdrop, the sum on a panel at the top with dots under each
// number, the answer cloud on the right, the tray of pacifiers below on the left, the check button
// under the cloud and the progress bar along the top.
#include <algorithm>
#include <string>

#include "core/activity/Activity.h"
#include "core/main/Services.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "minigames/operations/Controller.h"
#include "shell/fitting/Backgrounds.h"
#include "shell/hand/Hand.h"
#include "shell/progress/ProgressBarUI.h"

namespace Operations {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

constexpr int kPacifiers = 9;
constexpr float kPacifierPx = 84.f;
const std::string kArt = "art/minigames/operations/";

engine::SpriteRenderer* WorldSprite(const std::string& name, engine::Transform* parent, const std::string& art,
                                    Vec2 sizePx, Vec3 local, int order) {
    auto* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(local);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Sprites::Load(art, int(sizePx.x), int(sizePx.y));
    r->sortingOrder = order;
    return r;
}

// Up to nine dots in rows of five, centred under a number.
DotsHolder* Dots(const std::string& name, engine::Transform* parent, Vec2 centre) {
    auto* rt = ui::CreateRect(name, parent, {170, 70}, centre);
    auto* holder = rt->gameObject().AddComponent<DotsHolder>();
    for (int i = 0; i < 9; ++i) {
        auto* dot = ui::CreateImage("Dot" + std::to_string(i), &rt->transform(), {28, 28}, {}, kArt + "dot.svg");
        dot->raycastTarget = false;
        holder->dots.push_back(dot);
    }
    holder->ActivateDots(0);
    return holder;
}

engine::Text* Number(const std::string& name, engine::Transform* parent, Vec2 pos, const std::string& text,
                     engine::Color colour) {
    auto* t = ui::CreateText(name, parent, {150, 110}, pos, text, 96);
    t->bold = true;
    t->wrap = false;
    t->color = colour;
    t->raycastTarget = false;
    return t;
}

}  // namespace

void BuildScene(const activity::Definition&) {
    services::EnsureRoot();

    auto* background = GameObject::Create("Background")->AddComponent<engine::SpriteRenderer>();
    background->sprite = engine::Sprites::Load("art/worlds/sweets.svg", 1334, 750);
    background->sortingOrder = -100;
    background->gameObject().AddComponent<::Background>();  // covers the screen, whatever its shape

    auto* root = GameObject::Create("Operations");
    auto* controller = root->AddComponent<Controller>();
    activity::Apply("Operations", *controller);
    controller->iterations = 5;
    controller->starsReward = 10;
    controller->winReward = 50;
    for (int k = 1; k <= 10; ++k) controller->numbers.push_back(services::LoadClip("Narrations/en/number_" + std::to_string(k)));
    controller->plus = services::LoadClip("Narrations/en/plus");
    controller->starsGood = services::LoadClip("Sounds/stars_burst");
    controller->pickSound = services::LoadClip("Sounds/pacifier_pick");
    controller->dropSound = services::LoadClip("Sounds/pacifier_drop");

    // The answer cloud on the right; its trigger counts the pacifiers, its slots hold them.
    auto* cloud = WorldSprite("AnswerCloud", &root->transform(), kArt + "answer_cloud.svg", {460, 320}, {3.9f, -0.9f, 0}, 1);
    cloud->gameObject().tag = "MiddleNail";
    auto* area = cloud->gameObject().AddComponent<engine::BoxCollider2D>();
    area->SetSize({4.0f, 2.5f});
    area->SetOffset({0, -0.15f});
    area->SetTrigger(true);
    controller->awnserCloud = &cloud->gameObject();
    // Rows of five like the dots under the count, each row centred, a little smaller than in the
    // tray so that nine stand apart and can be counted.
    for (int i = 0; i < kPacifiers; ++i) {
        auto* slot = GameObject::Create("Slot" + std::to_string(i), &cloud->transform());
        const int row = i / 5, inRow = std::min(5, kPacifiers - row * 5);
        slot->transform().SetLocalPosition({(float(i % 5) - float(inRow - 1) * 0.5f) * 0.74f, 0.4f - float(row) * 0.92f, 0});
        slot->transform().SetLocalScale({0.8f, 0.8f, 1});
        controller->cloudPos.push_back(&slot->transform());
    }

    // The tray along the bottom on the left, one pacifier a place.
    auto* tray = WorldSprite("Tray", &root->transform(), kArt + "tray.svg", {800, 130}, {-2.55f, -2.95f, 0}, 2);
    controller->pacifiers = &tray->transform();
    for (int i = 0; i < kPacifiers; ++i) {
        Vec3 at{(float(i) - float(kPacifiers - 1) * 0.5f) * 0.86f, 0.1f, 0};
        auto* p = WorldSprite("Pacifier" + std::to_string(i), &tray->transform(), kArt + "pacifier.svg",
                              {kPacifierPx, kPacifierPx}, at, 10);
        auto* body = p->gameObject().AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        p->gameObject().AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
        p->gameObject().AddComponent<PacifierOperation>();
    }

    engine::Canvas* canvas = ui::CreateCanvas("OperationsCanvas", 0, &root->transform());
    engine::Transform* ct = &canvas->transform();

    // The sum: x + y = count, each number over its dots; left of the star counter (top right).
    auto* panel = ui::CreateImage("SumPanel", ct, {800, 210}, {-90, 178}, kArt + "sum_panel.svg");
    panel->raycastTarget = false;
    engine::Transform* pt = &panel->transform();
    const engine::Color pink = engine::Color::Hex(0xe0267a), blue = engine::Color::Hex(0x407ec9),
                        plum = engine::Color::Hex(0x3b2a4a), green = engine::Color::Hex(0x009639);
    controller->operationFirstText = Number("First", pt, {-300, 34}, "", pink);
    Number("Plus", pt, {-150, 34}, "+", plum);
    controller->operationSecondText = Number("Second", pt, {0, 34}, "", blue);
    Number("Equals", pt, {150, 34}, "=", plum);
    controller->resultText = Number("Result", pt, {300, 34}, "?", green);
    controller->dotsHolder1 = Dots("FirstDots", pt, {-300, -52});
    controller->dotsHolder2 = Dots("SecondDots", pt, {0, -52});
    controller->dotsHolderResult = Dots("ResultDots", pt, {300, -52});

    // Check, under the cloud.
    auto* check = ui::CreateButton("Check", ct, {128, 128}, {390, -295}, kArt + "btn_check.svg");
    engine::Ref<Controller> target(controller);
    check->onClick.Add([target] {
        if (auto* c = target.get()) c->CheckAnswer();
    });

    // Progress over the sums, along the top.
    auto* bar = ProgressBarUI::Create(ct, {-90, 325}, "Progress", "ProgressFill");
    controller->bar = bar;

    auto* hand = Hand::CreateOnCanvas(ct);
    controller->hand = hand;
}

}  // namespace Operations
