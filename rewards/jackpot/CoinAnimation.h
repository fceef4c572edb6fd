#pragma once
// One coin flying along a three-point path; at the end it bursts a few particles and goes away.
#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"

namespace engine {
class Animator;
class ParticleSystem;
struct AnimationEvent;
}  // namespace engine

class CoinAnimation : public engine::Behaviour {
public:
    engine::Vec3 start, mid, end;
    float duration = 1;
    engine::Ref<engine::ParticleSystem> ps;

    void Start() override;
    /// The flight's end: a burst of 7 at the end point, and the coin destroyed.
    void Die();

private:
    void OnAnimationEvent(const engine::AnimationEvent& e);
    engine::Ref<engine::Animator> anim_;
};
