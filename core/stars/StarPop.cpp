/*
 * Plays one pop each time the object is enabled: the star waits out its delay at zero scale,
 * bounces up to full size, holds, then shrinks and fades before switching its own object off.
 * Enabling it again restarts the cycle.
 */
#include "core/stars/StarPop.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

using namespace engine;

void StarPop::OnEnable() {
    transform().SetLocalScale({0, 0, 1});
    StartRoutine(Show());
}

Routine StarPop::Show() {
    if (delay > 0) co_await WaitSeconds{delay};
    auto* img = GetComponent<Image>();
    // The previous showing ended at alpha 0, so the tint is restored before growth starts.
    if (img) img->color = Color::White();
    // A quick overshoot makes the pop read as a little bounce.
    for (float t = 0; t < 0.25f;) {
        co_await NextFrame{};
        t += Time::deltaTime();
        float p = math::Clamp01(t / 0.25f);
        // Both halves meet at 1.2 when p is 0.7; p = 0.85 gives 1.1 and p = 1 gives 1.
        float s = p < 0.7f ? 1.2f * p / 0.7f : 1.2f - 0.2f * (p - 0.7f) / 0.3f;
        transform().SetLocalScale({s, s, 1});
    }
    transform().SetLocalScale({1, 1, 1});
    co_await WaitSeconds{hold};
    for (float t = 0; t < 0.3f;) {
        co_await NextFrame{};
        t += Time::deltaTime();
        float p = math::Clamp01(t / 0.3f);
        transform().SetLocalScale({1 - 0.5f * p, 1 - 0.5f * p, 1});
        if (img) img->color = Color(1, 1, 1, 1 - p);
    }
    gameObject().SetActive(false);
}
