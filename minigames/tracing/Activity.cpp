// The activity table's entries of this folder.
#include "core/activity/Activity.h"

MOONPUFFS_ACTIVITIES(tracing) {
    activity::Register({
        .scene = "Tracing",
        .label = "game.tracing",
        .icon = "art/ui/hub/icon_tracing.svg",
        .world = MoonpuffWorld::Hair,
        .order = 4,
        .kind = activity::Kind::Game,
        .gameID = 1,
        .gameName = "Tracing",
        .music = "Sounds/music_games",
        .instruction = "tracing_instruction",
        // Not built yet: the hub shows the button locked.
    });
}
