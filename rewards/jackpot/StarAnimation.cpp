/*
 * Takes a star from appearing to a single payout: OnEnable clears taken_ and starts Grow, a tap
 * starts Shrink, and the end of Shrink hides the star and credits it. Since taken_ stays set until
 * the next enable, a reused star can pay again only once it is shown again.
 */
#include "rewards/jackpot/StarAnimation.h"

#include "core/main/Main.h"
#include "core/sound/ManagerSound.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

using namespace engine;
using engine::math::Clamp01;

void StarAnimation::Update() {
    transform().SetLocalRotation(angle_);
    angle_ += Time::deltaTime() * speed;
}

void StarAnimation::OnEnable() {
    taken_ = false;
    transform().SetLocalScale({0, 0, 0});
    StartRoutine(Grow());
}

Routine StarAnimation::Grow() {
    for (float t = 0; t < 0.25f;) {
        co_await NextFrame{};
        t += Time::deltaTime();
        // Reaches 1 at 0.25 s; the clamp stops a late last frame from overshooting.
        float s = Clamp01(4 * t);
        transform().SetLocalScale({s, s, s});
    }
}

void StarAnimation::StarClicked() {
    // One star per star: a second tap during the shrink would otherwise pay again.
    if (taken_) return;
    taken_ = true;
    if (auto* m = Main::Instance()) ManagerSound::PlayEffect(m->scorePointsSound);
    // A Grow still running would fight Shrink over the scale.
    StopAllRoutines();
    StartRoutine(Shrink());
}

Routine StarAnimation::Shrink() {
    for (float t = 0; t < 0.25f;) {
        co_await NextFrame{};
        t += Time::deltaTime();
        float s = 1 - Clamp01(4 * t);
        transform().SetLocalScale({s, s, s});
    }
    gameObject().SetActive(false);
    if (auto* m = Main::Instance()) m->AddAmount(1, 0.1f);
}
