// The activity table's entries of this folder.
#include "core/activity/Activity.h"

MOONPUFFS_ACTIVITIES(hairdressing) {
    activity::Register({
        .scene = "Hairdressing",
        .label = "game.hairdressing",
        .icon = "art/ui/hub/icon_hairdressing.svg",
        .world = MoonpuffWorld::Hair,
        .order = 0,
        .kind = activity::Kind::Care,
        .gameID = 1,
        .gameName = "Hairdressing",
        .music = "Sounds/music_care",
        .instruction = "hair_instruction",
        // Not built yet: the hub shows the button locked.
    });
}
