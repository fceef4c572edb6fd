// The manicure in the activity table: the sloth's on the salon page, the unicorn's on its own. It
// plays itself by scrubbing every nail clean, painting them in two colours, putting a bracelet on each
// paw and going home.
#include <cmath>
#include <functional>
#include <vector>

#include "core/activity/Activity.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "petcare/manicure/Controller.h"
#include "petcare/paint/PaintLayer.h"
#include "shell/kit/Plan.h"

namespace Manicure {
namespace {

using Step = kit::PlanStep;

// The nails of both hands, as their top layers.
std::vector<engine::Transform*> Nails() {
    // Left hand first, then right, so an index into this list means the same nail from step to
    // step. The list is built anew on each call because choosing a colour can put a new layer on
    // top of a nail; without a controller it is empty.
    std::vector<engine::Transform*> out;
    Controller* c = Nail::controller.get();
    if (!c) return out;
    for (auto* hand : {c->leftHand.get(), c->rightHand.get()})
        if (hand)
            for (engine::Transform* nail : hand->children())
                if (engine::Transform* top = paint::TopLayer(*nail)) out.push_back(top);
    return out;
}

// Little circles over one nail: `turns` times round, a point every few degrees.
Step Rub(size_t nail, int turns, float radius) {
    // The nail is looked up when the step runs, not when the plan is made, so it finds the layer
    // that is on top by then. A nail or renderer that is missing counts as done, otherwise the
    // plan would wait on it for good.
    return [nail, turns, radius](activity::Player& p) {
        auto nails = Nails();
        if (nail >= nails.size()) return true;
        auto* r = nails[nail]->gameObject().GetComponent<engine::SpriteRenderer>();
        if (!r) return true;
        engine::Rect b = r->bounds();
        const engine::Vec2 centre{b.x + b.w / 2, b.y + b.h / 2};
        std::vector<engine::Vec2> points;
        // Twelve points make one turn, as 0.5236 radians is 30 degrees. Five turns give 61 points,
        // the last closing the circle.
        for (int i = 0; i <= turns * 12; ++i) {
            const float a = float(i) * 0.5236f;
            // The path is 1.3 times as tall as it is wide, and each point goes from world to
            // reference coordinates for the player.
            points.push_back(p.WorldToReference({centre.x + radius * std::cos(a), centre.y + radius * 1.3f * std::sin(a), 0}));
        }
        p.Path(points, 2);
        return true;
    };
}

activity::StrategyFactory Autoplay() {
    return activity::MakeStrategy([] {
        using kit::TapStep;
        std::vector<Step> plan;
        for (size_t n = 0; n < 6; ++n) plan.push_back(Rub(n, 5, 0.1f));
        plan.push_back(TapStep("Tab1", 30));
        plan.push_back(TapStep("Item1", 20));
        for (size_t n = 0; n < 6; ++n) plan.push_back(Rub(n, 2, 0.16f));
        plan.push_back(TapStep("Item2", 20));
        for (size_t n = 0; n < 6; n += 2) plan.push_back(Rub(n, 1, 0.12f));
        plan.push_back(TapStep("Tab2", 40));
        plan.push_back(TapStep("Item0", 40));
        plan.push_back(TapStep("RightItem0", 40));
        plan.push_back(TapStep("Back", 10));
        plan.push_back(kit::FinishStep());
        // The first tab opens a frame after the start.
        return kit::RunPlan(std::move(plan), [](activity::Player& p) { return !Nail::controller.get() || p.Frame() < 30 ? 10 : 0; });
    });
}

}  // namespace
}  // namespace Manicure

MOONPUFFS_ACTIVITIES(manicure) {
    // Both entries share the autoplay, music and instruction; the scene name, builder, world,
    // order and game number tell them apart.
    activity::Register({
        .scene = "ManicureSloth",
        .label = "game.manicure",
        .icon = "art/ui/hub/icon_manicure.svg",
        .world = MoonpuffWorld::Hair,
        .order = 1,
        .kind = activity::Kind::Care,
        .gameID = 0,
        .gameName = "ManicureSloth",
        .music = "Sounds/music_care",
        .instruction = "manicure_instruction",
        .build = Manicure::BuildSloth,
        .autoplay = Manicure::Autoplay(),
        .artFolders = {"art/petcare/manicure"},
    });
    activity::Register({
        .scene = "Manicure",
        .label = "game.manicure",
        .icon = "art/ui/hub/icon_manicure.svg",
        .world = MoonpuffWorld::Sweet,
        .order = 2,
        .kind = activity::Kind::Care,
        .gameID = 2,
        .gameName = "Manicure",
        .music = "Sounds/music_care",
        .instruction = "manicure_instruction",
        .build = Manicure::BuildUnicorn,
        .autoplay = Manicure::Autoplay(),
        .artFolders = {"art/petcare/manicure"},
    });
}
