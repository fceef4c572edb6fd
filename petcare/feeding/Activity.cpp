// The activity table's entries of this folder.
#include "core/activity/Activity.h"

MOONPUFFS_ACTIVITIES(feeding) {
    activity::Register({
        .scene = "Feeding",
        .label = "game.feeding",
        .icon = "art/ui/hub/icon_feeding.svg",
        .world = MoonpuffWorld::Sweet,
        .order = 0,
        .kind = activity::Kind::Care,
        .gameID = 2,
        .gameName = "Feeding",
        .music = "Sounds/music_feeding",
        .instruction = "feeding_instruction",
        // Not built yet: the hub shows the button locked.
    });
}
