// The activity table's entries of this folder.
#include "core/activity/Activity.h"

MOONPUFFS_ACTIVITIES(manicure) {
    activity::Register({
        .scene = "ManicureSloth",
        .label = "game.manicure",
        .icon = "art/ui/hub/icon_manicure.svg",
        .world = MoonpuffWorld::Hair,
        .order = 1,
        .kind = activity::Kind::Care,
        .gameID = 0,
        .gameName = "ManicureSloth",
        .music = "Sounds/music_care",
        .instruction = "manicure_instruction",
        // Not built yet: the hub shows the button locked.
    });
    activity::Register({
        .scene = "Manicure",
        .label = "game.manicure",
        .icon = "art/ui/hub/icon_manicure.svg",
        .world = MoonpuffWorld::Sweet,
        .order = 2,
        .kind = activity::Kind::Care,
        .gameID = 2,
        .gameName = "Manicure",
        .music = "Sounds/music_care",
        .instruction = "manicure_instruction",
        // Not built yet: the hub shows the button locked.
    });
}
