// The activity table's entries of this folder.
#include "core/activity/Activity.h"

MOONPUFFS_ACTIVITIES(takecare) {
    activity::Register({
        .scene = "TakeCare",
        .label = "game.puppy",
        .icon = "art/ui/hub/icon_puppy.svg",
        .world = MoonpuffWorld::Wild,
        .order = 2,
        .kind = activity::Kind::Care,
        .gameID = 0,
        .gameName = "TakeCare",
        .music = "Sounds/music_care",
        .instruction = "puppy_instruction",
        // Not built yet: the hub shows the button locked.
    });
}
