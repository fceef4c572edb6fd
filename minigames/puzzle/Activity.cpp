// The jigsaw in the activity table, and how it plays itself: it takes a piece it can see in the tray,
// pulls it out sideways and carries it to its place; when every piece left is scrolled out of sight it
// scrolls the tray.
#include "core/activity/Activity.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "minigames/puzzle/Controller.h"

namespace Puzzle {
namespace {

activity::StrategyFactory Autoplay() {
    return activity::MakeStrategy([] {
        return [](activity::Player& p) {
            Controller* c = Puzzle::controller.get();
            Puzzle* board = c ? c->puzzle : nullptr;
            if (!board || c->gameFinished || c->isDragging || !board->scroll) return p.Wait(10);
            auto* viewport = board->scroll.get()->viewport.get();
            if (!viewport) return p.Wait(10);
            const engine::Rect view = viewport->ReferenceBounds();
            bool anyLeft = false;
            for (auto& ref : board->menuItems) {
                engine::GameObject* item = ref.get();
                if (!item || item->IsMarkedForDestroy()) continue;
                anyLeft = true;
                auto at = p.Where(item);
                // Wholly inside the tray's window, so that the press lands on the piece; half a piece
                // is measured on screen, as the tray is drawn smaller on a 4:3 screen.
                auto* rect = engine::RectTransform::Of(*item);
                const float half = rect ? rect->ReferenceBounds().h * 0.5f : 70.f;
                if (!at || at->y < view.y + half || at->y > view.y + view.h - half) continue;
                const int id = item->GetComponent<PiecesMenuItem>()->id;
                const engine::Vec2 place = p.WorldToReference(board->pieces[size_t(id)]->transform().position());
                // Sideways first, so that the tray tells a drag from a scroll; then to the place.
                p.Path({*at, {at->x - 40, at->y}, {at->x - 80, at->y}, place}, 5);
                p.Wait(20);
                return;
            }
            if (!anyLeft) return p.Wait(10);
            // Everything left is out of sight: scroll the tray up.
            const engine::Vec2 from{view.x + view.w / 2, view.y + view.h - 60}, to{from.x, view.y + 60};
            p.Path({from, to}, 20);
            p.Wait(40);
        };
    });
}

}  // namespace
}  // namespace Puzzle

MOONPUFFS_ACTIVITIES(puzzle) {
    activity::Register({
        .scene = "Puzzle",
        .label = "game.puzzle",
        .icon = "art/ui/hub/icon_puzzle.svg",
        .world = MoonpuffWorld::Hair,
        .order = 3,
        .kind = activity::Kind::Game,
        .gameID = 1,
        .gameName = "Puzzle",
        .music = "Sounds/music_puzzle",
        .instruction = "puzzle_instruction",
        .build = Puzzle::BuildScene,
        .autoplay = Puzzle::Autoplay(),
        .artFolders = {"art/minigames/puzzle"},
        .finishConfetti = true,
    });
}
