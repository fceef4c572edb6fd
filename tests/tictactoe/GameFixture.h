#pragma once
// The game booted headless straight into "Tic-Tac-Toe", with helpers to play it by taps.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "harness/GameHarness.h"
#include "minigames/tictactoe/Controller.h"
#include "shell/finish/FinishScreen.h"
#include "shell/hand/Hand.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TicTacToeGame : public ::testing::Test {
protected:
    void SetUp() override { Boot(1); }
    void Boot(uint64_t seed) {
        game.reset();
        testing_support::HarnessOptions o;
        o.scene = "Tic-Tac-Toe";
        o.seed = seed;
        game = std::make_unique<testing_support::GameHarness>(o);
        // The launch scene first, then the one asked for on the command line.
        game->Step(4);
        ASSERT_TRUE(game->StepUntil([] { return cc() && cc()->runningRoutines() > 0; }, 30));
        testing_support::ClearCalls();
    }

    static TicTacToe::Controller* cc() { return TicTacToe::Cell::cc.get(); }

    /// The child's own sensible move: win, else block, else the middle, else the first free square.
    static int ChildPick(const TicTacToe::Board& b) {
        for (int sum : {TicTacToe::kDefenseMove, TicTacToe::kWinMove}) {
            int sq = b.EmptyInLine(b.FirstLineWithSum(sum));
            if (sq >= 0) return sq;
        }
        if (b.IsEmpty(4)) return 4;
        for (int i = 0; i < 9; ++i)
            if (b.IsEmpty(i)) return i;
        return -1;
    }

    /// Waits for the child's turn and taps a square on screen.
    void TapSquare(int index) {
        ASSERT_TRUE(game->StepUntil([] { return !cc()->enemyTurn; }, 300));
        ASSERT_TRUE(game->TapObject("Cell" + std::to_string(index)));
    }

    /// A board position (child 0, opponent 1, empty -10) with the child to move.
    void Preset(std::array<int, 9> cells) {
        auto* c = cc();
        c->board.cells = cells;
        c->board.ComputeLines();
        int child = 0;
        for (int i = 0; i < 9; ++i) {
            c->spriteCells[size_t(i)]->color = c->pieces;
            c->spriteCells[size_t(i)]->sprite = cells[size_t(i)] == 0 ? c->player : cells[size_t(i)] == 1 ? c->enemy : nullptr;
            child += cells[size_t(i)] == 0;
        }
        c->currMove = child;
        c->enemyTurn = false;
    }

    static int LiveFinishScreens() {
        int n = 0;
        for (auto& o : engine::World::Get().objects())
            if (o->GetComponent<FinishScreen>() && !o->IsMarkedForDestroy()) ++n;
        return n;
    }

    std::unique_ptr<testing_support::GameHarness> game;
};
