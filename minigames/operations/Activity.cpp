// The activity table's entries of this folder.
#include "core/activity/Activity.h"

MOONPUFFS_ACTIVITIES(operations) {
    activity::Register({
        .scene = "Operations",
        .label = "game.operations",
        .icon = "art/ui/hub/icon_operations.svg",
        .world = MoonpuffWorld::Sweet,
        .order = 4,
        .kind = activity::Kind::Game,
        .gameID = 2,
        .gameName = "Operations",
        .music = "Sounds/music_games",
        .instruction = "operations_instruction",
        // Not built yet: the hub shows the button locked.
    });
}
