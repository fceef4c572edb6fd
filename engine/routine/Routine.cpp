/*
 * Drives coroutines frame by frame. Awaiting something calls an await_transform overload, which
 * records in the promise what has to come true and suspends; RoutineState::Step tests that record
 * through Ready and resumes the innermost coroutine of its stack once it holds. An awaited
 * sub-routine is pushed on that stack and starts within the same step, and its parent goes on as
 * soon as it is popped. Kill and the destructor free whatever frames are left.
 */
#include "engine/routine/Routine.h"

#include <exception>
#include <string>

#include "engine/io/Log.h"
#include "engine/time/Time.h"

namespace engine {

using P = Routine::promise_type;

std::suspend_always P::await_transform(NextFrame) {
    wait = {detail::Wait::Frame, Time::frameCount()};
    return {};
}
std::suspend_always P::await_transform(WaitSeconds w) {
    wait = {detail::Wait::Scaled, Time::frameCount(), Time::time() + w.seconds};
    return {};
}
std::suspend_always P::await_transform(WaitRealtime w) {
    wait = {detail::Wait::Real, Time::frameCount(), Time::realtimeSinceStartup() + w.seconds};
    return {};
}
namespace {
// Takes over a condition handed on the heap (see WaitUntil).
std::function<bool()> TakeCondition(std::function<bool()>*& c) {
    // Moves the condition out and frees its heap holder, so a WaitUntil or WaitWhile object can be
    // awaited only once. A null pointer gives an empty function, which Ready takes as fulfilled
    // from the next frame on.
    std::function<bool()> out;
    if (c) out = std::move(*c);
    delete c;
    c = nullptr;
    return out;
}
}  // namespace

std::suspend_always P::await_transform(WaitUntil w) {
    wait = {detail::Wait::Until, Time::frameCount(), 0, TakeCondition(w.condition)};
    return {};
}
std::suspend_always P::await_transform(WaitWhile w) {
    wait = {detail::Wait::While, Time::frameCount(), 0, TakeCondition(w.condition)};
    return {};
}
std::suspend_always P::await_transform(Routine&& sub) {
    // Release takes the frame away from `sub`, whose destructor would otherwise destroy it while
    // Step still has to run it.
    child = sub.Release();
    wait = {detail::Wait::Child};
    return {};
}
std::suspend_always P::await_transform(Routine& sub) { return await_transform(std::move(sub)); }
std::suspend_always P::await_transform(const RoutineHandle& h) {
    wait = {detail::Wait::Other, Time::frameCount()};
    wait.other = h.lock();
    return {};
}

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->finished && !s->stopped;
}

namespace {
// Absorbs rounding in the end time: a wait of 0.1f begun at time 0 ends at about 0.1000000015,
// which a clock showing 0.1 would otherwise miss by a frame.
constexpr double kEpsilon = 1e-7;

bool Ready(const detail::Wait& w) {
    long frame = Time::frameCount();
    switch (w.kind) {
    case detail::Wait::None:
    case detail::Wait::Child: return true;
    case detail::Wait::Frame: return frame > w.frame;
    case detail::Wait::Scaled: return frame > w.frame && Time::time() + kEpsilon >= w.until;
    case detail::Wait::Real: return frame > w.frame && Time::realtimeSinceStartup() + kEpsilon >= w.until;
    case detail::Wait::Until: return frame > w.frame && (!w.condition || w.condition());
    case detail::Wait::While: return frame > w.frame && (!w.condition || !w.condition());
    case detail::Wait::Other: {
        auto o = w.other.lock();
        // An expired record counts as ended, so waiting on an empty handle does not block.
        return !o || o->finished || o->stopped;
    }
    }
    return true;
}
}  // namespace

void RoutineState::Step() {
    if (finished || stopped || running) return;
    running = true;
    while (!stack.empty() && !stopped) {
        Routine::Handle h = stack.back();
        P& p = h.promise();
        if (!Ready(p.wait)) break;
        p.wait = {};
        h.resume();
        // Must come before the done() test: a coroutine that threw is also done, and would be
        // popped as if it had ended normally, letting its parent carry on.
        if (p.exception) {
            try {
                std::rethrow_exception(p.exception);
            } catch (const std::exception& e) {
                Log::Error(std::string("Routine stopped by an error: ") + e.what());
            } catch (...) {
                Log::Error("Routine stopped by an error");
            }
            stopped = true;
            break;
        }
        if (h.done()) {
            h.destroy();
            stack.pop_back();
            continue;
        }
        if (p.child) {
            stack.push_back(p.child);
            p.child = {};
            continue;
        }
        break;
    }
    running = false;
    // Kill called from inside the routine only set `stopped`, since a running frame must not be
    // destroyed; with `running` cleared, this call frees the frames.
    if (stopped) Kill();
    if (stack.empty()) finished = true;
}

void RoutineState::Kill() {
    stopped = true;
    if (running) return;
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->destroy();
    stack.clear();
}

RoutineState::~RoutineState() {
    // Innermost first: a sub-routine's frame may refer to its parent's locals.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->destroy();
}

}  // namespace engine
