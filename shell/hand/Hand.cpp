/*
 * Moves a pointing hand through gestures that are written as coroutines and loop until something
 * stops them. The gesture methods stop the current routine, place the hand where needed and keep
 * the new routine in routine_, while TravelTo starts a single travel without stopping anything.
 * Play records the state and its time, and Update turns the two into a raised or pressed picture.
 * Pauses in the tap and drag loops run on real time, but the movement itself advances by
 * deltaTime.
 */
#include "shell/hand/Hand.h"

#include "engine/ui/UI.h"

#include <cmath>

#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprites.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

using engine::Vec2;
using engine::Vec3;

namespace {
float Distance(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }
Vec3 Blend(Vec3 a, Vec3 b, float f) { return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f}; }
}  // namespace

void Hand::Stop() {
    if (routine_.IsRunning()) StopRoutine(routine_);
    // An empty handle lets gestureRunning report idle when no gesture follows, as after a refused
    // trace.
    routine_ = {};
}

void Hand::Pos(Vec3 pos) { transform().SetPosition(pos); }

void Hand::Play(const std::string& state) {
    state_ = state;
    // Taken again even for the same state, so a second "Click" shows a fresh press.
    stateAt_ = engine::Time::realtimeSinceStartup();
    if (onAnimatorState) onAnimatorState(state);
}

void Hand::Click(Vec3 pos) {
    Stop();
    Pos(pos);
    routine_ = StartRoutine(ClickLoop(pos, true));
}

void Hand::ClickStatic() {
    Stop();
    routine_ = StartRoutine(ClickLoop({}, false));
}

engine::Routine Hand::ClickLoop(Vec3 pos, bool move) {
    for (;;) {
        co_await engine::WaitRealtime{1.f};
        Play("Click");
        co_await engine::WaitRealtime{1.f};
        // Brings the hand back each cycle if something moved it; ClickStatic skips this and taps
        // wherever the hand is.
        if (move) Pos(pos);
    }
}

void Hand::HoldAndTravel(Vec3 start, Vec3 end, float time) {
    Stop();
    Pos(start);
    routine_ = StartRoutine(HoldAndTravelLoop(start, end, time));
}

engine::Routine Hand::HoldAndTravelLoop(Vec3 start, Vec3 end, float time) {
    for (;;) {
        co_await engine::WaitRealtime{1.f};
        Play("Hold");
        // Awaited, so "Release" comes only after arrival and the pressed picture lasts for the
        // whole travel.
        co_await Travel(end, time, nullptr);
        Play("Release");
        co_await engine::WaitRealtime{0.5f};
        Pos(start);
    }
}

void Hand::ClickTravelClick(Vec3 start, Vec3 end) {
    Stop();
    Pos(start);
    routine_ = StartRoutine(ClickTravelClickLoop(start, end));
}

engine::Routine Hand::ClickTravelClickLoop(Vec3 start, Vec3 end) {
    for (;;) {
        co_await engine::WaitRealtime{1.f};
        Play("Click");
        co_await engine::WaitRealtime{1.f};
        co_await Travel(end, 2.f, nullptr);
        co_await engine::WaitRealtime{1.f};
        Play("Click");
        co_await engine::WaitRealtime{1.f};
        Pos(start);
    }
}

void Hand::TravelTo(Vec3 pos, float time, std::function<void()> endCallback) {
    routine_ = StartRoutine(Travel(pos, time, std::move(endCallback)));
}

engine::Routine Hand::Travel(Vec3 target, float time, std::function<void()> endCallback) {
    // A travel begins wherever the hand is, so looping gestures put it back at their start before
    // the next round.
    Vec3 start = transform().position();
    float t = 0;
    co_await engine::NextFrame{};
    for (;;) {
        t += engine::Time::deltaTime();
        // A time of 0 or less counts as finished, which avoids the division and lands in one step.
        float p = time > 0 ? t / time : 1.f;
        // The last step usually overshoots: t = 2.01 of 2 gives p = 1.005. The clamp keeps the
        // hand from passing the target even if the curve does.
        float f = std::clamp(moveCurve ? moveCurve(p) : p, 0.f, 1.f);
        Pos(Blend(start, target, f));
        if (t < time) co_await engine::NextFrame{};
        else break;
    }
    if (endCallback) endCallback();
}

