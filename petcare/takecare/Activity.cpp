// Puppy care in the activity table, and how it plays itself: a bowl and a food, all six pieces carried
// to the mouth, each toy once (the ball kicked too), then home by the return control.
#include <optional>
#include <string>

#include "core/activity/Activity.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "petcare/items/SelectableItems.h"
#include "petcare/takecare/Controller.h"

namespace TakeCare {
namespace {

activity::StrategyFactory Autoplay() {
    return activity::MakeStrategy([] {
        return [step = 0, fed = 0, toy = 0](activity::Player& p) mutable {
            Controller* c = PuppyFood::cc.get();
            if (step == 9) return p.Finish();
            if (!c || c->selectablesBut.empty() || !c->selectablesBut[0]->gameObject().activeInHierarchy())
                return p.Wait(10);
            bool done = false;
            switch (step) {
                case 0: done = p.TapNamed("Item1"); break;   // a bowl (the panel opens on bowls)
                case 1: done = p.TapNamed("TabFood"); break;
                case 2: done = p.TapNamed("Item2"); break;   // a food: poured in 0.8 s
                case 3: {
                    // One piece at a time from the bowl to the mouth, until the bowl is empty.
                    if (c->foodSize <= 0) {
                        done = true;
                        break;
                    }
                    auto from = p.Where(&c->food->gameObject());
                    if (!from) return p.Wait(10);
                    engine::Vec2 to = p.WorldToReference(c->mouth->transform().position());
                    p.Drag(*from, to, 24);
                    ++fed;
                    return p.Wait(20);
                }
                case 4: done = p.TapNamed("TabToys"); break;
                case 5: {
                    // Each toy in turn, and a press on it once it is in.
                    const char* names[] = {"Item0", "Item1", "Item2", "Item3", "Item4"};
                    if (toy == 5) {
                        done = true;
                        break;
                    }
                    if (!p.TapNamed(names[toy])) return p.Wait(10);
                    ++toy;
                    return p.Wait(70);
                }
                case 6: done = p.TapNamed("Ball"); break;
                case 7: done = p.TapNamed("Horse"); break;
                case 8: done = p.TapNamed("Return"); break;
            }
            if (!done) return p.Wait(10);
            ++step;
            p.Wait(step == 3 ? 70 : 30);
        };
    });
}

}  // namespace
}  // namespace TakeCare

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
        .build = TakeCare::BuildScene,
        .autoplay = TakeCare::Autoplay(),
        .artFolders = {"art/petcare/takecare"},
    });
}
