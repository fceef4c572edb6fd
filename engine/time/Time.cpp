/*
 * Keeps the frame clock in file-level variables that Advance steps and the getters read.
 */
#include "engine/time/Time.h"

namespace engine {
namespace {
float gDelta = 0, gUnscaledDelta = 0, gScale = 1;
double gTime = 0, gReal = 0;
long gFrame = 0;
}  // namespace

float Time::deltaTime() { return gDelta; }
float Time::unscaledDeltaTime() { return gUnscaledDelta; }
float Time::timeScale() { return gScale; }
// Takes effect at the next Advance; the current frame's delta stays as it was. Negative scales
// become 0, so game time never runs backwards through the scale.
void Time::SetTimeScale(float scale) { gScale = scale < 0 ? 0 : scale; }
double Time::time() { return gTime; }
double Time::realtimeSinceStartup() { return gReal; }
long Time::frameCount() { return gFrame; }

void Time::Advance(float unscaledSeconds) {
    ++gFrame;
    gUnscaledDelta = unscaledSeconds;
    gDelta = unscaledSeconds * gScale;
    gTime += gDelta;
    gReal += unscaledSeconds;
}

void Time::Reset() {
    gDelta = gUnscaledDelta = 0;
    gScale = 1;
    gTime = gReal = 0;
    gFrame = 0;
}

}  // namespace engine