bool Hand::IsTraceable(const std::vector<Pair>& path) {
    if (path.size() < 2) return false;
    // Walk the stretches the trace would travel, skipping those that leave a jump point.
    size_t last = path.size() - 1;
    // This must skip points exactly as Trace does. For A (jump), B, C it moves i from 1 to 2 and
    // measures B to C.
    for (size_t i = 1; i < path.size(); ++i) {
        while (path[i - 1].jump && i < last) ++i;
        if (Distance(path[i - 1].pos, path[i].pos) > 0) return true;
    }
    return false;
}

void Hand::HoldAndTrace(const std::vector<Pair>& path, float speed, float delay) {
    Stop();
    // Written as a negated comparison so that a NaN speed is refused as well.
    if (!(speed > 0) || !IsTraceable(path)) {
        engine::Log::Info("Hand trace refused: the path needs two points and a stretch to travel");
        return;
    }
    routine_ = StartRoutine(Trace(path, speed, delay));
}

// The path is taken by value because the coroutine goes on using it after the caller's vector may
// be gone.
engine::Routine Hand::Trace(std::vector<Pair> path, float speed, float delay) {
    const size_t last = path.size() - 1;
    for (;;) {
        bool waited = false;
        if (delay != 0) {
            co_await engine::WaitSeconds{delay};
            waited = true;
        }
        Pos(Vec3(path[0].pos));
        for (size_t i = 1; i < path.size(); ++i) {
            // Every jump point in a row is skipped; the last stretch is always traced.
            while (path[i - 1].jump && i < last) ++i;
            Vec2 a = path[i - 1].pos, b = path[i].pos;
            // d is the stretch's duration: 300 units at speed 150 take 2 s. Two equal points give
            // 0, so the loop below is skipped and t / d never divides by zero.
            float d = Distance(a, b) / speed, t = 0;
            while (t < d) {
                co_await engine::NextFrame{};
                waited = true;
                t += engine::Time::deltaTime();
                float f = std::clamp(t / d, 0.f, 1.f);
                Pos(Vec3(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, 0));
            }
        }
        if (delay != 0) {
            co_await engine::WaitSeconds{delay};
            waited = true;
        }
        // A cycle always gives the frame back, so that the loop can never hold the game.
        if (!waited) co_await engine::NextFrame{};
    }
}

void Hand::ButtonEnable(bool active) {
    buttonEnabled_ = active;
    // The flag is kept even when there is no picture to switch.
    if (image) image->SetEnabled(active);
}

void Hand::ButtonCallback() {
    if (callbackAction) callbackAction();
}

void Hand::Update() {
    if (!image) return;
    // The press picture while a tap is shown or the finger is held down.
    double since = engine::Time::realtimeSinceStartup() - stateAt_;
    // A click at 10.0 s looks pressed at 10.2 and raised again at 10.4; a hold stays pressed until
    // another state is played.
    bool pressed = state_ == "Hold" || (state_ == "Click" && since < 0.3);
    static const char* kUp = "art/ui/hand.svg";
    static const char* kDown = "art/ui/hand_press.svg";
    engine::SpriteOptions o;
    o.pivot = {0.42f, 0.98f};  // the fingertip
    image->sprite = engine::Sprites::Load(pressed ? kDown : kUp, 135, 180, o);
}

void Hand::OnDestroy() { StopAllRoutines(); }

float Hand::EaseInOut(float p) {
    p = std::clamp(p, 0.f, 1.f);
    // The slope is zero at both ends: 0.25 gives about 0.16, 0.5 gives 0.5 and 0.75 gives about
    // 0.84.
    return p * p * (3 - 2 * p);
}

Hand* Hand::CreateOnCanvas(engine::Transform* canvas) {
    auto* view = engine::ui::CreateImage("Hand", canvas, {135, 180}, {});
    // Must match the sprite pivot in Update, so that positions refer to the fingertip.
    view->rectTransform()->SetPivot({0.42f, 0.98f});
    view->raycastTarget = false;
    auto* hand = view->gameObject().AddComponent<Hand>();
    hand->image = view;
    hand->moveCurve = EaseInOut;
    return hand;
}
