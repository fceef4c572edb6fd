#pragma once
// Two full-screen images for colour flashes and fades (the red flash of a wrong answer). One instance;
// placed without a parent it survives scene changes.
#include <functional>

#include "core/main/Singleton.h"
#include "engine/core/Math.h"

class Fade : public Singleton<Fade> {
public:
    enum class Option { Standard = 0, Additive = 1, Both = 2 };
    using Action = std::function<void()>;

    engine::Ref<engine::GameObject> imageStandard;
    engine::Ref<engine::GameObject> imageAdditive;

    /// Ramps the option's images from start to end over raise seconds, holds duration seconds of
    /// real time, ramps back over raise seconds. The images stay enabled afterwards only when start
    /// is visible (alpha at least 0.05). A raise of 0 or less skips both ramps.
    void FadeTo(engine::Color start, engine::Color end, Option option, float raise, float duration,
                Action raiseCallback = {}, Action durationCallback = {}, Action endCallback = {});
    void FadeToBlack(Option option, float raise, float duration, Action raiseCallback = {},
                     Action durationCallback = {}, Action endCallback = {});
    void FadeToWhite(Option option, float raise, float duration, Action raiseCallback = {},
                     Action durationCallback = {}, Action endCallback = {});
    /// The standard image only, ramped to end and left there (enabled only when end is visible).
    void FadeHalf(engine::Color start, engine::Color end, float raise, float duration, Action raiseCallback = {},
                  Action durationCallback = {});
    void FadeBack(engine::Color start, engine::Color end, float raise, Action raiseCallback = {});

protected:
    void OnAwakeCallback() override;

private:
    /// The images an option drives (held weakly: a routine must not outlive them).
    struct Targets {
        engine::Ref<engine::GameObject> a, b;
    };
    Targets TargetsOf(Option option) const;
    static void Paint(Targets targets, engine::Color color);
    static void Enable(Targets targets, bool on);
    static engine::Routine Ramp(Targets targets, engine::Color from, engine::Color to, float raise);
    engine::Routine FadeToRoutine(engine::Color start, engine::Color end, Option option, float raise, float duration,
                                  Action raiseCallback, Action durationCallback, Action endCallback);
    /// FadeHalf, and FadeBack when it does not hold.
    engine::Routine FadeHalfRoutine(engine::Color start, engine::Color end, float raise, bool hold, float duration,
                                    Action raiseCallback, Action durationCallback);
};
