#pragma once
// "Blend X over d seconds" as a routine a behaviour starts:
//
//   StartRoutine(tween::LocalMove(&transform(), {0, 2, 0}, 0.5f, {.ease = Ease::InOutQuad}));
//   StartRoutine(tween::Float(0, 1, 2.f, [this](float v) { fill = v; }, {.onComplete = [this] { Done(); }}));
//
// The value is set at once to the start, every frame after that, and exactly to the end on the last
// frame; then onComplete runs. A routine ends with its behaviour (the object destroyed or deactivated),
// in which case onComplete does not run. Targets given as transforms are held weakly: a tween whose
// target is freed stops quietly.
#include <functional>
#include <optional>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace engine {

class Transform;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack, Smooth };

/// f in 0..1 -> eased 0..1 (OutBack overshoots a little on the way).
float ApplyEase(Ease ease, float f);

struct TweenOptions {
    Ease ease = Ease::Linear;
    /// When set, shapes the blend instead of ease: progress 0..1 in, blend factor out (unclamped).
    std::optional<AnimationCurve> curve;
    /// Real seconds instead of scaled game time.
    bool realtime = false;
    std::function<void()> onComplete;
};

namespace tween {

/// Calls apply with the blended value each frame.
Routine Float(float from, float to, float seconds, std::function<void(float)> apply, TweenOptions options = {});
Routine Vector(Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply, TweenOptions options = {});
Routine Colour(Color from, Color to, float seconds, std::function<void(Color)> apply, TweenOptions options = {});

/// From where the transform is now to the target.
Routine LocalMove(Transform* target, Vec3 to, float seconds, TweenOptions options = {});
Routine Move(Transform* target, Vec3 worldTo, float seconds, TweenOptions options = {});
Routine Scale(Transform* target, Vec3 to, float seconds, TweenOptions options = {});
Routine Rotate(Transform* target, float toDegrees, float seconds, TweenOptions options = {});

/// The blend factor at progress f (0..1) under the options' curve or ease.
float Blend(const TweenOptions& options, float f);

}  // namespace tween
}  // namespace engine
