// Letter tracing in the activity table, and how it plays itself: touch the stroke's start, run the
// finger through each checkpoint to the stroke's end at a steady pace, lift, and on to the next.
#include <algorithm>
#include <vector>

#include "core/activity/Activity.h"
#include "minigames/tracing/Controller.h"

namespace Tracing {
namespace {

activity::StrategyFactory Autoplay() {
    return activity::MakeStrategy([] {
        return [](activity::Player& p) {
            Controller* c = Pointers::controller.get();
            // A stroke begins on its start; after a redo, on the checkpoint where the wiped section began.
            if (!c || c->gameFinished || c->redoing() || c->canPaint || c->index >= int(c->pointers.size()) ||
                c->pointers[size_t(c->index)]->pointerType == PointerType::EndPointer)
                return p.Wait(10);
            // From here to the stroke's end.
            std::vector<engine::Vec2> path;
            for (int k = c->index; k < int(c->pointers.size()); ++k) {
                path.push_back(p.WorldToReference({c->PointerPosition(k).x, c->PointerPosition(k).y, 0}));
                if (c->pointers[size_t(k)]->pointerType == PointerType::EndPointer) break;
            }
            // About four pixels a frame: a child's careful pace.
            float longest = 0;
            for (size_t k = 1; k < path.size(); ++k) longest = std::max(longest, (path[k] - path[k - 1]).Length());
            p.Path(path, std::max(4, int(longest / 4.f)));
            p.Wait(20);
        };
    });
}

}  // namespace
}  // namespace Tracing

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
        .build = Tracing::BuildScene,
        .autoplay = Tracing::Autoplay(),
        .artFolders = {"art/minigames/tracing"},
    });
}
