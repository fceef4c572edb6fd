/*
 * Runs an engine::App inside the test process and drives it by hand. The constructor first sets
 * what the whole process shares (SDL drivers, log, recorder, scene registry), then boots the app
 * on a data folder and installs the game's drivers. The tap, drag and key helpers feed input and
 * then run frames through Step, so the game has handled it when they return.
 */
#include "harness/GameHarness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/profile/ManagerUser.h"
#include "engine/device/Device.h"
#include "engine/io/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "game/Drivers.h"
#include "game/GameRegistry.h"
#include "harness/RecordingServices.h"

namespace testing_support {

GameHarness::GameHarness(HarnessOptions options) : options_(std::move(options)) {
    // No window and no sound device in tests, whatever the environment has.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::SetEcho(options_.echoLog);
    engine::Log::ClearCaptured();
    // mkdtemp writes the folder's final name over the X's, so it needs a writable buffer. The
    // result points into that buffer and is copied to dataDir_ before the buffer goes. Only this
    // branch sets ownsDir_, so a folder given by the caller survives the destructor.
    if (options_.dataDir.empty()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "moonpuffs-test-XXXXXX").string();
        char* made = mkdtemp(tmpl.data());
        if (!made) throw std::runtime_error("cannot create a temporary folder");
        dataDir_ = made;
        ownsDir_ = true;
    } else {
        dataDir_ = options_.dataDir;
    }
    // Must come before Boot, or the service calls made during start-up would be missing from the
    // record.
    InstallRecorder();
    // Subscribed before Boot so that a profile loaded during start-up is stamped too.
    if (!options_.dailyGift)
        giftTaken_ = ManagerUser::OnDataLoad.Subscribe([] { ManagerUser::UserInfo.lastDate = engine::Device::LocalNow(); });
    // The game's scenes in the game's order, whatever an earlier test in this process registered (a bare
    // engine's "Empty" would otherwise stay the scene opened at launch).
    if (options_.registerGame) {
        engine::SceneManager::ClearRegistry();
        game::RegisterScenes();
    }
    engine::AppOptions o;
    o.headless = true;
    o.dataDir = dataDir_;
    o.lang = options_.lang;
    o.now = engine::DateTime::ParseIso8601(options_.now);
    o.seed = options_.seed;
    o.scene = options_.scene;
    o.width = options_.width;
    o.height = options_.height;
    o.windowWidth = options_.windowWidth;
    o.windowHeight = options_.windowHeight;
    o.autoplay = options_.autoplay;
    o.dev = options_.devKeys;
    o.referenceRender = options_.referenceRender;
    app_ = std::make_unique<engine::App>(o);
    std::string error;
    if (!app_->Boot(error)) throw std::runtime_error("boot failed: " + error);
    game::InstallDrivers(*app_);
}

// The app goes first, while its load subscription and data folder still exist. The error_code
// overload keeps a failed removal from throwing, which would end the process from inside a
// destructor.
GameHarness::~GameHarness() {
    app_.reset();
    giftTaken_.Reset();
    if (ownsDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

// Step(40) draws only when i is 39, unless drawEveryFrame is set; zero or fewer frames do nothing.
void GameHarness::Step(int frames) {
    // Drawing is most of a frame's cost; only the last frame of a batch is drawn, which keeps what is on
    // screen (for taps by name and screenshots) current.
    for (int i = 0; i < frames; ++i) app_->Frame(options_.drawEveryFrame || i + 1 == frames);
}

// Counts 60 frames to the second, rounded to the nearest: 0.33 s gives 19.8, so 20 frames, while
// 0.005 s gives none.
void GameHarness::StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.f + 0.5f)); }

// The condition is tested before each frame, so one that already holds costs no frames, and once
// more after the last.
bool GameHarness::StepUntil(const std::function<bool()>& cond, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (cond()) return true;
        app_->Frame();
    }
    return cond();
}

void GameHarness::Tap(engine::Vec2 p) {
    app_->PointerDown(p);
    Step();
    app_->PointerUp(p);
    Step();
}

bool GameHarness::TapObject(const std::string& name) {
    auto p = engine::LocateOnScreen(name);
    if (!p) return false;
    Tap(*p);
    return true;
}

// Starts at 1 so that the last move lands exactly on the end point: 100 px over 4 frames moves to
// 25, 50, 75 and 100. Press and release add a frame each.
void GameHarness::Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
    app_->PointerDown(from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        app_->PointerMove(from + (to - from) * (float(i) / float(frames)));
        Step();
    }
    app_->PointerUp(to);
    Step();
}

void GameHarness::PressKey(engine::Key key) {
    engine::Input::FeedKey(key, true);
    Step();
    engine::Input::FeedKey(key, false);
    Step();
}

std::string GameHarness::ActiveSceneName() const { return engine::SceneManager::GetActiveScene().name(); }

bool GameHarness::Screenshot(const std::string& path) { return app_->SaveScreenshot(path); }

// The registry is filled before the harness is built, because registerGame = false makes the
// constructor leave it alone.
std::unique_ptr<GameHarness> BootEmptyScene(int width, int height) {
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register("Empty", [](engine::Scene) {});
    HarnessOptions o;
    o.registerGame = false;
    o.width = width;
    o.height = height;
    auto h = std::make_unique<GameHarness>(o);
    h->Step();
    return h;
}

}  // namespace testing_support
