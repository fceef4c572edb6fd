// The activity table's entries of this folder.
#include "core/activity/Activity.h"

MOONPUFFS_ACTIVITIES(bonding) {
    activity::Register({
        .scene = "Bonding",
        .label = "game.bonding",
        .icon = "art/ui/hub/icon_bonding.svg",
        .world = MoonpuffWorld::Sweet,
        .order = 5,
        .kind = activity::Kind::Game,
        .gameID = 2,
        .gameName = "Bonding",
        .music = "Sounds/music_games",
        .instruction = "bonding_instruction",
        // Not built yet: the hub shows the button locked.
    });
}
