#pragma once
// Timed routines shared by the game: a progress loop that drives an animation by a 0-to-1 value, and
// a delayed action. Each returns a routine for the caller to start on one of its behaviours:
//   StartRoutine(Quobble::Routines::DoWhile(0.3f, [this](float f) { Fade(f); }));
#include <functional>

#include "engine/routine/Routine.h"

namespace Quobble {

class Routines {
public:
    using FloatMethod = std::function<void(float f)>;
    using Action = std::function<void()>;

    /// Waits `wait` seconds of real time (unaffected by the time scale), then runs `a` once.
    static engine::Routine Do(float wait, Action a);
    /// From the next frame on, every frame: t += scaled frame time, method(t / duration), until t
    /// reaches duration. The last value is 1 or slightly above; 0 is never passed. A duration of 0 or
    /// less never calls the method.
    static engine::Routine DoWhile(float duration, FloatMethod method);
    /// The progress loop, then `a` once (at once when the duration is 0 or less).
    static engine::Routine DoWhileDo(float duration, FloatMethod method, Action a);
};

}  // namespace Quobble
