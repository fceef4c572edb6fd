// Cooking in the activity table, and how it plays itself: one free sweet through the four steps (a
// donut, a pink coating, sprinkles, cherries tapped onto it), then home by the return control.
#include <string>

#include "core/activity/Activity.h"
#include "engine/object/GameObject.h"
#include "petcare/cooking/Controller.h"

namespace Cook {
namespace {

activity::StrategyFactory Autoplay() {
    return activity::MakeStrategy([] {
        // The plan, one entry a step: what to tap next once the kitchen is ready for it.
        return [step = 0, drops = 0](activity::Player& p) mutable {
            Controller* c = ToppingCreation::cc.get();
            // Home is tapped: the round is over; the driver sees the room close.
            if (step == 10) return p.Finish();
            // The kitchen opens on the chooser; a decoration still fading holds the tabs.
            if (!c || c->inAnimation || (step == 0 && c->currState != States::Type)) return p.Wait(10);
            bool tapped = false;
            switch (step) {
                case 0: tapped = p.TapNamed("KindDonut"); break;
                case 1: tapped = p.TapNamed("Item1"); break;
                case 2: tapped = p.TapNamed("TabCandy"); break;
                case 3: tapped = p.TapNamed("Item0"); break;
                case 4: tapped = p.TapNamed("TabDecoration"); break;
                case 5: tapped = p.TapNamed("Item1"); break;
                case 6: tapped = p.TapNamed("TabTopping"); break;
                case 7: tapped = p.TapNamed("Item0"); break;
                case 8: {
                    // A few cherries around the top of the sweet.
                    auto at = p.Where(c->foodObj);
                    if (!at) return p.Wait(10);
                    const float dx[] = {-70, 40, 0, 80};
                    const float dy[] = {-40, -60, -10, -20};
                    p.Tap({at->x + dx[drops], at->y + dy[drops]});
                    tapped = ++drops < 4;
                    if (tapped) return p.Wait(20);
                    tapped = true;
                    break;
                }
                // The drop-down's arrow, or the room's own one when there is no drop-down.
                case 9: tapped = p.TapNamed("BackButton") || p.TapNamed("Return"); break;
            }
            if (!tapped) return p.Wait(10);
            ++step;
            p.Wait(30);
        };
    });
}

}  // namespace
}  // namespace Cook

MOONPUFFS_ACTIVITIES(cooking) {
    activity::Register({
        .scene = "Cook",
        .label = "game.cooking",
        .icon = "art/ui/hub/icon_cooking.svg",
        .world = MoonpuffWorld::Sweet,
        .order = 1,
        .kind = activity::Kind::Care,
        .gameID = 2,
        .gameName = "Cook",
        .music = "Sounds/music_cooking",
        .instruction = "cooking_instruction",
        .build = Cook::BuildScene,
        .autoplay = Cook::Autoplay(),
        .artFolders = {"art/petcare/cooking"},
    });
}
