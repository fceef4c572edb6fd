// Fruit slicing in the activity table, and how it plays itself: it buys the cheapest fruit it can pay
// for, presses play, swipes across each fruit in the air, taps the mixer, carries the glass to the
// unicorn and taps it to drink.
#include "core/activity/Activity.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "minigames/ninjafruit/Controller.h"

namespace NinjaFruit {
namespace {

void Shop(activity::Player& p, const Controller& c) {
    // One fruit, then play.
    if (!p.TapNamed(c.fruitsBought.empty() ? "Fruit0" : "Play")) return p.Wait(10);
    p.Wait(30);
}

void Slice(activity::Player& p, const Controller& c) {
    // A quick swipe through the highest whole fruit on screen.
    const engine::GameObject* best = nullptr;
    float bestY = -1e9f;
    for (auto& f : c.liveFruits) {
        const engine::GameObject* g = f.get();
        if (!g || g->IsMarkedForDestroy()) continue;
        const float y = g->transform().position().y;
        if (y > -2.6f && y > bestY) best = g, bestY = y;
    }
    if (!best) return p.Wait(2);
    const engine::Vec2 at = p.WorldToReference(best->transform().position());
    p.Drag({at.x - 90.f, at.y + 10.f}, {at.x + 90.f, at.y - 10.f}, 3);
    p.Wait(2);
}

void CarryGlass(activity::Player& p, const Controller& c) {
    auto from = p.Where(c.glassFull.get());
    if (!from || !c.point2) return p.Wait(10);
    p.Drag(*from, p.WorldToReference(c.point2->position()), 40);
    p.Wait(60);
}

activity::StrategyFactory Autoplay() {
    return activity::MakeStrategy([] {
        return [](activity::Player& p) {
            Controller* c = Controller::cc.get();
            if (!c || c->gameFinished) return p.Wait(10);
            switch (c->phase()) {
            case Phase::Shop: return Shop(p, *c);
            case Phase::Slicing: return Slice(p, *c);
            case Phase::Mixer:
                if (!p.TapNamed("Mixer")) return p.Wait(10);
                return p.Wait(60);
            case Phase::Glass: return CarryGlass(p, *c);
            case Phase::Drink:
                if (!p.TapNamed("Pet")) return p.Wait(10);
                return p.Wait(200);
            case Phase::Cheer:
            case Phase::Done: break;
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
