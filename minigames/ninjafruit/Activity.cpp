// Fruit slicing in the activity table, and how it plays itself: it buys the cheapest fruit it can pay
// for, presses play, swipes across each fruit in the air, taps the mixer, carries the glass to the
// unicorn and taps it to drink.
#include "core/activity/Activity.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "minigames/ninjafruit/Controller.h"

namespace NinjaFruit {
namespace {

activity::StrategyFactory Autoplay() {
    return activity::MakeStrategy([] {
        return [](activity::Player& p) {
            Controller* c = Controller::cc.get();
            if (!c || c->gameFinished) return p.Wait(10);
            // The shop: one fruit, then play.
            if (c->shop && c->shop->activeSelf()) {
                if (c->fruitsBought.empty()) {
                    if (!p.TapNamed("Fruit0")) return p.Wait(10);
                    return p.Wait(30);
                }
                if (!p.TapNamed("Play")) return p.Wait(10);
                return p.Wait(30);
            }
            // Slicing: a quick swipe through the highest whole fruit on screen.
            if (c->fruitCount < c->fruitToSlice || c->inGame) {
                const engine::GameObject* best = nullptr;
                float bestY = -1e9f;
                for (auto& f : c->liveFruits) {
                    const engine::GameObject* g = f.get();
                    if (!g || g->IsMarkedForDestroy()) continue;
                    const float y = g->transform().position().y;
                    if (y > -2.6f && y > bestY) best = g, bestY = y;
                }
                if (!best) return p.Wait(2);
                const engine::Vec2 at = p.WorldToReference(best->transform().position());
                p.Drag({at.x - 90.f, at.y + 10.f}, {at.x + 90.f, at.y - 10.f}, 3);
                return p.Wait(2);
            }
            // The mixer, the glass, the drink.
            if (c->fase5 && c->fase5->activeSelf()) {
                if (!p.TapNamed("Pet")) return p.Wait(10);
                return p.Wait(200);
            }
            if (c->glassFull && c->glassFull->activeSelf()) {
                auto from = p.Where(c->glassFull.get());
                if (!from || !c->point2) return p.Wait(10);
                p.Drag(*from, p.WorldToReference(c->point2->position()), 40);
                return p.Wait(60);
            }
            if (c->mixer && c->mixer->activeSelf()) {
                if (!p.TapNamed("Mixer")) return p.Wait(10);
                return p.Wait(60);
            }
            p.Wait(10);
        };
    });
}

}  // namespace
}  // namespace NinjaFruit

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
        .build = NinjaFruit::BuildScene,
        .autoplay = NinjaFruit::Autoplay(),
        .artFolders = {"art/minigames/ninjafruit"},
    });
}
