// The picture search in the activity table, and how it plays itself: look over the grid for the
// word's three pictures in a straight line, in reading order, and draw one stroke over them.
#include <optional>
#include <vector>

#include "core/activity/Activity.h"
#include "engine/object/GameObject.h"
#include "minigames/crosswords/Controller.h"

namespace Crossword {
namespace {

/// The cells of a straight run of the word's pictures in stroke order, as a child would spot it.
std::vector<Grid*> FindWord(const Controller& c) {
    const int n = int(c.solution.size());
    if (n == 0) return {};
    for (int r = 0; r < Controller::rows; ++r)
        for (int col = 0; col < Controller::cols; ++col)
            for (int di = -1; di <= 1; ++di)
                for (int dj = -1; dj <= 1; ++dj) {
                    if (di == 0 && dj == 0) continue;
                    std::vector<Grid*> run;
                    for (int k = 0; k < n; ++k) {
                        int i = r + k * di, j = col + k * dj;
                        if (i < 0 || j < 0 || i >= Controller::rows || j >= Controller::cols) break;
                        Grid* g = c.gridScripts[size_t(i)][size_t(j)];
                        if (!g || g->disabled || g->id != c.solution[size_t(k)]) break;
                        run.push_back(g);
                    }
                    if (int(run.size()) == n) return run;
                }
    return {};
}

activity::StrategyFactory Autoplay() {
    return activity::MakeStrategy([] {
        return [](activity::Player& p) {
            Controller* c = Grid::controller.get();
            if (!c || c->gameFinished || c->waitingForWord()) return p.Wait(10);
            std::vector<engine::Vec2> path;
            for (Grid* g : FindWord(*c)) {
                auto at = p.Where(&g->gameObject());
                if (!at) return p.Wait(10);
                path.push_back(*at);
            }
            if (path.empty()) return p.Wait(10);
            p.Path(path, 10);
            p.Wait(30);
        };
    });
}

}  // namespace
}  // namespace Crossword

MOONPUFFS_ACTIVITIES(crosswords) {
    activity::Register({
        .scene = "Crosswords",
        .label = "game.crosswords",
        .icon = "art/ui/hub/icon_crosswords.svg",
        .world = MoonpuffWorld::Hair,
        .order = 5,
        .kind = activity::Kind::Game,
        .gameID = 1,
        .gameName = "Crosswords",
        .music = "Sounds/music_games",
        .instruction = "crosswords_instruction",
        .build = Crossword::BuildScene,
        .autoplay = Crossword::Autoplay(),
        .artFolders = {"art/minigames/crosswords"},
    });
}
