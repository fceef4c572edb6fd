#pragma once
// The tutorial pointing hand: taps, drags or traces on screen in a loop until the activity starts
// another gesture, hides the hand or destroys it. It never reacts to the game; it only moves.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"

namespace engine {
class Image;
}

class Hand : public engine::Behaviour {
public:
    /// One point of a trace path. `jump`: the stretch leaving this point is not traced.
    struct Pair {
        engine::Vec2 pos;
        bool jump = false;
    };

    /// The travel every game's hand uses: slow at both ends.
    static float EaseInOut(float p);
    /// A hand on a canvas: its picture points with the fingertip and never takes a tap meant for what
    /// lies under it; travels ease in and out.
    static Hand* CreateOnCanvas(engine::Transform* canvas);

    /// Invoked by ButtonCallback; optional.
    std::function<void()> callbackAction;
    /// Shapes every travel: progress in [0, 1] to blend factor. Flat 1 until a scene sets one.
    std::function<float(float)> moveCurve = [](float) { return 1.f; };
    /// The picture (also the hand's own button area). Optional.
    engine::Image* image = nullptr;
    /// Raised with "Click", "Hold" or "Release" as the hand's animator would play them.
    std::function<void(const std::string&)> onAnimatorState;

    void Click(engine::Vec3 pos);
    void ClickStatic();
    void HoldAndTravel(engine::Vec3 start, engine::Vec3 end, float time);
    void ClickTravelClick(engine::Vec3 start, engine::Vec3 end);
    /// Refused (a log line, the hand left idle) for fewer than two points, a speed of 0 or less, or a
    /// path with nothing to travel once its jumps are skipped.
    void HoldAndTrace(const std::vector<Pair>& path, float speed, float delay);
    /// One travel, then the callback. Does not stop the running gesture.
    void TravelTo(engine::Vec3 pos, float time, std::function<void()> endCallback);
    void Pos(engine::Vec3 pos);
    void ButtonEnable(bool active);
    bool buttonEnabled() const { return buttonEnabled_; }
    void ButtonCallback();

    /// The last animator state played ("" before any).
    const std::string& animatorState() const { return state_; }
    bool gestureRunning() const { return routine_.IsRunning(); }

    void Update() override;
    void OnDestroy() override;

    /// True when the path has two points and at least one traced stretch of non-zero length.
    static bool IsTraceable(const std::vector<Pair>& path);

private:
    void Play(const std::string& state);
    void Stop();
    engine::Routine ClickLoop(engine::Vec3 pos, bool move);
    engine::Routine HoldAndTravelLoop(engine::Vec3 start, engine::Vec3 end, float time);
    engine::Routine ClickTravelClickLoop(engine::Vec3 start, engine::Vec3 end);
    engine::Routine Travel(engine::Vec3 target, float time, std::function<void()> endCallback);
    engine::Routine Trace(std::vector<Pair> path, float speed, float delay);

    engine::RoutineHandle routine_;
    std::string state_;
    double stateAt_ = 0;
    bool buttonEnabled_ = true;
};
