#pragma once
// The running game: the platform (a window, or an offscreen software surface when headless), the
// world, the script, and the frame loop. Tests drive the same object in-process.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/app/Script.h"
#include "engine/object/World.h"
#include "engine/render/RenderContext.h"

namespace engine {

class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Opens the platform and the first scene. On failure returns false with a one-line message.
    bool Boot(std::string& error);
    /// One frame (input from the platform and the script, the world's step, rendering). Tests may skip
    /// drawing frames whose picture nobody looks at; scripted runs always draw.
    void Frame(bool render = true);
    /// Runs until --frames, a quit, or the window closes; returns the process exit code.
    int Run();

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

private:
    void PumpWindowEvents();
    void FeedScript(long frame);
    void RunScriptAfterFrame(long frame);

    AppOptions options_;
    std::unique_ptr<World> world_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<RenderContext> context_;
    std::vector<ScriptLine> script_;
    struct Pending { long frame; std::function<void()> action; };
    std::vector<Pending> pendingInput_;
    std::string scriptError_;
    bool quit_ = false;
    bool sdlVideo_ = false;
    uint64_t lastTicks_ = 0;
};

}  // namespace engine
