/*
 * Plays one named clip at a time on a game object and its descendants. States come from AddState
 * or a JSON controller; Play binds a state's clip and poses it, then Update drives Advance, which
 * poses, delivers events and moves to the next state at the end. current_ points into states_, so
 * it has to be looked up again whenever that vector changes. generation_ rises with each
 * successful Play, which is how the code notices that a handler has started another state.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void Animator::AddState(const std::string& name, AnimationClipPtr clip, float stateSpeed, std::string next) {
    // Copied by value, since the pointer may no longer be valid once states_ changes.
    std::string playing = current_ ? current_->name : std::string();
    bool replaced = false;
    for (auto& s : states_)
        if (s.name == name) { s = {name, std::move(clip), stateSpeed, std::move(next)}; replaced = true; }
    if (!replaced) states_.push_back({name, std::move(clip), stateSpeed, std::move(next)});
    // The vector may have moved; find the playing state again.
    current_ = playing.empty() ? nullptr : Find(playing);
}

bool Animator::HasState(const std::string& name) const { return Find(name) != nullptr; }

const AnimatorState* Animator::Find(const std::string& name) const {
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animator::LoadController(const std::string& name) {
    const std::string path = "anim/" + name;
    auto text = resources::LoadText(path);
    if (!text) {
        Log::Error("Animator controller not found: " + path);
        return false;
    }
    auto j = nlohmann::json::parse(*text, nullptr, false);
    auto fail = [&](const std::string& why) {
        Log::Error("Animator controller could not be read: " + path + " (" + why + ")");
        return false;
    };
    if (j.is_discarded()) return fail("not valid JSON");
    if (!j.is_object() || !j.contains("states") || !j["states"].is_object()) return fail("no \"states\" object");
    // States are gathered here first and added only when all have been read, so a failure leaves
    // the animator as it was.
    std::vector<AnimatorState> read;
    for (const auto& [stateName, s] : j["states"].items()) {
        AnimatorState st;
        st.name = stateName;
        // A state is either the clip itself, as a name or an inline object, or an object with a
        // "clip" entry that can also carry speed and next.
        const nlohmann::json* clipJson = &s;
        if (s.is_object() && s.contains("clip")) {
            clipJson = &s["clip"];
            st.speed = s.contains("speed") && s["speed"].is_number() ? s["speed"].get<float>() : 1.f;
            st.next = s.value("next", std::string());
        }
        if (clipJson->is_string()) {
            st.clip = AnimationClip::Load(clipJson->get<std::string>());
            if (!st.clip) return fail("state " + stateName + " names a clip that does not load");
        } else {
            std::string error;
            auto clip = AnimationClip::FromJson(*clipJson, stateName, error);
            if (!clip) return fail("state " + stateName + ": " + error);
            st.clip = std::move(clip);
        }
        read.push_back(std::move(st));
    }
    for (auto& st : read) AddState(st.name, st.clip, st.speed, st.next);
    // This only names the state; OnEnable or Update starts it, and only while nothing is current.
    if (j.contains("default") && j["default"].is_string()) defaultState = j["default"].get<std::string>();
    return true;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const AnimatorState* s = Find(state);
    if (!s || !s->clip) {
        Log::Warning("Animator on " + gameObject().name + ": no state " + state);
        return;
    }
    current_ = s;
    ++generation_;
    bound_ = s->clip->Bind(gameObject());
    // Time is kept unwrapped: 1.5 on a looping clip of length 2 gives 3, and the pose below is
    // taken at 1.
    time_ = std::max(0.f, normalizedTime) * s->clip->length;
    playing_ = true;
    // Makes the next Advance include events lying exactly at the start time, which later steps
    // leave out because the step before has delivered them.
    atStart_ = true;
    endRaised_ = false;
    float pose = s->clip->loop && s->clip->length > 0 ? std::fmod(time_, s->clip->length) : time_;
    s->clip->Apply(bound_, pose);
}

// current_ stays set, so Update does not start the default state again. Called from an event
// handler, it also holds back the remaining events of that step.
void Animator::Stop() { playing_ = false; }

float Animator::normalizedTime() const {
    if (!current_ || !current_->clip) return 0;
    float len = current_->clip->length;
    if (len <= 0) return 1;
    // A loop counts its passes, so 3 seconds into a clip of length 2 is 1.5; other clips stop at
    // 1.
    return current_->clip->loop ? time_ / len : std::min(time_ / len, 1.f);
}

void Animator::OnEnable() {
    if (!current_ && !defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
    // A default state named after the component was added starts on its first frame.
    if (!current_ && !defaultState.empty()) {
        Play(defaultState);
        return;
    }
    Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Deliver(const AnimationEvent& e) {
    onEvent.Raise(e);
    // Receivers may change the object's components; take them first.
    for (auto* r : gameObject().GetComponents<AnimationEventReceiver>()) {
        // A disabled component is passed over; a receiver that is not a component has no such flag
        // and is always called.
        auto* c = dynamic_cast<Component*>(r);
        if (c && !c->enabled()) continue;
        r->OnAnimationEvent(e);
    }
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
    // Times are unwrapped: pass k of a looping clip holds its events at k L + time; one at the clip's
    // very end belongs to the pass it ends.
    float len = clip.length;
    const unsigned gen = generation_;
    auto due = [&](float at) { return (includeFrom ? at >= from : at > from) && at <= to; };
    if (!clip.loop || len <= 0) {
        for (const auto& e : clip.events) {
            if (generation_ != gen || !playing_) return;  // a handler played a state
            if (due(e.time)) Deliver(e);
        }
        return;
    }
    // One pass early, because an event at the clip's end falls on the next pass's start. With
    // length 1 and a start at 2, the event at time 1 of pass 1 lies exactly on 2; due() drops
    // whatever else is too early.
    long first = std::max(0L, static_cast<long>(std::floor(from / len)) - 1);
    long last = static_cast<long>(std::floor(to / len));
    for (long k = first; k <= last; ++k)
        for (const auto& e : clip.events) {
            if (generation_ != gen || !playing_) return;
            if (due(float(k) * len + e.time)) Deliver(e);
        }
}

void Animator::Advance(float dt) {
    if (!playing_ || !current_ || !current_->clip) return;
    // Held here: event handlers may replace states, even this one.
    const AnimationClipPtr hold = current_->clip;
    const AnimationClip& clip = *hold;
    // Copied for the same reason: after the events fire, current_ may refer to something else.
    const std::string name = current_->name, next = current_->next;
    const unsigned gen = generation_;
    float step = dt * speed * current_->speed;
    if (step < 0) step = 0;
    float from = time_;
    float to = from + step;
    float len = clip.length;
    bool ends = !clip.loop || len <= 0;
    // Stopping exactly at the end makes events there due and lets the end test below succeed:
    // length 1, from 0.9 with a step of 0.3, gives 1.
    if (ends) to = std::min(to, std::max(len, 0.f));
    // The pose first, so that event handlers see the object where the clip has it.
    time_ = to;
    clip.Apply(bound_, ends ? to : std::fmod(to, len));
    bool includeFrom = atStart_;
    atStart_ = false;
    FireEvents(clip, from, to, includeFrom);
    // If a handler played another state, the end of this one no longer matters and its next state
    // must not start.
    if (generation_ != gen || !ends || endRaised_ || to < len) return;
    endRaised_ = true;
    // Cleared before the handlers run, so that a Play made by one of them is not undone here.
    playing_ = false;
    onStateEnd.Raise(name);
    // Checked again because an onStateEnd handler may have chosen a state itself, and that choice
    // wins over next.
    if (generation_ == gen && !next.empty()) Play(next);
}

}  // namespace engine
