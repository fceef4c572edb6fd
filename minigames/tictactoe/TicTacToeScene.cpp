// The scene "Tic-Tac-Toe": a jungle backdrop, the board with its nine squares on the right, the
// host on the left, the tutorial hand on the centre square.
#include "core/main/Main.h"
#include "core/main/MainSetup.h"
#include "core/main/Services.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprites.h"
#include "minigames/tictactoe/Controller.h"
#include "shell/hand/Hand.h"
#include "shell/widgets/ScreenArt.h"

namespace TicTacToe {
namespace {

using engine::GameObject;
using engine::Vec3;
using widgets::SpriteView;

constexpr float kSquarePx = 188.f;       // from one square's middle to the next on the board art
constexpr float kMarkPx = 160.f;

SpriteView* AddSprite(const std::string& name, engine::Transform* parent, const std::string& art, int w, int h,
                      Vec3 pos, int order) {
    auto* go = GameObject::Create(name, parent);
    go->transform().SetPosition(pos);
    auto* v = go->AddComponent<SpriteView>();
    if (!art.empty()) v->sprite = engine::Sprites::Load(art, w, h);
    v->sortingOrder = order;
    return v;
}

void Build(engine::Scene) {
    // Played straight from the command line, the game still needs its root.
    if (!Main::Instance()) MainSetup::Create();

    AddSprite("Background", nullptr, "art/worlds/jungle.svg", 1334, 750, {0, 0, 0}, -100);

    auto* root = GameObject::Create("TicTacToe");
    auto* controller = root->AddComponent<Controller>();
    controller->gameName = "TicTacToe";
    controller->gameID = 0;
    controller->iterations = 5;
    controller->winReward = 50;
    controller->probability = 50;
    controller->backgroundSound = services::LoadClip("Sounds/music_games");
    controller->instructionSound = services::LoadClip("Narrations/en/tictactoe_instruction");
    controller->drawFX = services::LoadClip("Sounds/jingle_draw");
    controller->enemyClick = services::LoadClip("Sounds/enemy_click");
    controller->player = engine::Sprites::Load("art/minigames/tictactoe/mark_x.svg", int(kMarkPx), int(kMarkPx));
    controller->enemy = engine::Sprites::Load("art/minigames/tictactoe/mark_o.svg", int(kMarkPx), int(kMarkPx));
    controller->pieces = engine::Color::Hex(0x407ec9);
    controller->winner = engine::Color::Hex(0xf1c400);

    // The board sits right of the middle so that the host has room on the left.
    const Vec3 boardCentre{1.5f, -0.15f, 0};
    AddSprite("Board", &root->transform(), "art/minigames/tictactoe/board.svg", 600, 600, boardCentre, 0);
    const Vec3 firstSquare{boardCentre.x - kSquarePx / 100.f, boardCentre.y + 0.06f + kSquarePx / 100.f, 0};
    for (int i = 0; i < 9; ++i) {
        Vec3 pos{firstSquare.x + float(i % 3) * kSquarePx / 100.f, firstSquare.y - float(i / 3) * kSquarePx / 100.f, 0};
        auto* view = AddSprite("Cell" + std::to_string(i), &root->transform(), "", 0, 0, pos, 10);
        view->hitSizePx = {kSquarePx - 8, kSquarePx - 8};
        view->gameObject().AddComponent<Cell>()->index = i;
        controller->spriteCells[size_t(i)] = view;
    }

    auto* host = GameObject::Create("Puff", &root->transform());
    host->transform().SetPosition({-4.2f, -3.45f, 0});
    auto* figure = host->AddComponent<widgets::RigFigure>();
    figure->scale = 1.1f;
    figure->sortingOrder = 5;
    if (figure->Load("art/characters/puff/skeleton.json")) figure->SetAnimation(0, "idle", true);
    controller->anim = figure;

    auto* handView = AddSprite("Hand", nullptr, "", 0, 0, {0, 0, 0}, 100);
    auto* hand = handView->gameObject().AddComponent<Hand>();
    hand->image = handView;
    hand->moveCurve = [](float p) { p = std::clamp(p, 0.f, 1.f); return p * p * (3 - 2 * p); };
    controller->hand = hand;
}

}  // namespace

void RegisterTicTacToe() { engine::SceneManager::Register("Tic-Tac-Toe", Build); }

}  // namespace TicTacToe
