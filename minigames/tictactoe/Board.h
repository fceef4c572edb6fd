#pragma once
// The noughts-and-crosses board and the computer opponent's choice, free of the scene so that the
// rules can be checked on their own.
#include <array>
#include <functional>
#include <vector>

namespace TicTacToe {

constexpr int kEmpty = -10;
constexpr int kChild = 0;
constexpr int kOpponent = 1;
/// Line sum of two child marks and one empty square.
constexpr int kDefenseMove = -10;
/// Line sum of two opponent marks and one empty square.
constexpr int kWinMove = -8;

/// The eight lines; their order is the tie-break of the opponent's choice.
inline constexpr std::array<std::array<int, 3>, 8> kLines{{
    {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6},
}};

struct Board {
    std::array<int, 9> cells;
    std::array<int, 8> cellResults{};

    Board() { Clear(); }
    void Clear();
    /// Recomputes every line sum.
    void ComputeLines();
    /// The lines holding three marks of this player (after ComputeLines).
    std::vector<int> CompletedLines(int player) const;
    bool IsFull() const;
    bool IsEmpty(int square) const { return square >= 0 && square < 9 && cells[size_t(square)] == kEmpty; }
    /// The first line, in line order, whose sum is `sum`, or -1.
    int FirstLineWithSum(int sum) const;
    /// The empty square of a line, or -1.
    int EmptyInLine(int line) const;
};

/// The opponent's square. r in [0, 100): below `probability` it tries to win, else to block, else
/// plays randomly; otherwise randomly. `randomSquare` draws 0..8; draws repeat until an empty square
/// comes up. -1 only on a full board.
int ChooseSquare(const Board& board, int probability, int r, const std::function<int()>& randomSquare);

}  // namespace TicTacToe
