/*
 * Builds at run time the clip that carries a coin in two straight legs, each taking half the
 * duration. An event at the clip's end calls Die, which emits the burst and destroys the coin. The
 * points and the duration are read once in Start, so they must be set before it runs.
 */
#include "rewards/jackpot/CoinAnimation.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

void CoinAnimation::Start() {
    auto* a = GetComponent<Animator>();
    if (!a) a = gameObject().AddComponent<Animator>();
    anim_ = a;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "test";
    AnimationCurve x{{0, start.x}, {duration / 2, mid.x}, {duration, end.x}};
    AnimationCurve y{{0, start.y}, {duration / 2, mid.y}, {duration, end.y}};
    x.SetLinearTangents();
    y.SetLinearTangents();
    clip->SetCurve("", AnimatedProperty::PositionX, x);
    clip->SetCurve("", AnimatedProperty::PositionY, y);
    AnimationEvent die;
    die.time = duration;
    die.functionName = "Die";
    clip->AddEvent(die);
    Subscribe(a->onEvent, &CoinAnimation::OnAnimationEvent);
    a->AddState("test", clip);
    a->Play("test");
}

void CoinAnimation::OnAnimationEvent(const AnimationEvent& e) {
    if (e.functionName == "Die") Die();
}

void CoinAnimation::Die() {
    // The coin goes away even when its particle system is already gone.
    if (auto* p = ps.get()) {
        p->transform().SetPosition({end.x, end.y, 0});
        p->Emit(7);
    }
    EndSubscriptions();
    Destroy(&gameObject());
}
