#pragma once
// The running game: the platform (a window, or an offscreen software surface when headless), the
// world, the script, and the frame loop. Tests drive the same object in-process.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/app/Script.h"
#include "engine/input/Input.h"
#include "engine/object/World.h"
#include "engine/render/RenderContext.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Opens the platform and the first scene. On failure returns false with a one-line message.
    bool Boot(std::string& error);
    /// After a failed Boot: the command line asked for something that cannot be (exit code 2).
    bool usageError() const { return usageError_; }
    /// One frame (input from the platform and the script, the world's step, rendering). Tests may skip
    /// drawing frames whose picture nobody looks at; scripted runs always draw.
    void Frame(bool render = true);
    /// Runs until --frames, a quit, or the window closes; returns the process exit code.
    int Run();
    /// --bench: times the frames of the scene and prints one line; returns the exit code.
    int RunBench();

    World& world() { return *world_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool SaveScreenshot(const std::string& path);
    /// Set when a script line failed at run time (tap-object with no such object).
    const std::string& scriptError() const { return scriptError_; }

    // Input for tests, in reference pixels; takes effect in the next frame.
    void PointerMove(Vec2 p);
    void PointerDown(Vec2 p);
    void PointerUp(Vec2 p);

    static App* Current();

    // Input queued for later frames, as a script or a player would give it (reference pixels).
    /// Press now (next frame), release one frame later.
    void QueueTap(Vec2 p);
    /// Press at `from`, move to `to` over `frames` frames, release.
    void QueueDrag(Vec2 from, Vec2 to, int frames);
    /// Press at the first point, pass through the others `framesPerPoint` frames apart, release.
    void QueuePath(const std::vector<Vec2>& points, int framesPerPoint);
    /// Hold at a point for `frames` frames.
    void QueueHold(Vec2 p, int frames);
    void QueueKey(Key key);
    /// Nothing queued for this many frames (the queue reads as busy until then).
    void QueueWait(int frames);
    /// True while queued input has not all been delivered.
    bool InputPending() const;
    /// Asks the run to end after this frame (exit code 0).
    void Quit() { quit_ = true; }
    /// Ends the run with a failure: the message goes to standard error and the exit code is 1.
    void Fail(std::string message) {
        scriptError_ = std::move(message);
        quit_ = true;
    }
    /// Called at the start of every frame, before the queued input is delivered (the autoplay
    /// player and the random child live here).
    void SetFrameDriver(std::function<void(long frame)> driver) { driver_ = std::move(driver); }
    const AppOptions& options() const { return options_; }

private:
    void PumpWindowEvents();
    /// After the last frame: the screenshot asked for and the exit code.
    int Finish();
    void FeedScript(long frame);
    void RunScriptAfterFrame(long frame);
    long NextFrame() const;

    AppOptions options_;
    std::unique_ptr<World> world_;
    void Present(bool drew);
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<RenderContext> context_;
    std::vector<ScriptLine> script_;
    struct Pending { long frame; std::function<void()> action; };
    std::vector<Pending> pendingInput_;
    std::string scriptError_;
    std::function<void(long)> driver_;
    long busyUntil_ = 0;
    bool quit_ = false;
    bool usageError_ = false;
    bool sdlVideo_ = false;
    bool softwareWindow_ = false;  // drawing into the window's own surface: present only what changed
    bool exposed_ = false;         // the window system lost some of our picture: send all of it
    uint64_t lastTicks_ = 0;
};

}  // namespace engine
