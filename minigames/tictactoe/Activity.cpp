// Tic-tac-toe in the activity table, and how it plays itself: perfect play, so the child's side
// never loses; a careless opponent loses and enough draws in a row win as well.
#include <array>

#include "core/activity/Activity.h"
#include "minigames/tictactoe/Board.h"
#include "minigames/tictactoe/Controller.h"

namespace TicTacToe {
namespace {

// Best outcome for `toMove` with both sides playing well: +1 a win, 0 a draw, -1 a loss.
int Score(std::array<int, 9>& cells, int toMove) {
    Board b;
    b.cells = cells;
    b.ComputeLines();
    if (!b.CompletedLines(kChild).empty()) return toMove == kChild ? 1 : -1;
    if (!b.CompletedLines(kOpponent).empty()) return toMove == kOpponent ? 1 : -1;
    if (b.IsFull()) return 0;
    int best = -2;
    for (size_t i = 0; i < 9; ++i) {
        if (cells[i] != kEmpty) continue;
        cells[i] = toMove;
        best = std::max(best, -Score(cells, 1 - toMove));
        cells[i] = kEmpty;
        if (best == 1) break;
    }
    return best;
}

int BestSquare(const Board& board) {
    std::array<int, 9> cells = board.cells;
    int best = -1, bestScore = -2;
    // The centre first, then corners, then edges: the same score, a friendlier-looking game.
    for (int i : {4, 0, 2, 6, 8, 1, 3, 5, 7}) {
        if (cells[size_t(i)] != kEmpty) continue;
        cells[size_t(i)] = kChild;
        int s = -Score(cells, kOpponent);
        cells[size_t(i)] = kEmpty;
        if (s > bestScore) bestScore = s, best = i;
    }
    return best;
}

activity::StrategyFactory Autoplay() {
    return activity::MakeStrategy([] {
        return [](activity::Player& p) {
            Controller* c = Cell::cc.get();
            if (!c || !c->canPlay || c->enemyTurn || c->gameFinished) return p.Wait(10);
            int square = BestSquare(c->board);
            if (square < 0) return p.Wait(10);
            // A pause a child would take, then the square itself.
            if (!p.TapNamed("Cell" + std::to_string(square))) return p.Wait(10);
            p.Wait(30);
        };
    });
}

}  // namespace
}  // namespace TicTacToe

MOONPUFFS_ACTIVITIES(tictactoe) {
    activity::Register({
        .scene = "Tic-Tac-Toe",
        .label = "game.tictactoe",
        .icon = "art/ui/hub/icon_tictactoe.svg",
        .world = MoonpuffWorld::Wild,
        .order = 3,
        .kind = activity::Kind::Game,
        .gameID = 0,
        .gameName = "TicTacToe",
        .music = "Sounds/music_games",
        .instruction = "tictactoe_instruction",
        .build = TicTacToe::BuildScene,
        .autoplay = TicTacToe::Autoplay(),
        .artFolders = {"art/minigames/tictactoe"},
    });
}
