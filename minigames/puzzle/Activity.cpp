// The activity table's entries of this folder.
#include "core/activity/Activity.h"

MOONPUFFS_ACTIVITIES(puzzle) {
    activity::Register({
        .scene = "Puzzle",
        .label = "game.puzzle",
        .icon = "art/ui/hub/icon_puzzle.svg",
        .world = MoonpuffWorld::Hair,
        .order = 3,
        .kind = activity::Kind::Game,
        .gameID = 1,
        .gameName = "Puzzle",
        .music = "Sounds/music_puzzle",
        .instruction = "puzzle_instruction",
        // Not built yet: the hub shows the button locked.
        .finishConfetti = true,
    });
}
