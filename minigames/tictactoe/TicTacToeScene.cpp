// The scene "Tic-Tac-Toe": a jungle backdrop, the board with its nine squares on the right, the
// host on the left, the tutorial hand on the centre square.
#include <array>
#include <cstdint>

#include "core/activity/Activity.h"
#include "core/localisation/Translate.h"
#include "core/main/Services.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "minigames/tictactoe/Controller.h"
#include "shell/hand/Hand.h"
#include "shell/kit/SceneKit.h"

namespace TicTacToe {
namespace {

using engine::Vec2;
namespace ui = engine::ui;

constexpr float kSquarePx = 188.f;       // from one square's middle to the next on the board art
constexpr float kMarkPx = 172.f;
// The board sits right of the middle so that the host has room on the left.
constexpr Vec2 kBoardCentre{150.f, -15.f};

/// How each side marks its squares, by owner (kChild, kOpponent).
struct Side {
    const char* mark;
    std::uint32_t tint;
};
constexpr std::array<Side, 2> kSides{{{"art/minigames/tictactoe/mark_x.svg", 0x407ec9},
                                      {"art/minigames/tictactoe/mark_o.svg", 0xef6f5e}}};

void Tune(Controller& c) {
    c.iterations = 5;
    c.winReward = 50;
    c.probability = 50;
    c.drawFX = services::LoadClip("Sounds/jingle_draw");
    c.enemyClick = services::LoadClip("Sounds/enemy_click");
    c.player = engine::Sprites::Load(kSides[kChild].mark, int(kMarkPx), int(kMarkPx));
    c.enemy = engine::Sprites::Load(kSides[kOpponent].mark, int(kMarkPx), int(kMarkPx));
    c.pieces = engine::Color::Hex(kSides[kChild].tint);
    c.enemyPieces = engine::Color::Hex(kSides[kOpponent].tint);
    c.winner = engine::Color::Hex(0xf1c400);
}

void Squares(Controller& c, engine::Transform* ct) {
    const Vec2 firstSquare{kBoardCentre.x - kSquarePx, kBoardCentre.y + 6.f + kSquarePx};
    for (int i = 0; i < 9; ++i) {
        Vec2 pos{firstSquare.x + float(i % 3) * kSquarePx, firstSquare.y - float(i / 3) * kSquarePx};
        auto* rt = ui::CreateRect("Cell" + std::to_string(i), ct, {kMarkPx, kMarkPx}, pos);
        auto* view = rt->gameObject().AddComponent<SquareImage>();
        auto* cell = rt->gameObject().AddComponent<Cell>();
        cell->index = i;
        auto* button = rt->gameObject().AddComponent<engine::Button>();
        // The press look would grey the mark: the square only answers.
        button->pressedColor = engine::Color::White();
        engine::Ref<Cell> target(cell);
        button->onClick.Add([target] {
            if (auto* sq = target.get()) sq->OnTouch();
        });
        c.spriteCells[size_t(i)] = view;
    }
}

/// Over the middle of the board while a drawn board falls away.
engine::GameObject* DrawMessage(engine::Transform* ct) {
    auto* plate = kit::Image("DrawMessage", ct, {.art = "art/ui/ribbon.svg", .size = {520, 130}, .position = kBoardCentre});
    auto* words = ui::CreateText("DrawText", &plate->transform(), {400, 70}, {0, 10}, "", 48,
                                 engine::TextAnchor::MiddleCenter);
    words->color = engine::Color::White();
    words->bold = true;
    words->bestFit = true;
    words->maxSize = 48;
    words->minSize = 24;
    words->raycastTarget = false;
    Translate(words, "tictactoe.draw");
    plate->gameObject().SetActive(false);
    return &plate->gameObject();
}

}  // namespace

void BuildScene(const activity::Definition& def) {
    // The backdrop and the host stand in the world, under the board's canvas, so that the star
    // bursts of a win fly over the jungle.
    auto [root, controller] = kit::Open<Controller>(def, {.backdrop = "art/worlds/jungle.svg", .root = "TicTacToe"});
    Tune(*controller);
    // The host on the left, feet near the bottom edge.
    controller->anim = kit::Host({.position = {-4.2f, -3.45f, 0}, .scale = 1.1f}, &root->transform());

    engine::Canvas* canvas = ui::CreateCanvas("BoardCanvas", 0, &root->transform());
    engine::Transform* ct = &canvas->transform();
    kit::Image("Board", ct, {.art = "art/minigames/tictactoe/board.svg", .size = {600, 600}, .position = kBoardCentre});
    Squares(*controller, ct);
    controller->drawMessage = DrawMessage(ct);
    // The hand points with its fingertip and never takes a tap meant for the square below it.
    controller->hand = Hand::CreateOnCanvas(ct);
}

}  // namespace TicTacToe
