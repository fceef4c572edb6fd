/*
 * Blends numbers, vectors, colours and transforms over time. Each public function packs its start,
 * end and setter into a step callback and hands it to Drive, the coroutine that waits for frames,
 * measures progress and calls the step with a blend factor. Blend turns progress into that factor
 * through the options' curve or ApplyEase.
 */
#include "engine/anim/Tween.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace engine {

float ApplyEase(Ease ease, float f) {
    f = math::Clamp01(f);
    switch (ease) {
        case Ease::Linear: return f;
        case Ease::InQuad: return f * f;
        case Ease::OutQuad: return 1 - (1 - f) * (1 - f);
        // The two halves meet at 0.5: f = 0.25 gives 0.125 and f = 0.75 gives 0.875.
        case Ease::InOutQuad: return f < 0.5f ? 2 * f * f : 1 - 2 * (1 - f) * (1 - f);
        case Ease::InCubic: return f * f * f;
        case Ease::OutCubic: { float g = 1 - f; return 1 - g * g * g; }
        case Ease::InOutCubic: return f < 0.5f ? 4 * f * f * f : 1 - 4 * (1 - f) * (1 - f) * (1 - f);
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            float g = f - 1;
            // With g = -1 the terms cancel to 0 and with g = 0 the result is 1. In between it
            // passes 1: f = 0.5 gives about 1.088.
            return 1 + c3 * g * g * g + c1 * g * g;
        }
        case Ease::Smooth: return f * f * (3 - 2 * f);
    }
    return f;
}

namespace tween {

float Blend(const TweenOptions& options, float f) {
    f = math::Clamp01(f);
    return options.curve ? options.curve->Evaluate(f) : ApplyEase(options.ease, f);
}

namespace {

// The one loop every tween runs: step(k) gets the blend factor; false from alive() ends it quietly.
Routine Drive(float seconds, TweenOptions options, std::function<void(float)> step, std::function<bool()> alive) {
    // The parameters are taken by value because they must live in the coroutine across its waits.
    if (!alive()) co_return;
    // A zero or negative duration skips the start value and the wait, going straight to the end
    // value and onComplete.
    if (seconds > 0) {
        step(Blend(options, 0));
        float elapsed = 0;
        while (true) {
            co_await NextFrame{};
            // The target may have been freed during the wait, so this has to come before the step,
            // which uses it unchecked.
            if (!alive()) co_return;
            elapsed += options.realtime ? Time::unscaledDeltaTime() : Time::deltaTime();
            // Leaving here keeps progress below 1 inside the loop. One second at 0.25 s a frame
            // steps at 0, 0.25, 0.5 and 0.75, then once at 1 below.
            if (elapsed >= seconds) break;
            step(Blend(options, elapsed / seconds));
        }
    }
    // With a curve the last value follows the curve's end: one that ends at 0 brings the value
    // back to its start.
    step(Blend(options, 1));
    if (options.onComplete) options.onComplete();
}

std::function<bool()> Always() {
    return [] { return true; };
}

std::function<bool()> AliveWhile(Transform* t) {
    Ref<Transform> ref(t);
    return [ref] { return ref.get() != nullptr; };
}

// k may leave 0..1: from 0 to 10 with k = 1.1 gives 11, which is how an overshoot shows.
Vec3 LerpUnclamped(Vec3 a, Vec3 b, float k) { return a + (b - a) * k; }

}  // namespace

Routine Float(float from, float to, float seconds, std::function<void(float)> apply, TweenOptions options) {
    return Drive(seconds, std::move(options),
                 [from, to, apply = std::move(apply)](float k) { apply(math::LerpUnclamped(from, to, k)); }, Always());
}

Routine Vector(Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply, TweenOptions options) {
    return Drive(seconds, std::move(options),
                 [from, to, apply = std::move(apply)](float k) { apply(LerpUnclamped(from, to, k)); }, Always());
}

Routine Colour(Color from, Color to, float seconds, std::function<void(Color)> apply, TweenOptions options) {
    return Drive(seconds, std::move(options), [from, to, apply = std::move(apply)](float k) {
        apply(Color{math::LerpUnclamped(from.r, to.r, k), math::LerpUnclamped(from.g, to.g, k),
                    math::LerpUnclamped(from.b, to.b, k), math::LerpUnclamped(from.a, to.a, k)});
    }, Always());
}

Routine LocalMove(Transform* target, Vec3 to, float seconds, TweenOptions options) {
    // A null target gives a routine that ends at its first check, without calling onComplete.
    if (!target) return Drive(0, {}, [](float) {}, [] { return false; });
    Ref<Transform> ref(target);
    // The start is read when the tween is made, not at its first step, so a move before the
    // routine runs is overwritten.
    Vec3 from = target->localPosition();
    return Drive(seconds, std::move(options), [ref, from, to](float k) { ref->SetLocalPosition(LerpUnclamped(from, to, k)); },
                 AliveWhile(target));
}

Routine Move(Transform* target, Vec3 worldTo, float seconds, TweenOptions options) {
    if (!target) return Drive(0, {}, [](float) {}, [] { return false; });
    Ref<Transform> ref(target);
    Vec3 from = target->position();
    return Drive(seconds, std::move(options), [ref, from, worldTo](float k) { ref->SetPosition(LerpUnclamped(from, worldTo, k)); },
                 AliveWhile(target));
}

Routine Scale(Transform* target, Vec3 to, float seconds, TweenOptions options) {
    if (!target) return Drive(0, {}, [](float) {}, [] { return false; });
    Ref<Transform> ref(target);
    Vec3 from = target->localScale();
    return Drive(seconds, std::move(options), [ref, from, to](float k) { ref->SetLocalScale(LerpUnclamped(from, to, k)); },
                 AliveWhile(target));
}

Routine Rotate(Transform* target, float toDegrees, float seconds, TweenOptions options) {
    if (!target) return Drive(0, {}, [](float) {}, [] { return false; });
    Ref<Transform> ref(target);
    float from = target->localRotation();
    // Angles blend as plain numbers, not the shorter way round: from 350 to 10 turns back through
    // 180.
    return Drive(seconds, std::move(options),
                 [ref, from, toDegrees](float k) { ref->SetLocalRotation(math::LerpUnclamped(from, toDegrees, k)); },
                 AliveWhile(target));
}

}  // namespace tween
}  // namespace engine
