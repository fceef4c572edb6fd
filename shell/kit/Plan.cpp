/*
 * Builds autoplay steps and the function that runs them, at most one step a call.
 */
#include "shell/kit/Plan.h"

namespace kit {

PlanStep TapStep(const std::string& name, int pause) {
    return [name, pause](activity::Player& p) {
        if (!p.TapNamed(name)) return false;
        p.Wait(pause);
        return true;
    };
}

PlanStep FinishStep() {
    return [](activity::Player& p) {
        p.Finish();
        return true;
    };
}

std::function<void(activity::Player&)> RunPlan(std::vector<PlanStep> plan, std::function<int(activity::Player&)> hold) {
    // Mutable, so next keeps its place between calls; each copy of the function counts for itself.
    return [plan = std::move(plan), hold = std::move(hold), next = size_t(0)](activity::Player& p) mutable {
        if (next >= plan.size()) return p.Wait(10);
        // Asked before every attempt, retries included; an answer of 10 waits 10 frames without
        // advancing.
        if (const int frames = hold ? hold(p) : 0; frames > 0) return p.Wait(frames);
        if (plan[next](p)) ++next;
        else p.Wait(10);
    };
}

}  // namespace kit
