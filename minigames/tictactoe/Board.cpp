/*
 * Keeps the marks and the sums of the eight lines, and picks the computer's square from those
 * sums. The sums are a snapshot: ComputeLines has to run after the marks change and before
 * CompletedLines, FirstLineWithSum or ChooseSquare read them.
 */
#include "minigames/tictactoe/Board.h"

namespace TicTacToe {

void Board::Clear() {
    cells.fill(kEmpty);
    // Zero is also the sum of three child marks, so recompute before asking for completed lines.
    cellResults.fill(0);
}

void Board::ComputeLines() {
    for (size_t l = 0; l < kLines.size(); ++l) {
        int sum = 0;
        // An empty square's -10 keeps the cases apart: two opponent marks and a gap give 1 + 1 -
        // 10 = -8, one of each and a gap -9.
        for (int sq : kLines[l]) sum += cells[size_t(sq)];
        cellResults[l] = sum;
    }
}

std::vector<int> Board::CompletedLines(int player) const {
    std::vector<int> out;
    for (size_t l = 0; l < cellResults.size(); ++l)
        if (cellResults[l] == 3 * player) out.push_back(int(l));
    return out;
}

bool Board::IsFull() const {
    for (int c : cells)
        if (c == kEmpty) return false;
    return true;
}

int Board::FirstLineWithSum(int sum) const {
    for (size_t l = 0; l < cellResults.size(); ++l)
        if (cellResults[l] == sum) return int(l);
    return -1;
}

int Board::EmptyInLine(int line) const {
    if (line < 0 || line >= int(kLines.size())) return -1;
    for (int sq : kLines[size_t(line)])
        if (cells[size_t(sq)] == kEmpty) return sq;
    return -1;
}

int ChooseSquare(const Board& board, int probability, int r, const std::function<int()>& randomSquare) {
    if (board.IsFull()) return -1;
    if (r < probability) {
        // Completing its own line beats blocking the child's.
        for (int sum : {kWinMove, kDefenseMove}) {
            int sq = board.EmptyInLine(board.FirstLineWithSum(sum));
            if (sq >= 0) return sq;
        }
    }
    // Ends because a full board was turned away above, as long as randomSquare can reach every
    // square.
    for (;;) {
        int sq = randomSquare();
        if (board.IsEmpty(sq)) return sq;
    }
}

}  // namespace TicTacToe
