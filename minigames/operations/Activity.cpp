// Sums in the activity table, and how they play themselves: count the sum, drag that many
// pacifiers from the tray onto the cloud one by one, take back any extra, press check.
#include "core/activity/Activity.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "minigames/operations/Controller.h"

namespace Operations {
namespace {

activity::StrategyFactory Autoplay() {
    return activity::MakeStrategy([] {
        return [](activity::Player& p) {
            Controller* c = PacifierOperation::cc.get();
            if (!c || c->gameFinished || !c->pacifiersEnabled() || !c->pacifiers || !c->awnserCloud) return p.Wait(10);
            if (c->userResult == c->operation.z) {
                if (!p.TapNamed("Check")) return p.Wait(10);
                return p.Wait(20);
            }
            if (c->userResult > c->operation.z) {
                // One too many: a touch sends it back.
                for (auto* slot : c->cloudPos)
                    if (slot && slot->childCount() > 0 && p.Tap(&slot->GetChild(0)->gameObject())) return p.Wait(15);
                return p.Wait(10);
            }
            for (auto* t : c->pacifiers->children()) {
                auto from = p.Where(&t->gameObject());
                auto to = p.Where(c->awnserCloud);
                if (!from || !to) continue;
                p.Drag(*from, *to, 20);
                return p.Wait(15);
            }
            p.Wait(10);
        };
    });
}

}  // namespace
}  // namespace Operations

MOONPUFFS_ACTIVITIES(operations) {
    activity::Register({
        .scene = "Operations",
        .label = "game.operations",
        .icon = "art/ui/hub/icon_operations.svg",
        .world = MoonpuffWorld::Sweet,
        .order = 4,
        .kind = activity::Kind::Game,
        .gameID = 2,
        .gameName = "Operations",
        .music = "Sounds/music_games",
        .instruction = "operations_instruction",
        .build = Operations::BuildScene,
        .autoplay = Operations::Autoplay(),
        .artFolders = {"art/minigames/operations"},
    });
}
