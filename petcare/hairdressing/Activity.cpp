// Hairdressing in the activity table, and how it plays itself: a new style, a colour sprayed over the
// wig, a decoration, then home.
#include "core/activity/Activity.h"
#include "petcare/hairdressing/Controller.h"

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
        .build = HairDressing::BuildScene,
        .artFolders = {"art/petcare/hairdressing"},
    });
}
