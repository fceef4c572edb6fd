// The manicure in the activity table: the sloth's on the salon page, the unicorn's on its own.
#include "core/activity/Activity.h"
#include "petcare/manicure/Controller.h"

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
        .build = Manicure::BuildSloth,
        .artFolders = {"art/petcare/manicure"},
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
        .build = Manicure::BuildUnicorn,
        .artFolders = {"art/petcare/manicure"},
    });
}
