// The activity table's entries of this folder.
#include "core/activity/Activity.h"

MOONPUFFS_ACTIVITIES(bath) {
    activity::Register({
        .scene = "Bath",
        .label = "game.bath",
        .icon = "art/ui/hub/icon_bath.svg",
        .world = MoonpuffWorld::Wild,
        .order = 0,
        .kind = activity::Kind::Care,
        .gameID = 0,
        .gameName = "Bath",
        .music = "Sounds/music_bath",
        .instruction = "bath_instruction",
        // Not built yet: the hub shows the button locked.
    });
    activity::Register({
        .scene = "Lake",
        .label = "game.lake",
        .icon = "art/ui/hub/icon_lake.svg",
        .world = MoonpuffWorld::Wild,
        .order = 1,
        .kind = activity::Kind::Care,
        .gameID = 0,
        .gameName = "Lake",
        .music = "Sounds/music_bath",
        .instruction = "lake_instruction",
        // Not built yet: the hub shows the button locked.
    });
}
