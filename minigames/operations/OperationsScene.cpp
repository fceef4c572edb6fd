// The scene "Operations": the sweets backdrop, the sum on a panel at the top with dots under each
// number, the answer cloud on the right, the tray of pacifiers below on the left, the check button
// under the cloud and the progress bar along the top.
#include <algorithm>
#include <array>
#include <string>

#include "core/activity/Activity.h"
#include "core/main/Services.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"
#include "minigames/operations/Controller.h"
#include "shell/hand/Hand.h"
#include "shell/kit/SceneKit.h"
#include "shell/progress/ProgressBarUI.h"

namespace Operations {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

constexpr int kPacifiers = 9;
constexpr int kPacifierPx = 84;
const std::string kArt = "art/minigames/operations/";

// The sum as it reads: x + y = count, left to right on the panel.
struct Term {
    const char* name;
    float x;
    const char* text;  ///< empty for the operands, which the controller writes
    uint32_t colour;
};
constexpr std::array<Term, 5> kTerms{{
    {"First", -300, "", 0xe0267a},
    {"Plus", -150, "+", 0x3b2a4a},
    {"Second", 0, "", 0x407ec9},
    {"Equals", 150, "=", 0x3b2a4a},
    {"Result", 300, "?", 0x009639},
}};

// Up to nine dots in rows of five, centred under a number.
DotsHolder* Dots(const std::string& name, engine::Transform* parent, Vec2 centre) {
    auto* rt = ui::CreateRect(name, parent, {170, 70}, centre);
    auto* holder = rt->gameObject().AddComponent<DotsHolder>();
    for (int i = 0; i < 9; ++i)
        holder->dots.push_back(kit::Image("Dot" + std::to_string(i), &rt->transform(), {.art = kArt + "dot.svg", .size = {28, 28}}));
    holder->ActivateDots(0);
    return holder;
}

engine::Text* Number(engine::Transform* parent, const Term& term) {
    auto* t = ui::CreateText(term.name, parent, {150, 110}, {term.x, 34}, term.text, 96);
    t->bold = true;
    t->wrap = false;
    t->color = engine::Color::Hex(term.colour);
    t->raycastTarget = false;
    return t;
}

// The answer cloud on the right; its trigger counts the pacifiers, its slots hold them.
void Cloud(Controller& c, engine::Transform* root) {
    auto* cloud = kit::Sprite("AnswerCloud", root, {.art = kArt + "answer_cloud.svg", .w = 460, .h = 320, .order = 1}, {3.9f, -0.9f, 0});
    cloud->gameObject().tag = "MiddleNail";
    kit::AddBody(cloud->gameObject(), {.shape = kit::BodyDef::Shape::Box, .size = {4.0f, 2.5f}, .offset = {0, -0.15f}, .trigger = true});
    c.awnserCloud = &cloud->gameObject();
    // Rows of five like the dots under the count, each row centred, a little smaller than in the
    // tray so that nine stand apart and can be counted.
    for (int i = 0; i < kPacifiers; ++i) {
        const int row = i / 5, inRow = std::min(5, kPacifiers - row * 5);
        auto* slot = kit::Part("Slot" + std::to_string(i), &cloud->transform(),
                               {(float(i % 5) - float(inRow - 1) * 0.5f) * 0.74f, 0.4f - float(row) * 0.92f, 0});
        slot->transform().SetLocalScale({0.8f, 0.8f, 1});
        c.cloudPos.push_back(&slot->transform());
    }
}

// The tray along the bottom on the left, one pacifier a place.
void Tray(Controller& c, engine::Transform* root) {
    auto* tray = kit::Sprite("Tray", root, {.art = kArt + "tray.svg", .w = 800, .h = 130, .order = 2}, {-2.55f, -2.95f, 0});
    c.pacifiers = &tray->transform();
    for (int i = 0; i < kPacifiers; ++i) {
        Vec3 at{(float(i) - float(kPacifiers - 1) * 0.5f) * 0.86f, 0.1f, 0};
        auto* p = kit::Sprite("Pacifier" + std::to_string(i), &tray->transform(),
                              {.art = kArt + "pacifier.svg", .w = kPacifierPx, .h = kPacifierPx, .order = 10}, at);
        kit::AddBody(p->gameObject(), {.shape = kit::BodyDef::Shape::Circle, .radius = 0.4f, .rigidbody = true});
        p->gameObject().AddComponent<PacifierOperation>();
    }
}

// The sum: x + y = count, each number over its dots; left of the star counter (top right).
void SumPanel(Controller& c, engine::Transform* canvas) {
    engine::Transform* pt = &kit::Image("SumPanel", canvas, {.art = kArt + "sum_panel.svg", .size = {800, 210}, .position = {-90, 178}})->transform();
    std::array<engine::Text*, kTerms.size()> texts{};
    for (size_t k = 0; k < kTerms.size(); ++k) texts[k] = Number(pt, kTerms[k]);
    c.operationFirstText = texts[0];
    c.operationSecondText = texts[2];
    c.resultText = texts[4];
    c.dotsHolder1 = Dots("FirstDots", pt, {kTerms[0].x, -52});
    c.dotsHolder2 = Dots("SecondDots", pt, {kTerms[2].x, -52});
    c.dotsHolderResult = Dots("ResultDots", pt, {kTerms[4].x, -52});
}

}  // namespace

void BuildScene(const activity::Definition& def) {
    auto [root, controller] = kit::Open<Controller>(def, {.backdrop = "art/worlds/sweets.svg"});
    controller->iterations = 5;
    controller->starsReward = 10;
    controller->winReward = 50;
    for (int k = 1; k <= 10; ++k) controller->numbers.push_back(services::LoadClip("Narrations/en/number_" + std::to_string(k)));
    controller->plus = services::LoadClip("Narrations/en/plus");
    controller->starsGood = services::LoadClip("Sounds/stars_burst");
    controller->pickSound = services::LoadClip("Sounds/pacifier_pick");
    controller->dropSound = services::LoadClip("Sounds/pacifier_drop");

    Cloud(*controller, &root->transform());
    Tray(*controller, &root->transform());

    engine::Canvas* canvas = ui::CreateCanvas("OperationsCanvas", 0, &root->transform());
    engine::Transform* ct = &canvas->transform();
    SumPanel(*controller, ct);
    // Check, under the cloud.
    engine::Ref<Controller> target(controller);
    kit::Button("Check", ct, {.art = kArt + "btn_check.svg", .size = {128, 128}, .position = {390, -295}, .onPress = [target] {
                                  if (auto* c = target.get()) c->CheckAnswer();
                              }, .click = false});
    // Progress over the sums, along the top.
    controller->bar = ProgressBarUI::Create(ct, {-90, 325}, "Progress", "ProgressFill");
    controller->hand = Hand::CreateOnCanvas(ct);
}

}  // namespace Operations
