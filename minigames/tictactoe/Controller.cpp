#include "minigames/tictactoe/Controller.h"

#include <string>

#include "core/art/AnimationNames.h"
#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/scenes/ManagerScenes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "shell/hand/Hand.h"
#include "shell/kit/SceneKit.h"

namespace TicTacToe {

void Controller::Awake() {
    Cell::cc = this;
    canPlay = true;
    if (auto* m = Main::Instance()) m->Greetings();
}

void Controller::OnDestroy() {
    // Clears the pointer only while it is still this controller's, so one that has already taken
    // its place stays reachable.
    if (Cell::cc.get() == this) Cell::cc = nullptr;
}

void Controller::Start2() {
    currMove = 0;
    board.Clear();
    StartRoutine(EnemyMove());
    // Show the first move on the centre square, if the scene has a hand still standing.
    Hand* h = hand.get();
    if (h && !h->IsMarkedForDestroy() && h->gameObject().activeInHierarchy() && spriteCells[4])
        h->Click(spriteCells[4]->transform().position());
}

void Controller::Place(int index, const engine::SpritePtr& mark, int owner) {
    board.cells[size_t(index)] = owner;
    if (auto* cell = spriteCells[size_t(index)]) {
        cell->sprite = mark;
        cell->color = owner == kOpponent ? enemyPieces : pieces;
        if (auto* c = cell->gameObject().GetComponent<Cell>()) c->Appear();
    }
}

void Controller::PlayerMove(int index) {
    // IsEmpty also turns away an index outside 0 to 8.
    if (!board.IsEmpty(index) || enemyTurn) return;
    Place(index, player, kChild);
    ++currMove;
    if (CheckWinner(kChild)) {
        StartRoutine(Win(2.2f));
        return;
    }
    enemyTurn = true;
    if (IsBoardFull()) {
        engine::Log::Info("BOARD IS FULL");
        Next();
    }
}

bool Controller::CheckWinner(int who) {
    board.ComputeLines();
    // One mark can finish two lines, such as both diagonals through square 4; the shared square
    // then gets two blends towards the same colour.
    auto lines = board.CompletedLines(who);
    for (int l : lines)
        for (int sq : kLines[size_t(l)])
            if (auto* cell = spriteCells[size_t(sq)]) StartRoutine(ReColor(cell));
    if (lines.empty()) return false;
    if (auto* m = Main::Instance()) {
        if (who == kChild) m->Yeah();
        else m->OnAnswerWrongLevelVoice(this);
    }
    return true;
}

engine::Routine Controller::EnemyMove() {
    for (;;) {
        // The child's fifth mark always fills the board: the opponent moves at most four times.
        if (currMove >= 4) co_return;
        co_await engine::WaitUntil{[this] { return enemyTurn; }};
        co_await engine::WaitSeconds{0.5f};
        int r = engine::Random::Range(0, 100);
        engine::Log::Info(std::to_string(r));
        // Relies on the sums CheckWinner computed after the child's mark. With probability 50,
        // draws 0 to 49 look for a winning or blocking square first, and 50 to 99 go straight to a
        // random one.
        int sq = ChooseSquare(board, probability, r, [] { return engine::Random::Range(0, 9); });
        if (sq < 0) co_return;
        Place(sq, enemy, kOpponent);
        services::PlayEffect(enemyClick);
        bool won = CheckWinner(kOpponent);
        // Lowered only after the mark is placed and checked, so the child cannot move in the
        // middle of the opponent's turn.
        enemyTurn = false;
        if (won) {
            StartRoutine(Lose(1.f));
        } else if (IsBoardFull()) {
            engine::Log::Info("BOARD IS FULL");
            Next();
        }
    }
}

engine::Routine Controller::Win(float time) {
    canPlay = false;
    kit::PlayOnce(anim.get(), AnimationNames::Ok);
    co_await engine::WaitSeconds{time};
    if (auto* m = Main::Instance()) m->OnAnswerGoodLevel(this);
    services::JackpotCollect(this, 100, false);
    co_await engine::WaitSeconds{2.f};
    End(true);
}

engine::Routine Controller::Lose(float time) {
    canPlay = false;
    kit::PlayOnce(anim.get(), AnimationNames::Wrong);
    if (auto* m = Main::Instance()) m->OnAnswerWrongLevelVoice(this);
    co_await engine::WaitSeconds{time};
    End(false);
    enemyTurn = false;
}

engine::Routine Controller::ReColor(engine::Image* cell) {
    // Held weakly: a square freed meanwhile ends the blend quietly.
    engine::Ref<engine::Image> keep(cell);
    // Named first: GCC 12 destroys a capturing lambda written inside a co_await expression twice.
    auto apply = [keep](engine::Color c) {
        if (auto* k = keep.get()) k->color = c;
    };
    co_await engine::tween::Colour(cell->color, winner, 1.f, apply);
}

void Controller::Next2() { StartRoutine(CleanBoard()); }

engine::Routine Controller::CleanBoard() {
    services::PlayEffect(drawFX);
    // Without a word the board would just fall away: the child is told nobody won.
    if (drawMessage) {
        drawMessage->SetActive(true);
        drawMessage->transform().SetLocalScale({0.3f, 0.3f, 1});
        StartRoutine(engine::tween::Scale(&drawMessage->transform(), {1, 1, 1}, 0.3f, {.ease = engine::Ease::OutBack}));
    }
    co_await engine::WaitSeconds{1.f};
    for (auto* cell : spriteCells)
        if (cell)
            if (auto* c = cell->gameObject().GetComponent<Cell>()) StartRoutine(c->FallAnim());
    co_await engine::WaitSeconds{2.f};
    if (drawMessage) drawMessage->SetActive(false);
    for (auto* cell : spriteCells) {
        if (!cell) continue;
        cell->sprite = nullptr;
        if (auto* c = cell->gameObject().GetComponent<Cell>()) cell->transform().SetPosition(c->startPos);
    }
    // Ends the fall routines still running; the fresh board starts its own opponent.
    StopAllRoutines();
    Start2();
    enemyTurn = false;
}

// The scene that is playing, whatever the table calls it.
void Controller::Restart2() { ManagerScenes::LoadScene(engine::SceneManager::GetActiveScene().name()); }

// --- Cell ----------------------------------------------------------------------------------------------

void Cell::Start() {
    startPos = transform().position();
    // All the cells write the same field, so the last draw stands and the squares fall together at
    // one speed.
    if (auto* c = cc.get()) c->fallSpeed = engine::Random::Range(0.05f, 0.5f);
}

void Cell::OnTouch() {
    Controller* c = cc.get();
    // Behind the finish screen the board is over, whichever way the game ended.
    if (!c || !c->canPlay || c->gameFinished) return;
    c->PlayerMove(index);
    if (Hand* h = c->hand.get()) h->gameObject().SetActive(false);
    if (auto* m = Main::Instance()) m->OnClickSound();
}

void Cell::Appear() {
    // A quick overshoot: small, a little too big, settled.
    transform().SetLocalScale({0.3f, 0.3f, 1});
    StartRoutine(engine::tween::Scale(&transform(), {1, 1, 1}, 0.3f, {.ease = engine::Ease::OutBack}));
}

engine::Routine Cell::FallAnim() {
    engine::Ref<Cell> self(this);
    engine::Vec3 pos = transform().position();
    // The squares live on the board's canvas: its world units are screen pixels.
    auto* view = gameObject().GetComponent<engine::Image>();
    engine::Canvas* canvas = view ? view->canvas() : nullptr;
    // At scale factor 1 a fall speed of 0.1 becomes 0.1 * 100 = 10 pixels a frame. The step is per
    // frame, not per second, so the distance fallen grows with the frame rate.
    const float pixelsPerUnit = 100.f * (canvas ? canvas->scaleFactor() : 1.f);
    float t = 0;
    while (t < 2.f) {
        // Checked after each wait and before the transform is touched, because the cell may be
        // gone by then.
        if (!self) co_return;
        if (auto* c = cc.get()) pos.y -= c->fallSpeed * pixelsPerUnit;
        transform().SetPosition(pos);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    co_await engine::NextFrame{};
    if (self) transform().SetPosition(startPos);
}

}  // namespace TicTacToe
