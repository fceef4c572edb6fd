#pragma once
// Frame time, as the game reads it. The engine advances it once per frame; headless runs use a fixed
// step so that every run is the same.
namespace engine {

class Time {
public:
    /// Scaled seconds of this frame.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    /// Scaled seconds since start.
    static double time();
    /// Real seconds since start (fixed steps when headless).
    static double realtimeSinceStartup();
    static double unscaledTime() { return realtimeSinceStartup(); }
    static long frameCount();
    /// The physics step.
    static constexpr float fixedDeltaTime = 0.02f;

    /// Engine use: start a new frame that lasted `unscaledSeconds`.
    static void Advance(float unscaledSeconds);
    static void Reset();
};

}  // namespace engine
