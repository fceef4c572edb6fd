// The activity table's entries of this folder.
#include "core/activity/Activity.h"

MOONPUFFS_ACTIVITIES(wildsounds) {
    activity::Register({
        .scene = "WildSounds",
        .label = "game.wildsounds",
        .icon = "art/ui/hub/icon_wildsounds.svg",
        .world = MoonpuffWorld::Wild,
        .order = 5,
        .kind = activity::Kind::Game,
        .gameID = 0,
        .gameName = "WildSounds",
        .music = "Sounds/music_games",
        .instruction = "wildsounds_instruction",
        // Not built yet: the hub shows the button locked.
    });
}
