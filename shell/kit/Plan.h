#pragma once
// An autoplay written as a plan: steps taken in order, each saying whether it is done (one that is not
// is tried again a moment later), held back while the room is not ready for the next.
//
//     return activity::MakeStrategy([] {
//         return kit::RunPlan({kit::TapStep("Tab1", 30), kit::TapStep("Item2", 20), kit::FinishStep()},
//                             [](activity::Player& p) { return p.Frame() < 30 ? 10 : 0; });
//     });
#include <functional>
#include <string>
#include <vector>

#include "core/activity/Autoplay.h"

namespace kit {

using PlanStep = std::function<bool(activity::Player&)>;

/// Taps the topmost object of that name, then waits `pause` frames; not done while there is none.
PlanStep TapStep(const std::string& name, int pause);
/// A free-play room's round is over: the driver sees the room close.
PlanStep FinishStep();
/// The step function of a plan. `hold` answers the frames to wait before the next step may run (0:
/// it may); a step not done waits 10 frames, and so does a plan at its end.
std::function<void(activity::Player&)> RunPlan(std::vector<PlanStep> plan, std::function<int(activity::Player&)> hold);

}  // namespace kit
