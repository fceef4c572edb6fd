// Hairdressing in the activity table, and how it plays itself: a new style, two colours sprayed over
// the wig, a bow and a crown, then home.
#include <vector>

#include "core/activity/Activity.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "petcare/hairdressing/Controller.h"
#include "shell/kit/Plan.h"

namespace HairDressing {
namespace {

// Back and forth over the wig of the style on show, in reference pixels.
std::vector<engine::Vec2> OverTheWig(activity::Player& p) {
    // An empty result means there is no wig to aim at yet; the spray step then reports false and
    // is tried again.
    std::vector<engine::Vec2> points;
    Controller* c = Spray::controller.get();
    engine::Transform* style = c ? c->CurrentStyle() : nullptr;
    engine::Transform* base = style ? style->GetChild(0) : nullptr;
    auto* r = base ? base->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!r) return points;
    engine::Rect b = r->bounds();
    // Four rows at 0.35, 0.50, 0.65 and 0.80 of the height, with nine points each from 0.1 to 0.9
    // of the width, make 36 points. Odd rows run backwards, so the stroke goes on from the side
    // where the last row ended.
    for (int row = 0; row < 4; ++row) {
        const float y = b.y + b.h * (0.35f + 0.15f * float(row));
        for (int i = 0; i <= 8; ++i) {
            const float t = float(row % 2 ? 8 - i : i) / 8.f;
            points.push_back(p.WorldToReference({b.x + b.w * (0.1f + 0.8f * t), y, 0}));
        }
    }
    return points;
}

activity::StrategyFactory Autoplay() {
    return activity::MakeStrategy([] {
        auto spray = kit::PlanStep([](activity::Player& p) {
            auto points = OverTheWig(p);
            if (points.empty()) return false;
            p.Path(points, 3);
            return true;
        });
        using kit::TapStep;
        return kit::RunPlan(
            {
                TapStep("Item2", 50),  // a free style; the cloud puff settles
                TapStep("Tab1", 30), TapStep("Item2", 20), spray,
                TapStep("Item4", 20), spray,
                TapStep("Tab2", 30), TapStep("Item0", 30), TapStep("Item3", 40),
                TapStep("Back", 10), kit::FinishStep(),
            },
            [](activity::Player& p) {
                Controller* c = Spray::controller.get();
                // The first tab opens a frame after the start.
                if (!c || c->dynamicParent->transform().childCount() == 0) return 10;
                return p.Frame() < 30 ? 30 : 0;
            });
    });
}

}  // namespace
}  // namespace HairDressing

MOONPUFFS_ACTIVITIES(hairdressing) {
    // Autoplay() runs at registration but only makes a factory; the steps look the controller up
    // when they play.
    activity::Register({
        .scene = "Hairdressing",
        .label = "game.hairdressing",
        .icon = "art/ui/hub/icon_hairdressing.svg",
        .world = MoonpuffWorld::Hair,
        .order = 0,
        .kind = activity::Kind::Care,
        .gameID = 1,
        .gameName = "Hairdressing",
        .music = "Sounds/music_care",
        .instruction = "hair_instruction",
        .build = HairDressing::BuildScene,
        .autoplay = HairDressing::Autoplay(),
        .artFolders = {"art/petcare/hairdressing"},
    });
}
