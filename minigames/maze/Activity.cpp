// The maze in the activity table, and how it plays itself: it finds the way from the piece's cell to
// the goal through the open walls and holds a finger on the next cell of that way until it gets there.
#include <cmath>
#include <queue>

#include "core/activity/Activity.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "minigames/maze/Controller.h"

namespace Maze {
namespace {

/// The cells from `from` to `to` (both included) through open walls; empty when there is no way.
std::vector<std::pair<int, int>> Way(const Maze& m, std::pair<int, int> from, std::pair<int, int> to) {
    const int w = m.width, h = m.height;
    std::vector<int> came(size_t(w * h), -1);
    std::queue<int> open;
    const int start = from.first + from.second * w;
    came[size_t(start)] = start;
    open.push(start);
    while (!open.empty()) {
        int c = open.front();
        open.pop();
        int x = c % w, y = c / w;
        if (x == to.first && y == to.second) break;
        auto step = [&](int nx, int ny, bool wall) {
            if (wall || nx < 0 || ny < 0 || nx >= w || ny >= h || came[size_t(nx + ny * w)] >= 0) return;
            came[size_t(nx + ny * w)] = c;
            open.push(nx + ny * w);
        };
        step(x + 1, y, m.GetVertical(x + 1, y));
        step(x - 1, y, m.GetVertical(x, y));
        step(x, y + 1, m.GetHorizontal(x, y + 1));
        step(x, y - 1, m.GetHorizontal(x, y));
    }
    std::vector<std::pair<int, int>> way;
    int c = to.first + to.second * w;
    if (came[size_t(c)] < 0) return way;
    for (; c != start; c = came[size_t(c)]) way.insert(way.begin(), {c % w, c / w});
    way.insert(way.begin(), from);
    return way;
}

activity::StrategyFactory Autoplay() {
    return activity::MakeStrategy([] {
        return [](activity::Player& p) {
            Controller* c = MazeCreator::controller.get();
            if (!c || c->gameFinished || !c->player || !c->player->activeInHierarchy() || c->maze.width < 1)
                return p.Wait(10);
            const Maze& m = c->maze;
            const float hw = float(m.width / 2), hh = float(m.height / 2);
            const engine::Vec3 piece = c->player->transform().position();
            auto cell = [](float v, int n) { return std::clamp(int(std::floor(v)), 0, n - 1); };
            std::pair<int, int> here{cell(piece.x + hw, m.width), cell(piece.y + hh, m.height)};
            std::pair<int, int> goal{cell(m.endX, m.width), cell(m.endY, m.height)};
            auto way = Way(m, here, goal);
            engine::Vec3 target{m.endX - hw, m.endY - hh, 0};
            if (way.size() > 1) target = {float(way[1].first) + 0.5f - hw, float(way[1].second) + 0.5f - hh, 0};
            // A finger held on the next cell; the spring does the rest.
            p.Hold(p.WorldToReference(target), 8);
        };
    });
}

}  // namespace
}  // namespace Maze

MOONPUFFS_ACTIVITIES(maze) {
    activity::Register({
        .scene = "Maze",
        .label = "game.maze",
        .icon = "art/ui/hub/icon_maze.svg",
        .world = MoonpuffWorld::Wild,
        .order = 4,
        .kind = activity::Kind::Game,
        .gameID = 0,
        .gameName = "Maze",
        .music = "Sounds/music_games",
        .instruction = "maze_instruction",
        .build = Maze::BuildScene,
        .autoplay = Maze::Autoplay(),
        .artFolders = {"art/minigames/maze"},
    });
    // The authoring mode, for developers: edit, load and save maze files. Not on the hub.
    activity::Register({
        .scene = "MazeEditor",
        .label = "game.maze",
        .icon = "art/ui/hub/icon_maze.svg",
        .world = MoonpuffWorld::None,
        .gameName = "MazeEditor",
        .build = Maze::BuildEditorScene,
    });
}
