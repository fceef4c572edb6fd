// The activity table's entries of this folder.
#include "core/activity/Activity.h"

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
        // Not built yet: the hub shows the button locked.
    });
}
