// The feeding room in the activity table, its refrigerator (opened on top of it, so the hub skips
// it), and how a meal plays itself: one plate to the pet, one food bought in the refrigerator, home.
#include <optional>

#include "core/activity/Activity.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "petcare/cabinet/CabinetController.h"
#include "petcare/cabinet/CabinetScene.h"
#include "petcare/cabinet/ShopVisit.h"
#include "petcare/feeding/Controller.h"

namespace ConsumableFood {
namespace {

using engine::Vec2;

enum class Step { Wait, Feed, Eating, Shop };

::Consumable::Consumable* PickablePlate(ConsumableList& list) {
    for (auto& ref : list.consumables)
        if (auto* c = ref.get(); c && c->canPick && c->id >= 0 && c->transform().localPosition().x >= 0) return c;
    return nullptr;
}

activity::StrategyFactory Autoplay() {
    return activity::MakeStrategy([] {
        struct State {
            Step step = Step::Wait;
            long since = 0;
            Cabinet::ShopVisit shop{"FridgeDoor", "Item3"};
        };
        auto s = std::make_shared<State>();
        return [s](activity::Player& p) {
            Controller* c = OpenRefrigerator::cc.get();
            ConsumableList* list = c ? c->list.get() : nullptr;
            if (!c || !list || !c->mouthPosition) return p.Wait(10);
            const Vec2 mouth = p.WorldToReference(c->mouthPosition->position());
            auto next = [&](Step st) {
                s->step = st;
                s->since = p.Frame();
            };
            switch (s->step) {
            case Step::Wait:
                // The shelf lays out its ring and its arrows first.
                p.Wait(60);
                return next(Step::Feed);
            case Step::Feed: {
                ::Consumable::Consumable* plate = PickablePlate(*list);
                auto from = plate ? p.Where(plate->picture() ? &plate->picture()->gameObject() : nullptr) : std::nullopt;
                if (!plate || !from) return next(Step::Shop);
                p.Path(std::vector<Vec2>{*from, mouth, mouth}, 20);
                return next(Step::Eating);
            }
            case Step::Eating:
                p.Wait(90);
                return next(Step::Shop);
            case Step::Shop:
                return s->shop.Step(p);
            }
        };
    });
}

}  // namespace
}  // namespace ConsumableFood

MOONPUFFS_ACTIVITIES(feeding) {
    activity::Register({
        .scene = "Feeding",
        .label = "game.feeding",
        .icon = "art/ui/hub/icon_feeding.svg",
        .world = MoonpuffWorld::Sweet,
        .order = 0,
        .kind = activity::Kind::Care,
        .gameID = 2,
        .gameName = "Feeding",
        .music = "Sounds/music_feeding",
        .instruction = "feeding_instruction",
        .build = ConsumableFood::BuildFeeding,
        .autoplay = ConsumableFood::Autoplay(),
        .artFolders = {"art/petcare/feeding", "art/petcare/consumables", "art/petcare/cabinet"},
    });
    // Opened on top of the room; the hub has no button for it.
    activity::Register(Cabinet::Hidden("Refrigerator", ConsumableFood::BuildRefrigerator));
}
