// The activity table's entries of this folder.
#include "core/activity/Activity.h"

MOONPUFFS_ACTIVITIES(ninjafruit) {
    activity::Register({
        .scene = "NinjaFruit",
        .label = "game.ninjafruit",
        .icon = "art/ui/hub/icon_ninjafruit.svg",
        .world = MoonpuffWorld::Sweet,
        .order = 3,
        .kind = activity::Kind::Game,
        .gameID = 2,
        .gameName = "NinjaFruit",
        .music = "Sounds/music_games",
        .instruction = "ninjafruit_instruction",
        // Not built yet: the hub shows the button locked.
    });
}
