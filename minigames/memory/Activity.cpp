// The activity table's entries of this folder.
#include "core/activity/Activity.h"

MOONPUFFS_ACTIVITIES(memory) {
    activity::Register({
        .scene = "Memory",
        .label = "game.memory",
        .icon = "art/ui/hub/icon_memory.svg",
        .world = MoonpuffWorld::Hair,
        .order = 2,
        .kind = activity::Kind::Game,
        .gameID = 1,
        .gameName = "Memory",
        .music = "Sounds/music_games",
        .instruction = "memory_instruction",
        // Not built yet: the hub shows the button locked.
    });
}
