// Connect the pairs in the activity table, and how it plays itself: each left picture's line dragged
// onto its partner, board after board, waiting while the shutter is moving.
#include "core/activity/Activity.h"
#include "minigames/bonding/Controller.h"

namespace Bonding {
namespace {

activity::StrategyFactory Autoplay() {
    return activity::MakeStrategy([] {
        return [](activity::Player& p) {
            Controller* c = LeftConnection::controller.get();
            if (!c || c->gameFinished || c->ShutterMoving()) return p.Wait(10);
            for (LeftConnection* left : c->LeftButtons) {
                if (left->isConnected) continue;
                for (RightConnection* right : c->rightButtons) {
                    if (right->index != left->index) continue;
                    auto from = p.Where(&left->gameObject());
                    auto to = p.Where(&right->gameObject());
                    if (!from || !to) return p.Wait(10);
                    p.Drag(*from, *to, 24);
                    p.Wait(20);
                    return;
                }
            }
            p.Wait(10);
        };
    });
}

}  // namespace
}  // namespace Bonding

MOONPUFFS_ACTIVITIES(bonding) {
    activity::Register({
        .scene = "Bonding",
        .label = "game.bonding",
        .icon = "art/ui/hub/icon_bonding.svg",
        .world = MoonpuffWorld::Sweet,
        .order = 5,
        .kind = activity::Kind::Game,
        .gameID = 2,
        .gameName = "Bonding",
        .music = "Sounds/music_games",
        .instruction = "bonding_instruction",
        .build = Bonding::BuildScene,
        .autoplay = Bonding::Autoplay(),
        .artFolders = {"art/minigames/bonding"},
    });
}
