// The opponent's choice table and the line rules, on bare boards.
#include <gtest/gtest.h>

#include <deque>

#include "minigames/tictactoe/Board.h"

using namespace TicTacToe;

namespace {

constexpr int X = kChild, O = kOpponent, _ = kEmpty;

Board Make(std::array<int, 9> cells) {
    Board b;
    b.cells = cells;
    b.ComputeLines();
    return b;
}

// Random draws from a script; a test that runs out fails loudly instead of looping.
struct Draws {
    std::deque<int> left;
    int operator()() {
        if (left.empty()) {
            ADD_FAILURE() << "random square drawn more often than scripted";
            return 0;
        }
        int v = left.front();
        left.pop_front();
        return v;
    }
};

struct ChoiceCase {
    const char* what;
    std::array<int, 9> cells;
    int probability, r;
    std::deque<int> draws;
    int expected;
};

TEST(TicTacToeBoard, OpponentChoiceTable) {
    const ChoiceCase cases[] = {
        {"a win beats a block", {X, X, _, O, O, _, _, _, _}, 100, 0, {}, 5},
        {"the lowest winning line first", {_, _, _, _, O, _, _, O, O}, 100, 99, {}, 6},
        {"the lowest blocking line first", {X, X, _, X, O, _, _, _, _}, 100, 50, {}, 2},
        {"nothing to win or block: random", {X, _, _, _, O, _, _, _, _}, 100, 0, {0, 4, 7}, 7},
        {"r at the probability: random even with a win", {X, X, _, O, O, _, _, _, _}, 60, 60, {2}, 2},
        {"probability 0 never tries", {X, X, _, O, O, _, _, _, _}, 0, 0, {8}, 8},
        {"random redraws past every occupied square", {X, O, X, O, X, _, _, _, _}, 0, 0, {0, 1, 2, 3, 4, 4, 6}, 6},
    };
    for (const auto& c : cases) {
        Board b = Make(c.cells);
        Draws d{c.draws};
        int sq = ChooseSquare(b, c.probability, c.r, std::ref(d));
        EXPECT_EQ(sq, c.expected) << c.what;
        EXPECT_TRUE(b.IsEmpty(sq)) << c.what;
        EXPECT_TRUE(d.left.empty()) << c.what << ": draws left over";
    }
}

TEST(TicTacToeBoard, FullBoardHasNoChoiceAndNoEndlessDraw) {
    Board b = Make({X, O, X, X, O, O, O, X, X});
    EXPECT_TRUE(b.IsFull());
    Draws none;
    EXPECT_EQ(ChooseSquare(b, 100, 0, std::ref(none)), -1);
}

TEST(TicTacToeBoard, EveryLineIsItsOwnThreeSquares) {
    // Each of the eight lines, filled alone, completes exactly that line; a wrong square in any line
    // (say an anti-diagonal of {2, 4, 8}) shows here.
    const std::array<std::array<int, 3>, 8> lines{{
        {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6},
    }};
    for (int line = 0; line < 8; ++line) {
        SCOPED_TRACE(line);
        std::array<int, 9> cells;
        cells.fill(_);
        for (int sq : lines[size_t(line)]) cells[size_t(sq)] = X;
        Board b = Make(cells);
        EXPECT_EQ(b.CompletedLines(X), (std::vector<int>{line}));
        // Two of the three with the third empty: the sum the opponent looks for, in this line.
        cells[size_t(lines[size_t(line)][1])] = _;
        Board two = Make(cells);
        EXPECT_EQ(two.cellResults[size_t(line)], kDefenseMove);
        EXPECT_EQ(two.EmptyInLine(line), lines[size_t(line)][1]);
    }
}

TEST(TicTacToeBoard, LineSumsNameTheirContent) {
    Board b = Make({X, X, _, O, O, _, X, O, X});
    EXPECT_EQ(b.cellResults[0], kDefenseMove);  // two child marks and a gap
    EXPECT_EQ(b.cellResults[1], kWinMove);      // two opponent marks and a gap
    EXPECT_EQ(b.cellResults[2], 1);
    EXPECT_TRUE(b.CompletedLines(X).empty());

    // One mark completing two lines reports both.
    Board two = Make({X, X, X, X, O, O, X, O, _});
    EXPECT_EQ(two.CompletedLines(X), (std::vector<int>{0, 3}));
    EXPECT_TRUE(two.CompletedLines(O).empty());
    EXPECT_EQ(Make({O, O, O, X, X, _, _, _, _}).CompletedLines(O), (std::vector<int>{0}));
}

}  // namespace
