/*
 * Builds the timed coroutines: a delayed action, a per-frame progress loop, and that loop followed
 * by an action. The two Utils functions defined here forward to the same routines, so both classes
 * share one timing behaviour.
 */
#include "core/quobble/Routines.h"

#include "core/quobble/Utils.h"
#include "engine/time/Time.h"

namespace Quobble {

// Coroutines take their arguments by value: the frame keeps them alive while it waits.

engine::Routine Routines::Do(float wait, Action a) {
    co_await engine::WaitRealtime{wait};
    if (a) a();
}

engine::Routine Routines::DoWhile(float duration, FloatMethod method) {
    float t = 0;
    if (!(t < duration)) co_return;
    co_await engine::NextFrame{};
    while (true) {
        t += engine::Time::deltaTime();
        // With a duration of 0.3 and frames of 0.2 seconds the method gets about 0.67, then 1.33,
        // and the loop ends.
        if (method) method(t / duration);
        if (!(t < duration)) break;
        co_await engine::NextFrame{};
    }
}

engine::Routine Routines::DoWhileDo(float duration, FloatMethod method, Action a) {
    co_await DoWhile(duration, std::move(method));
    if (a) a();
}

engine::Routine Utils::ActionLoopRoutine(float duration, FloatMethod method) {
    return Routines::DoWhile(duration, std::move(method));
}

engine::Routine Utils::ActionRoutine(float wait, std::function<void()> a) { return Routines::Do(wait, std::move(a)); }

}  // namespace Quobble
