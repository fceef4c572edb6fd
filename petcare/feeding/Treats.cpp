/*
 * Runs the short life of a treat's pieces by two means: Update moves things frame by frame, and
 * coroutines begun in Start time the waits, rises and fades. The routines hold engine::Ref handles
 * and read them again after a wait, because a piece may be destroyed while the routine sleeps.
 * FadeAll is the common ending of FriedEgg, Grapes, IceCream and LollipopStick, and runs one Fade
 * per sprite on the calling behaviour. Flags such as gone_ and faded_ keep a timed ending from
 * starting again on the next frame.
 */
#include "petcare/feeding/Treats.h"

#include <cmath>
#include <string>

#include "core/main/Services.h"
#include "core/quobble/Utils.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace Treats {
namespace {

engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// All names go on track 0 without looping, so {"out", "out1"} plays as a sequence and not as a
// blend.
void QueueOut(engine::GameObject& g, const std::vector<const char*>& names) {
    for (auto* skel : g.GetComponentsInChildren<engine::SkeletonAnimation>(true)) {
        if (!skel->valid()) continue;
        for (const char* n : names) skel->state().AddAnimation(0, n, false, 0);
    }
}

}  // namespace

engine::Routine Fade(engine::Ref<engine::SpriteRenderer> sr, float time) {
    if (!sr) co_return;
    const engine::Color start = sr->color;
    engine::Color end = start;
    end.a = 0;
    float t = 0;
    // With time 2 and a start alpha of 1, alpha is 0.5 at t = 0.5 and 0 from t = 1 on, where the
    // clamp in Lerp holds it. With a time of 0.5 the loop ends half faded and the last line jumps
    // to transparent.
    while (t < time) {
        if (auto* r = sr.get()) r->color = Lerp(start, end, t);
        else co_return;
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    if (auto* r = sr.get()) r->color = end;
}

void FadeAll(engine::Behaviour& owner, float time) {
    for (auto* sr : owner.gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        owner.StartRoutine(Fade(sr, time));
}

// --- Chilli, IceCreamCupTop, Pizza ---------------------------------------------------------------

void OutTreat::Start() { StartRoutine(Run()); }

// The one field destroy is used twice. At its default of 1, a piece that waits and goes queues its
// clips at 1 s, asks for removal at 2 s and is gone at about 3 s; one that does not wait is gone
// at about 2 s.
engine::Routine OutTreat::Run() {
    if (waitsFirst_) co_await engine::WaitSeconds{destroy};
    QueueOut(gameObject(), clips_);
    if (!goes_) co_return;
    co_await engine::WaitSeconds{1.f};
    engine::Destroy(&gameObject(), destroy);
}

// --- Donut ---------------------------------------------------------------------------------------

void Donut::Update() {
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    t.Translate({(right ? movSpeed : -movSpeed) * dt, 0, 0});
    // rotSpeed is an angle per Update, while movSpeed is a distance per second. The signs are
    // opposite so that the donut rolls in the direction it travels.
    t.SetLocalRotation(t.localRotation() + (right ? -rotSpeed : rotSpeed));
    deleteTimer += dt;
    if (deleteTimer > 4.f && !gone_) {
        gone_ = true;
        // A treat on its own has no parent: then the donut itself goes.
        engine::Transform* parent = t.parent();
        engine::Destroy(parent ? &parent->gameObject() : &gameObject());
    }
}

// --- FriedEgg ------------------------------------------------------------------------------------

void FriedEgg::Start() {
    services::PlayEffect(smash);
    fallSpeeds.clear();
    for (int i = 0; i < transform().childCount(); ++i) {
        // One speed per child, in child order, because Update pairs them by index. It matters only
        // with notEgg set: the default limit of 0.05 times the 5 in Update gives at most 0.25
        // units per second.
        fallSpeeds.push_back(engine::Random::Range(0.f, fallSpeed));
        engine::Log::Info(std::to_string(fallSpeeds.back()));
    }
    StartRoutine(Run());
}

// The object goes two seconds after Start whatever fadeTime is; the fades run on this behaviour,
// so a longer one does not delay the removal.
engine::Routine FriedEgg::Run() {
    co_await engine::WaitSeconds{1.f};
    FadeAll(*this, fadeTime);
    co_await engine::WaitSeconds{1.f};
    engine::Destroy(&gameObject());
}

void FriedEgg::Update() {
    engine::Transform& t = transform();
    if (notEgg) {
        const float dt = engine::Time::deltaTime();
        // The second bound covers children added after Start, which have no speed of their own and
        // stay where they are.
        for (int i = 0; i < t.childCount() && size_t(i) < fallSpeeds.size(); ++i)
            t.GetChild(i)->Translate({0, -fallSpeeds[size_t(i)] * 5.f * dt, 0});
    } else {
        // Per frame, along its own y axis.
        const float r = t.rotation() * 3.14159265f / 180.f;
        // This is "down" turned by the rotation: at 0 degrees the step is (0, -fallSpeed), at 90
        // degrees (fallSpeed, 0).
        t.Translate({std::sin(r) * fallSpeed, -std::cos(r) * fallSpeed, 0});
    }
}

// --- Grapes --------------------------------------------------------------------------------------

void Grapes::Start() { StartRoutine(Run()); }

engine::Routine Grapes::Run() {
    Quobble::Utils::ShuffleArray(grapes);
    for (auto& ref : grapes) {
        if (auto* g = ref.get()) {
            // The animation is looked up by the object's own name, so renaming a grape or its
            // first child means renaming its animation too.
            if (auto* a = g->GetComponent<engine::Animator>()) a->Play(g->name);
            if (g->transform().childCount() > 0) {
                engine::GameObject& child = g->transform().GetChild(0)->gameObject();
                if (auto* a = child.GetComponent<engine::Animator>()) a->Play(child.name);
            }
        }
        // The wait also runs for an empty reference, so a lost grape leaves a gap in the rhythm
        // and does not hurry the rest.
        co_await engine::WaitSeconds{waitTimer};
    }
    co_await engine::NextFrame{};
    co_await engine::WaitSeconds{delay};
    FadeAll(*this, 2.f);
}

// --- IceCream ------------------------------------------------------------------------------------

void IceCream::Start() { StartRoutine(Run()); }

engine::Routine IceCream::Run() {
    for (size_t i = 0; i < iceCream.size(); ++i) {
        // Rises overlap: each lasts 0.5 s but the next starts after waitTimer, 0.3 s by default. A
        // scoop without an entry in creamHeight goes to local height 0.
        StartRoutine(Rise(iceCream[i], i < creamHeight.size() ? creamHeight[i] : 0.f));
        co_await engine::WaitSeconds{waitTimer};
    }
    co_await engine::NextFrame{};
    co_await engine::WaitSeconds{delay};
    FadeAll(*this, 2.f);
}

engine::Routine IceCream::Rise(engine::Ref<engine::GameObject> scoop, float y1) {
    engine::GameObject* g = scoop.get();
    if (!g) co_return;
    const engine::Vec3 p0 = g->transform().localPosition();
    float t = 0;
    while (t < 0.5f) {
        if (!(g = scoop.get())) co_return;
        // y1 is a target height and not an offset: from 1 to 3, the scoop is at 2 when t = 0.25.
        // The loop stops short of the target, so the last line sets it exactly.
        g->transform().SetLocalPosition({p0.x, p0.y + (y1 - p0.y) * (t / 0.5f), 0});
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    co_await engine::NextFrame{};
    if ((g = scoop.get())) g->transform().SetLocalPosition({p0.x, y1, 0});
}

// --- Lollipops -----------------------------------------------------------------------------------

void LollipopStick::Start() { StartRoutine(Run()); }

engine::Routine LollipopStick::Run() {
    for (size_t i = 0; i < sticks.size(); ++i) {
        StartRoutine(Grow(sticks[i], i < finalPos.size() ? finalPos[i] : engine::Vec3{}));
        co_await engine::WaitSeconds{0.2f};
    }
}

engine::Routine LollipopStick::Grow(engine::Ref<engine::GameObject> stick, engine::Vec3 end) {
    engine::GameObject* g = stick.get();
    if (!g) co_return;
    const engine::Vec3 start = g->transform().localPosition();
    float t = 0;
    while (t < timer) {
        if (!(g = stick.get())) co_return;
        // The factor is the elapsed seconds, not a share of timer: with timer 2 the stick arrives
        // after 1 s and then stands, with 0.5 it jumps the second half.
        g->transform().SetLocalPosition(engine::Vec3::Lerp(start, end, std::min(t, 1.f)));
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    if ((g = stick.get())) g->transform().SetLocalPosition(end);
}

void LollipopStick::Update() {
    // Here destroy counts up from 0 as a clock, unlike the wait of the same name in OutTreat; at 5
    // s it starts a fade and removes nothing.
    destroy += engine::Time::deltaTime();
    if (destroy > 5.f && !faded_) {
        faded_ = true;
        FadeAll(*this, 2.f);
    }
}

// Drawn once, so each rotator keeps one speed of its own; it is an angle per Update.
void LollipopRotator::Start() { multiplier = engine::Random::Range(min, max); }

void LollipopRotator::Update() { transform().SetLocalRotation(transform().localRotation() - multiplier); }

// --- MaskAlgodon ---------------------------------------------------------------------------------

void MaskAlgodon::Update() {
    const float dt = engine::Time::deltaTime();
    if (auto* m = mask.get()) {
        engine::Vec3 s = m->transform().localScale();
        // The mask stretches in y only and stops at the first value of 12 or more; from 1 at the
        // default speed of 6 that takes about 1.8 s.
        if (s.y < 12.f) m->transform().SetLocalScale({s.x, s.y + vel * dt, s.z});
    }
    destroyTimer += dt;
    if (destroyTimer > 6.f && !active) {
        // active means that the fade has begun, so it starts once.
        active = true;
        if (sp) StartRoutine(Fade(sp, 2.f));
    }
}

}  // namespace Treats
