// The scene "Tic-Tac-Toe": a jungle backdrop, the board with its nine squares on the right, the
// host on the left, the tutorial hand on the centre square.
#include "core/main/Main.h"
#include "core/activity/Activity.h"
#include "core/localisation/Translate.h"
#include "core/main/Services.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "minigames/tictactoe/Controller.h"
#include "shell/hand/Hand.h"
#include "shell/fitting/Backgrounds.h"

namespace TicTacToe {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

constexpr float kSquarePx = 188.f;       // from one square's middle to the next on the board art
constexpr float kMarkPx = 172.f;

}  // namespace

void BuildScene(const activity::Definition&) {
    // Played straight from the command line, the game still needs its root.
    services::EnsureRoot();

    // The backdrop and the host stand in the world, under the board's canvas, so that the star
    // bursts of a win fly over the jungle.
    auto* background = GameObject::Create("Background")->AddComponent<engine::SpriteRenderer>();
    background->sprite = engine::Sprites::Load("art/worlds/jungle.svg", 1334, 750);
    background->sortingOrder = -100;
    background->gameObject().AddComponent<Background>();  // covers the screen, whatever its shape

    auto* root = GameObject::Create("TicTacToe");
    auto* controller = root->AddComponent<Controller>();
    activity::Apply("Tic-Tac-Toe", *controller);
    controller->iterations = 5;
    controller->winReward = 50;
    controller->probability = 50;
    controller->drawFX = services::LoadClip("Sounds/jingle_draw");
    controller->enemyClick = services::LoadClip("Sounds/enemy_click");
    controller->player = engine::Sprites::Load("art/minigames/tictactoe/mark_x.svg", int(kMarkPx), int(kMarkPx));
    controller->enemy = engine::Sprites::Load("art/minigames/tictactoe/mark_o.svg", int(kMarkPx), int(kMarkPx));
    controller->pieces = engine::Color::Hex(0x407ec9);
    controller->enemyPieces = engine::Color::Hex(0xef6f5e);
    controller->winner = engine::Color::Hex(0xf1c400);

    // The host on the left, feet near the bottom edge.
    auto* host = GameObject::Create("Puff", &root->transform());
    host->transform().SetPosition({-4.2f, -3.45f, 0});
    host->transform().SetLocalScale({1.1f, 1.1f, 1});
    auto* figure = host->AddComponent<engine::SkeletonAnimation>("art/characters/puff/skeleton.json", "idle");
    figure->sortingOrder = 5;
    controller->anim = figure;

    // The board sits right of the middle so that the host has room on the left.
    engine::Canvas* canvas = ui::CreateCanvas("BoardCanvas", 0, &root->transform());
    engine::Transform* ct = &canvas->transform();
    const Vec2 boardCentre{150.f, -15.f};
    ui::CreateImage("Board", ct, {600, 600}, boardCentre, "art/minigames/tictactoe/board.svg")->raycastTarget = false;
    const Vec2 firstSquare{boardCentre.x - kSquarePx, boardCentre.y + 6.f + kSquarePx};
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
            if (auto* c = target.get()) c->OnTouch();
        });
        controller->spriteCells[size_t(i)] = view;
    }

    // Over the middle of the board while a drawn board falls away.
    auto* plate = ui::CreateImage("DrawMessage", ct, {520, 130}, boardCentre, "art/ui/ribbon.svg");
    plate->raycastTarget = false;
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
    controller->drawMessage = &plate->gameObject();

    // The hand points with its fingertip and never takes a tap meant for the square below it.
    auto* hand = Hand::CreateOnCanvas(ct);
    controller->hand = hand;
}

}  // namespace TicTacToe
