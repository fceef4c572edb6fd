/*
 * Drives two full-screen images through timed colour ramps. Each public call starts a coroutine
 * that picks its images, paints the start colour, enables them, ramps frame by frame and runs the
 * callbacks in order. Its last step decides whether the images stay enabled. Ramps count scaled
 * frame time while holds wait in real time, so a time scale of zero stalls a ramp but not a hold.
 */
#include "core/scenes/Fade.h"

#include "core/scenes/OverlayUi.h"
#include "core/utils/ManagerPalette.h"
#include "engine/time/Time.h"

namespace {
// Below this alpha an image shows nothing, so it is switched off rather than drawn.
constexpr float kVisibleAlpha = 0.05f;

// Callbacks are optional, and calling an empty std::function throws, hence the test.
void Run(const Fade::Action& action) {
    if (action) action();
}
}  // namespace

void Fade::OnAwakeCallback() {
    // An image left unset is skipped by SetImageEnabled. A fade enables the images it uses when it
    // starts.
    overlayui::SetImageEnabled(imageStandard.get(), false);
    overlayui::SetImageEnabled(imageAdditive.get(), false);
}

// An unused slot stays null, which the overlayui setters ignore, so Paint and Enable need no case
// per option.
Fade::Targets Fade::TargetsOf(Option option) const {
    switch (option) {
        case Option::Standard: return {imageStandard, nullptr};
        case Option::Additive: return {imageAdditive, nullptr};
        case Option::Both: return {imageStandard, imageAdditive};
    }
    return {};
}

void Fade::Paint(Targets targets, engine::Color color) {
    overlayui::SetColor(targets.a.get(), color);
    overlayui::SetColor(targets.b.get(), color);
}

void Fade::Enable(Targets targets, bool on) {
    overlayui::SetImageEnabled(targets.a.get(), on);
    overlayui::SetImageEnabled(targets.b.get(), on);
}

engine::Routine Fade::Ramp(Targets targets, engine::Color from, engine::Color to, float raise) {
    float t = 0;
    // The caller has already painted the first colour, so the loop waits a frame before painting.
    // With a raise of 0.5 and frames of 0.2 seconds the factors are 0.4, 0.8 and 1.2.
    while (t < raise) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
        Paint(targets, engine::Color::Lerp(from, to, t / raise));
    }
}

void Fade::FadeTo(engine::Color start, engine::Color end, Option option, float raise, float duration,
                  Action raiseCallback, Action durationCallback, Action endCallback) {
    StartRoutine(FadeToRoutine(start, end, option, raise, duration, std::move(raiseCallback),
                               std::move(durationCallback), std::move(endCallback)));
}

engine::Routine Fade::FadeToRoutine(engine::Color start, engine::Color end, Option option, float raise,
                                    float duration, Action raiseCallback, Action durationCallback,
                                    Action endCallback) {
    Targets targets = TargetsOf(option);
    // Painting before enabling keeps the colour left by an earlier fade from showing when the
    // image is switched on.
    Paint(targets, start);
    Enable(targets, true);
    co_await Ramp(targets, start, end, raise);
    Run(raiseCallback);
    co_await engine::WaitRealtime{duration};
    Run(durationCallback);
    // The same ramp with its colours swapped. A whole fade lasts about twice raise plus duration:
    // 0.5 and 1 give roughly 2 seconds.
    co_await Ramp(targets, end, start, raise);
    Run(endCallback);
    // Runs after endCallback, so an enabled flag set by that callback is overwritten here.
    Enable(targets, start.a >= kVisibleAlpha);
}

void Fade::FadeToBlack(Option option, float raise, float duration, Action raiseCallback, Action durationCallback,
                       Action endCallback) {
    FadeTo(ManagerPalette::TransparentBlack, engine::Color::Black(), option, raise, duration,
           std::move(raiseCallback), std::move(durationCallback), std::move(endCallback));
}

void Fade::FadeToWhite(Option option, float raise, float duration, Action raiseCallback, Action durationCallback,
                       Action endCallback) {
    FadeTo(ManagerPalette::TransparentWhite, engine::Color::White(), option, raise, duration,
           std::move(raiseCallback), std::move(durationCallback), std::move(endCallback));
}

void Fade::FadeHalf(engine::Color start, engine::Color end, float raise, float duration, Action raiseCallback,
                    Action durationCallback) {
    StartRoutine(FadeHalfRoutine(start, end, raise, true, duration, std::move(raiseCallback),
                                 std::move(durationCallback)));
}

void Fade::FadeBack(engine::Color start, engine::Color end, float raise, Action raiseCallback) {
    // With hold false the zero duration and the empty callback are never used, and the routine
    // does not wait after its ramp.
    StartRoutine(FadeHalfRoutine(start, end, raise, false, 0, std::move(raiseCallback), {}));
}

engine::Routine Fade::FadeHalfRoutine(engine::Color start, engine::Color end, float raise, bool hold,
                                      float duration, Action raiseCallback, Action durationCallback) {
    Targets targets = TargetsOf(Option::Standard);
    Paint(targets, start);
    Enable(targets, true);
    co_await Ramp(targets, start, end, raise);
    Run(raiseCallback);
    if (hold) {
        co_await engine::WaitRealtime{duration};
        Run(durationCallback);
    }
    // Judged by the end colour, not the start as in FadeToRoutine, because this routine stops
    // there. An opaque end stays on screen until a later fade, such as FadeBack to a transparent
    // colour, switches it off.
    Enable(targets, end.a >= kVisibleAlpha);
}
