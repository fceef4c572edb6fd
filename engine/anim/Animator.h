#pragma once
// Plays clips by state name on its object: Play("BathIn") starts that state from its beginning.
// States come from code (AddState) or from a controller file, data/anim/<name>.json:
//
//   {"default": "Idle",
//    "states": {"Idle": "bath_idle",                       <- a clip file, data/anim/bath_idle.json
//               "BathIn": {"clip": "bath_in", "speed": 1.5, "next": "Idle"},
//               "Appear": {"clip": {"length": 0.3, "curves": [...]}}}}   <- a clip written in place
//
// A looping state plays until another is played; a non-looping one holds its last pose, raises
// onStateEnd once, and moves on to its "next" state if it has one. Keyframe events go to onEvent and to
// every enabled AnimationEventReceiver on the object, in the order their times are passed.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace engine {

struct AnimatorState {
    std::string name;
    AnimationClipPtr clip;
    float speed = 1;
    /// Played when this state ends (non-looping clips only); empty to hold.
    std::string next;
};

class Animator : public Component {
public:
    /// Multiplies every state's speed.
    float speed = 1;
    /// Real seconds instead of scaled game time (for screens shown while the game is paused).
    bool unscaledTime = false;
    /// Played when the animator is enabled (or on its first frame) if nothing was played before.
    std::string defaultState;

    Event<const AnimationEvent&> onEvent;
    /// The name of a non-looping state that has just reached its end.
    Event<const std::string&> onStateEnd;

    void AddState(const std::string& name, AnimationClipPtr clip, float stateSpeed = 1, std::string next = {});
    bool HasState(const std::string& name) const;
    /// Reads a controller file (above); a missing or broken one logs one error line and adds nothing.
    bool LoadController(const std::string& name);

    /// Starts a state from normalizedTime (0..1) of its clip, posing the object at once. An unknown
    /// state logs a warning and leaves the animator as it was.
    void Play(const std::string& state, float normalizedTime = 0);
    /// Stops advancing; the pose stays.
    void Stop();

    const std::string& currentState() const { return current_ ? current_->name : empty_; }
    bool IsInState(const std::string& name) const { return current_ && current_->name == name; }
    /// Seconds into the current state's clip times the loops played: 1.5 is half-way through the
    /// second pass of a looping clip; a finished non-looping state stays at 1.
    float normalizedTime() const;
    /// True while a state is advancing (false once a non-looping one has ended, or after Stop).
    bool isPlaying() const { return playing_; }

    /// Advances the current state by dt seconds (times speed), raising its events. The frame loop calls
    /// it with the frame time.
    void Advance(float dt);

    bool WantsUpdate() const override { return true; }
    void OnEnable() override;
    void Update() override;

private:
    void FireEvents(float from, float to, bool includeFrom);
    void Deliver(const AnimationEvent& e);
    const AnimatorState* Find(const std::string& name) const;

    std::vector<AnimatorState> states_;
    const AnimatorState* current_ = nullptr;
    std::vector<Ref<GameObject>> bound_;
    float time_ = 0;          // unwrapped seconds into the state
    bool playing_ = false;
    bool atStart_ = false;    // events at the starting time still due
    bool endRaised_ = false;
    unsigned generation_ = 0;  // counts Play calls, so that event handlers that play are noticed
    std::string empty_;
};

}  // namespace engine
