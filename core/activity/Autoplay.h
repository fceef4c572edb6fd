#pragma once
// Games that play themselves (--autoplay). A strategy looks at its own scene and answers with the
// input a child would give: taps and drags on the objects on screen, keys. Nothing reaches into the
// game's state to win: whatever the strategy does goes through the same input path as a finger, so
// an autoplayed win is also a check that the game can be won by hand.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {
class GameObject;
}

namespace activity {

/// The hands of a strategy. Each call queues input that starts on the next frame; the strategy is
/// not asked again until all of it has been delivered.
class Player {
public:
    virtual ~Player() = default;

    /// Press and release at a point in reference pixels (1334 x 750, origin top left).
    virtual void Tap(engine::Vec2 reference) = 0;
    /// Taps the centre of an object as the last frame drew it; false when it is not on screen.
    virtual bool Tap(const engine::GameObject* object) = 0;
    /// Taps the topmost object of that name on screen; false when there is none.
    virtual bool TapNamed(const std::string& name) = 0;
    /// Press at `from`, move to `to` over `frames` frames, release there.
    virtual void Drag(engine::Vec2 from, engine::Vec2 to, int frames) = 0;
    /// Press at the first point, pass through each of the others (`framesPerPoint` frames apart),
    /// release at the last.
    virtual void Path(const std::vector<engine::Vec2>& points, int framesPerPoint) = 0;
    /// Press and hold at a point for `frames` frames, then release.
    virtual void Hold(engine::Vec2 reference, int frames) = 0;
    /// A key pressed for one frame.
    virtual void Key(engine::Key key) = 0;
    /// Nothing for this many frames.
    virtual void Wait(int frames) = 0;

    /// Where an object was drawn on the last frame (centre, reference pixels), if it was.
    virtual std::optional<engine::Vec2> Where(const engine::GameObject* object) const = 0;
    /// A world point seen through the main camera, in reference pixels.
    virtual engine::Vec2 WorldToReference(engine::Vec3 world) const = 0;
    /// Frames since the strategy started.
    virtual long Frame() const = 0;

    /// A free-play room says its round of care is over (the strategy has gone home). A game needs
    /// no call: its victory is seen on its own.
    virtual void Finish() = 0;
};

/// One run's plan. Step is called once per frame whenever the previous input has been delivered.
class Strategy {
public:
    virtual ~Strategy() = default;
    virtual void Step(Player& player) = 0;
};

using StrategyFactory = std::function<std::unique_ptr<Strategy>()>;

/// A strategy from a step function (which may keep its own state in its captures).
inline StrategyFactory MakeStrategy(std::function<std::function<void(Player&)>()> makeStep) {
    struct FromFunction : Strategy {
        std::function<void(Player&)> step;
        void Step(Player& p) override { step(p); }
    };
    return [makeStep = std::move(makeStep)] {
        auto s = std::make_unique<FromFunction>();
        s->step = makeStep();
        return std::unique_ptr<Strategy>(std::move(s));
    };
}

}  // namespace activity
