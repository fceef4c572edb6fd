// The bath and the lake in the activity table, their cabinets (opened on top of them, so the hub
// skips them), and how a round of care plays itself: a shower, one soap used up on the pet, one item
// bought in the cabinet, and home.
#include <optional>

#include "core/activity/Activity.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "petcare/bath/Controller.h"
#include "petcare/cabinet/CabinetController.h"
#include "petcare/cabinet/CabinetScene.h"
#include "petcare/cabinet/ShopVisit.h"
#include "petcare/consumables/Consumable.h"
#include "petcare/consumables/ConsumablesList.h"

namespace Bath {
namespace {

using engine::Vec2;

enum class Step { Wait, Shower, Soap, Soaping, Shop };

/// The first soap or shampoo the child can pick on the shelf.
Consumable::Consumable* PickableCare(Consumable::ConsumablesList& list) {
    for (auto& ref : list.consumables)
        if (auto* c = ref.get(); c && c->canPick && (c->type == Consumable::BathTypes::Soap || c->type == Consumable::BathTypes::Champu))
            return c;
    return nullptr;
}

activity::StrategyFactory Autoplay() {
    return activity::MakeStrategy([] {
        struct State {
            Step step = Step::Wait;
            long since = 0;
            Cabinet::ShopVisit shop{"ShopButton", "Item2"};
            int units = -1;
        };
        auto s = std::make_shared<State>();
        return [s](activity::Player& p) {
            Controller* c = OpenShop::cc.get();
            Consumable::ConsumablesList* list = c ? c->list.get() : nullptr;
            engine::GameObject* petObj = c && c->bathAnim ? &c->bathAnim->gameObject() : nullptr;
            if (!c || !list || !petObj) return p.Wait(10);
            const Vec2 pet = p.WorldToReference(petObj->transform().position() + engine::Vec3{0, 2.f, 0});
            auto next = [&](Step st) {
                s->step = st;
                s->since = p.Frame();
            };
            switch (s->step) {
            case Step::Wait:
                // The shelf lays out its ring and its arrows first.
                p.Wait(60);
                return next(Step::Shower);
            case Step::Shower: {
                engine::GameObject* head = c->shower.get();
                auto from = head ? p.Where(head) : std::nullopt;
                if (!from) return p.Wait(10);
                p.Path(std::vector<Vec2>{*from, pet, Vec2{pet.x - 60, pet.y + 20}, Vec2{pet.x + 60, pet.y}, pet}, 30);
                return next(Step::Soap);
            }
            case Step::Soap: {
                Consumable::Consumable* item = PickableCare(*list);
                auto from = item ? p.Where(item->picture() ? &item->picture()->gameObject() : nullptr) : std::nullopt;
                if (!item || !from) return next(Step::Shop);
                s->units = item->id >= 0 && list->consumablesBought ? (*list->consumablesBought)[size_t(item->id)] : -1;
                // Held on the pet a little longer than one unit lasts.
                const int frames = int((item->lifeCount + 0.5f) * 60.f);
                p.Path(std::vector<Vec2>{*from, pet, Vec2{pet.x - 30, pet.y + 10}, Vec2{pet.x + 30, pet.y - 10}, pet}, frames / 4 + 1);
                return next(Step::Soaping);
            }
            case Step::Soaping:
                p.Wait(30);
                return next(Step::Shop);
            case Step::Shop:
                return s->shop.Step(p);
            }
        };
    });
}

}  // namespace
}  // namespace Bath

MOONPUFFS_ACTIVITIES(bath) {
    activity::Register({
        .scene = "Bath",
        .label = "game.bath",
        .icon = "art/ui/hub/icon_bath.svg",
        .world = MoonpuffWorld::Wild,
        .order = 0,
        .kind = activity::Kind::Care,
        .gameID = 0,
        .gameName = "Bath",
        .music = "Sounds/music_bath",
        .instruction = "bath_instruction",
        .build = Bath::BuildBath,
        .autoplay = Bath::Autoplay(),
        .artFolders = {"art/petcare/bath", "art/petcare/consumables", "art/petcare/cabinet"},
    });
    activity::Register({
        .scene = "Lake",
        .label = "game.lake",
        .icon = "art/ui/hub/icon_lake.svg",
        .world = MoonpuffWorld::Wild,
        .order = 1,
        .kind = activity::Kind::Care,
        .gameID = 0,
        .gameName = "Lake",
        .music = "Sounds/music_bath",
        .instruction = "lake_instruction",
        .build = Bath::BuildLake,
        .autoplay = Bath::Autoplay(),
        .artFolders = {"art/petcare/bath", "art/petcare/consumables", "art/petcare/cabinet"},
    });
    // Opened on top of the rooms; the hub has no button for them.
    activity::Register(Cabinet::Hidden("BathCabinet", Bath::BuildBathCabinet));
    activity::Register(Cabinet::Hidden("LakeCabinet", Bath::BuildLakeCabinet));
}
