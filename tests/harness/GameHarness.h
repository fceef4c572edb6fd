#pragma once
// Boots the game (or a bare engine) headless in-process: a temporary data folder, a fixed clock,
// language and seed; steps frames; taps and drags in reference pixels; reads scenes, objects and log.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "harness/RecordingServices.h"

namespace testing_support {

struct HarnessOptions {
    std::string lang = "en";
    std::string now = "2026-12-23T10:00:00Z";
    uint64_t seed = 1;
    /// Register the game's scenes (false: the test registers its own before constructing).
    bool registerGame = true;
    /// Go straight to this scene after start-up.
    std::string scene;
    /// Reuse this data folder (kept afterwards) instead of a fresh temporary one.
    std::string dataDir;
    /// Echo log lines to standard error.
    bool echoLog = false;
    /// The screen's size in pixels (0: the 1334 x 750 reference), as --size gives it.
    int width = 0, height = 0;
    /// The output's size in pixels (0: the screen's), as --window gives it: drawn as a window that size.
    int windowWidth = 0, windowHeight = 0;
    /// The game plays itself (--autoplay).
    bool autoplay = false;
    /// Leave today's daily gift to be claimed, as on a real first run. Off: the profile has taken
    /// today's already, so the hub opens free to play.
    bool dailyGift = false;
    /// Development keys (--dev): tests use them as shortcuts to a win, a loss or a skipped level.
    bool devKeys = true;
    /// Draw with the plain reference path (SDL's own drawing, whole frames, art at its drawn size).
    bool referenceRender = false;
    /// Draw every frame Step runs, not only the last of a batch (as a played run does; slower).
    bool drawEveryFrame = false;
};

class GameHarness {
public:
    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness();

    engine::App& app() { return *app_; }
    const std::string& dataDir() const { return dataDir_; }

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Steps until cond holds (true) or maxFrames pass (false).
    bool StepUntil(const std::function<bool()>& cond, int maxFrames = 600);

    /// Press and release over two frames at a point in reference pixels (top-left origin).
    void Tap(engine::Vec2 p);
    /// Taps the centre of the topmost object of that name on screen; false if there is none.
    bool TapObject(const std::string& name);
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames);
    void PressKey(engine::Key key);

    std::string ActiveSceneName() const;
    bool Screenshot(const std::string& path);

private:
    HarnessOptions options_;
    std::string dataDir_;
    bool ownsDir_ = false;
    engine::Subscription giftTaken_;
    std::unique_ptr<engine::App> app_;
};

/// A bare engine for tests of engine parts: the game's scenes forgotten, one empty scene open, its first
/// frame run. The test builds its own objects afterwards.
std::unique_ptr<GameHarness> BootEmptyScene(int width = 0, int height = 0);

}  // namespace testing_support
