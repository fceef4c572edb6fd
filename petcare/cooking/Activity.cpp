// The activity table's entries of this folder.
#include "core/activity/Activity.h"

MOONPUFFS_ACTIVITIES(cooking) {
    activity::Register({
        .scene = "Cook",
        .label = "game.cooking",
        .icon = "art/ui/hub/icon_cooking.svg",
        .world = MoonpuffWorld::Sweet,
        .order = 1,
        .kind = activity::Kind::Care,
        .gameID = 2,
        .gameName = "Cook",
        .music = "Sounds/music_cooking",
        .instruction = "cooking_instruction",
        // Not built yet: the hub shows the button locked.
    });
}
