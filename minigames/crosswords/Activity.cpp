// The activity table's entries of this folder.
#include "core/activity/Activity.h"

MOONPUFFS_ACTIVITIES(crosswords) {
    activity::Register({
        .scene = "Crosswords",
        .label = "game.crosswords",
        .icon = "art/ui/hub/icon_crosswords.svg",
        .world = MoonpuffWorld::Hair,
        .order = 5,
        .kind = activity::Kind::Game,
        .gameID = 1,
        .gameName = "Crosswords",
        .music = "Sounds/music_games",
        .instruction = "crosswords_instruction",
        // Not built yet: the hub shows the button locked.
    });
}
