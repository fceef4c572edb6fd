#include "engine/app/App.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "engine/app/Platform.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/object/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ArtSizes.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// The App built last. The destructor clears it only if it still points to that App, so a newer one
// stays current.
App* gApp = nullptr;
constexpr float kHeadlessStep = 1.f / 60.f;
constexpr int kW = RenderContext::kReferenceWidth;
constexpr int kH = RenderContext::kReferenceHeight;

// A switch set in the environment: present, non-empty and not "0".
bool EnvOn(const char* name) {
    const char* v = std::getenv(name);
    return v && *v && std::string(v) != "0";
}

Key FromSdl(SDL_Keycode k) {
    // Relies on the letters, and below the digits, being consecutive in Key as they are in SDL:
    // SDLK_c becomes Key::A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    switch (k) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_F11: return Key::F11;
    case SDLK_KP_PLUS: return Key::KeypadPlus;
    case SDLK_KP_MINUS: return Key::KeypadMinus;
    default: return Key::Unknown;
    }
}
// The OpenGL driver's own name ("llvmpipe (LLVM 15.0.6, 256 bits)"), for the renderer just made.
std::string GlRendererName() {
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time, so nothing here links to OpenGL. The call needs a current context,
    // hence the check that follows.
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!get || !SDL_GL_GetCurrentContext()) return {};
    const unsigned char* name = get(0x1F01);  // GL_RENDERER
    return name ? reinterpret_cast<const char*>(name) : std::string();
}

bool EmulatedOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    // A prefix test, so it covers "opengl", "opengles" and "opengles2". Other backends have no
    // OpenGL driver name to ask for.
    if (std::string(info.name).rfind("opengl", 0) != 0) return false;
    const std::string gl = GlRendererName();
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (gl.find(soft) != std::string::npos) return true;
    return false;
}

// The screen takes the window's shape at the reference height, instead of bars at the sides.
int LogicalWidth(int windowW, int windowH) {
    if (windowH <= 0) return kW;
    return std::clamp(int(float(kH) * float(windowW) / float(windowH) + 0.5f), kH / 2, kH * 4);
}

// The window's surface in the renderer's own pixel format, where the two lay their pixels out alike:
// a 24-bit display's xRGB ignores the byte our ARGB pictures keep alpha in. Copies from the pictures
// then convert nothing, and what is presented is what was drawn. Call it before anything is drawn into
// a new surface (the window makes one at each change of size).
SDL_Surface* WindowSurfaceInOwnFormat(SDL_Window* window) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s || s->format->format != SDL_PIXELFORMAT_RGB888) return s;
    SDL_PixelFormat* argb = SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888);
    if (!argb) return s;
    SDL_FreeFormat(s->format);
    s->format = argb;
    return s;
}

// Buttons beyond these three give -1, which the event loop drops.
int ButtonIndex(Uint8 b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1; }
}  // namespace

App* App::Current() { return gApp; }

App::App(AppOptions options) : options_(std::move(options)) { gApp = this; }

// Takes things down in reverse order of use. The null checks let it also clean up after a Boot
// that stopped halfway.
App::~App() {
    world_.reset();  // objects first: their destructors may still draw or play
    Audio::Shutdown();
    // The context was built on the renderer, so it goes before the renderer does.
    context_.reset();
    if (renderer_) {
        // Textures cache their upload per renderer; a later renderer may get the same address.
        Texture::ForgetRenderer(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    text::Fonts::Clear();
    // The headless renderer draws into this surface, so the surface has to outlive it.
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Log::SetFile("");
    if (gApp == this) gApp = nullptr;
}

bool App::Boot(std::string& error) {
    Object::RestartInstanceIDs();
    Application::SetHeadless(options_.headless);
    if (!options_.dataDir.empty()) paths::SetPersistentDataPath(options_.dataDir);
    if (!files::CreateDirectories(paths::PersistentDataPath())) {
        error = "cannot create the data folder " + paths::PersistentDataPath();
        return false;
    }
    Log::SetFile(files::Join(paths::PersistentDataPath(), "log.txt"));
    Prefs::Reload();
    Input::SetDevKeys(options_.dev || Input::kDevKeysByDefault);
    if (options_.lang) Device::SetLanguageOverride(options_.lang);
    if (options_.now) Device::SetClockOverride(options_.now);
    if (options_.seed) Random::Seed(*options_.seed);

    if (!options_.scriptPath.empty()) {
        usageError_ = true;
        // A folder opens as a stream that reads nothing: it would pass for an empty script.
        if (files::IsDirectory(options_.scriptPath)) {
            error = "script " + options_.scriptPath + " is a folder, not a file of lines";
            return false;
        }
        auto text = files::ReadText(options_.scriptPath);
        if (!text) {
            error = "script " + options_.scriptPath + " cannot be read";
            return false;
        }
        auto parsed = ParseScript(*text);
        if (!parsed.error.empty()) {
            error = parsed.error;
            return false;
        }
        script_ = std::move(parsed.lines);
        const bool quits = std::any_of(script_.begin(), script_.end(),
                                       [](const ScriptLine& l) { return l.kind == ScriptLine::Quit; });
        if (options_.headless && !quits && options_.frames < 0 && options_.bench <= 0 && !options_.autoplay) {
            error = "script " + options_.scriptPath + " has no quit line, and nothing else ends the headless run";
            return false;
        }
        usageError_ = false;
    }

    int screenW = options_.width > 0 ? options_.width : kW, screenH = options_.height > 0 ? options_.height : kH;
    if (options_.headless) {
        int outW = screenW, outH = screenH;
        if (options_.windowWidth > 0) {
            outW = options_.windowWidth, outH = options_.windowHeight;
            if (options_.width <= 0) screenW = LogicalWidth(outW, outH), screenH = kH;
        }
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) {
            error = std::string("cannot create the offscreen renderer: ") + SDL_GetError();
            return false;
        }
    } else {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (!platform::HasDisplay() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = "no display found; run with --headless to play without a window";
            return false;
        }
        sdlVideo_ = true;
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        int windowW = screenW, windowH = screenH;
        platform::WindowSize(windowW, windowH);
        window_ = SDL_CreateWindow("Moonpuffs", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowW, windowH,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            error = "no display found; run with --headless to play without a window";
            return false;
        }
        // Without a graphics device, OpenGL could only be emulated: skip it, and the tens of megabytes
        // its emulator would keep mapped even after it is closed.
#ifdef __linux__
        const bool gpu = files::Exists("/dev/dri") || files::Exists("/dev/nvidia0") || std::getenv("MOONPUFFS_TRY_GPU");
#else
        const bool gpu = true;
#endif
        if (gpu) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        else Log::Info("Renderer: no graphics device; drawing in software");
        // OpenGL emulated on the processor costs more than SDL's own software renderer drawing
        // straight into the window (school laptops and virtual machines often have only that).
        if (renderer_ && EmulatedOpenGl(renderer_)) {
            Log::Info(std::string("Renderer: OpenGL is emulated (") + GlRendererName() + "); drawing in software");
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
        if (!renderer_) {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer_) {
            error = std::string("cannot create a renderer: ") + SDL_GetError();
            return false;
        }
        if (options_.width <= 0) {
            screenW = LogicalWidth(windowW, windowH);
            screenH = kH;
        }
        platform::WindowOpened(renderer_);
    }
    SDL_RenderSetLogicalSize(renderer_, screenW, screenH);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Device::SetScreenSize(screenW, screenH);
    context_ = std::make_unique<RenderContext>(renderer_);
    // A software renderer draws into a surface that keeps its picture between frames, so a frame need
    // only redraw what changed. A GPU's back buffer is not kept: there every frame draws everything.
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    softwareWindow_ = window_ && software;
    if (softwareWindow_) WindowSurfaceInOwnFormat(window_);
    const bool reference = options_.referenceRender || EnvOn("MOONPUFFS_REFERENCE_RENDER");
    if (reference) Log::Info("Renderer: the reference path (SDL's own drawing, whole frames, art at its drawn size)");
    ArtSizes::SetExact(reference);
    if (software && !reference && !EnvOn("MOONPUFFS_FULL_FRAMES")) context_->SetIncremental(true);
    if (software && !reference && !EnvOn("MOONPUFFS_SDL_SPRITES"))
        context_->SetSoftwareSurface(window_ ? WindowSurfaceInOwnFormat(window_) : surface_);

    Audio::Init(options_.headless);  // headless: the silent device, no SDL audio call
    world_ = std::make_unique<World>();
    world_->AddSystem(std::make_unique<AudioSystem>());
    if (SceneManager::sceneCountInBuildSettings() == 0) SceneManager::Register("Empty", [](Scene) {});
    SceneManager::LoadSceneAsync(0, LoadSceneMode::Single);
    if (!options_.scene.empty()) {
        if (!SceneManager::HasScene(options_.scene)) {
            error = "no scene named '" + options_.scene + "' (see --list-scenes)";
            usageError_ = true;
            return false;
        }
        // Straight there once the first scene has started.
        pendingInput_.push_back({2, [name = options_.scene] { SceneManager::LoadSceneAsync(name); }});
    }
    lastTicks_ = SDL_GetTicks64();
    return true;
}

void App::PointerMove(Vec2 p) { Input::FeedPointerMove(p); }
// The position is fed before the button, so the press lands at p and not where the pointer was
// last.
void App::PointerDown(Vec2 p) { Input::FeedPointerMove(p); Input::FeedButton(0, true); }
void App::PointerUp(Vec2 p) { Input::FeedPointerMove(p); Input::FeedButton(0, false); }

// The number of the frame about to run: with frameCount at 7 it is 8. The Queue methods count from
// here, not from the end of earlier queued input, so two calls made before the same frame overlap.
long App::NextFrame() const { return Time::frameCount() + 1; }

void App::QueueTap(Vec2 p) { QueueHold(p, 1); }

// With frameCount at 7 a hold of 3 presses on frame 8 and releases on frame 11. At least one frame
// lies between the two, so a press and its release never fall in the same frame.
void App::QueueHold(Vec2 p, int frames) {
    long at = NextFrame();
    frames = std::max(frames, 1);
    pendingInput_.push_back({at, [this, p] { PointerDown(p); }});
    pendingInput_.push_back({at + frames, [this, p] { PointerUp(p); }});
    busyUntil_ = std::max(busyUntil_, at + frames);
}

void App::QueueDrag(Vec2 from, Vec2 to, int frames) { QueuePath({from, to}, std::max(frames, 1)); }

// Presses at the first point, moves through the others and releases one frame after the last move.
// Three points at 5 frames each, starting on frame 10, move on frames 11 to 20 and release on 21.
// A single point is a tap.
void App::QueuePath(const std::vector<Vec2>& points, int framesPerPoint) {
    if (points.empty()) return;
    long at = NextFrame();
    framesPerPoint = std::max(framesPerPoint, 1);
    // The points are copied into the actions, because the caller's vector may be gone when they
    // run.
    pendingInput_.push_back({at, [this, p = points.front()] { PointerDown(p); }});
    long f = at;
    for (size_t k = 1; k < points.size(); ++k) {
        for (int i = 1; i <= framesPerPoint; ++i) {
            // The last step of each stretch has a fraction of 1, so the pointer reaches every
            // given point before turning to the next.
            Vec2 p = points[k - 1] + (points[k] - points[k - 1]) * (float(i) / float(framesPerPoint));
            pendingInput_.push_back({f + i, [p] { Input::FeedPointerMove(p); }});
        }
        f += framesPerPoint;
    }
    pendingInput_.push_back({f + 1, [this, p = points.back()] { PointerUp(p); }});
    busyUntil_ = std::max(busyUntil_, f + 1);
}

void App::QueueKey(Key key) {
    long at = NextFrame();
    pendingInput_.push_back({at, [key] { Input::FeedKey(key, true); }});
    pendingInput_.push_back({at + 1, [key] { Input::FeedKey(key, false); }});
    busyUntil_ = std::max(busyUntil_, at + 1);
}

// Holds up only InputPending and does not delay input queued afterwards. Even a wait of 0 covers
// the coming frame.
void App::QueueWait(int frames) { busyUntil_ = std::max(busyUntil_, NextFrame() + std::max(frames, 0)); }

// The equality keeps this true until the frame numbered busyUntil_ has run; after it NextFrame is
// one higher.
bool App::InputPending() const { return !pendingInput_.empty() || busyUntil_ >= NextFrame(); }

// Feeds the script's input lines for this frame, in script order. Follow-up moves and releases go
// into pendingInput_, whose actions due now were already taken out by Frame.
void App::FeedScript(long frame) {
    for (auto& line : script_) {
        if (line.frame != frame) continue;
        switch (line.kind) {
        case ScriptLine::KeyPress:
            Input::FeedKey(line.key, true);
            pendingInput_.push_back({frame + 1, [k = line.key] { Input::FeedKey(k, false); }});
            break;
        case ScriptLine::Tap:
            PointerDown(line.from);
            pendingInput_.push_back({frame + 1, [this, p = line.from] { PointerUp(p); }});
            break;
        case ScriptLine::Drag:
            PointerDown(line.from);
            // A drag over 4 frames from x = 0 to 8 moves to 2, 4, 6 and 8 on the next four frames
            // and releases on the fifth. With 0 frames the loop is skipped, so nothing is divided
            // by zero.
            for (int i = 1; i <= line.frames; ++i) {
                Vec2 p = line.from + (line.to - line.from) * (float(i) / float(line.frames));
                pendingInput_.push_back({frame + i, [p] { Input::FeedPointerMove(p); }});
            }
            pendingInput_.push_back({frame + line.frames + 1, [this, p = line.to] { PointerUp(p); }});
            break;
        case ScriptLine::TapObject:
            // The object is looked up when the line's frame comes, so a moving one is tapped where
            // it is at that time.
            if (auto p = LocateOnScreen(line.text)) {
                PointerDown(*p);
                pendingInput_.push_back({frame + 1, [this, q = *p] { PointerUp(q); }});
            } else {
                scriptError_ = "script line " + std::to_string(line.lineNumber) + ": no active object named '" +
                               line.text + "' on screen at frame " + std::to_string(frame);
                quit_ = true;
            }
            break;
        // Screenshot and Quit wait for RunScriptAfterFrame.
        default: break;
        }
    }
}

// Runs after the world's step, so a screenshot shows the frame it names. A Quit does not stop the
// loop: a screenshot listed later for the same frame is still saved.
void App::RunScriptAfterFrame(long frame) {
    for (auto& line : script_) {
        if (line.frame != frame) continue;
        if (line.kind == ScriptLine::Screenshot) SaveScreenshot(line.text);
        if (line.kind == ScriptLine::Quit) quit_ = true;
    }
}

void App::PumpWindowEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_MOUSEMOTION: Input::FeedPointerMove({float(e.motion.x), float(e.motion.y)}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (int b = ButtonIndex(e.button.button); b >= 0) {
                // SDL turns touches into the primary button; colliders treat a lifted finger as gone.
                Physics2D::SetTouchInput(e.button.which == SDL_TOUCH_MOUSEID);
                Input::FeedPointerMove({float(e.button.x), float(e.button.y)});
                Input::FeedButton(b, e.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) break;
            Key k = FromSdl(e.key.keysym.sym);
            if (k == Key::F11 && e.type == SDL_KEYDOWN) {
                bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
            Input::FeedKey(k, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_WINDOWEVENT:
            // Losing the window mid-press must not leave a button stuck down.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && Input::GetMouseButton(0)) Input::FeedButton(0, false);
            // The screen takes the window's shape at the reference height, instead of bars at the
            // sides; canvases follow at once, cameras refit when the next screen opens.
            // The window's surface is made anew on a resize, and covered parts come back blank.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                context_->Invalidate();
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && e.window.data2 > 0) {
                int w = LogicalWidth(e.window.data1, e.window.data2);
                SDL_RenderSetLogicalSize(renderer_, w, kH);
                Device::SetScreenSize(w, kH);
            }
            break;
        default: break;
        }
    }
}

void App::Frame(bool render) {
    long next = NextFrame();
    if (window_) {
        platform::PumpInput();
        PumpWindowEvents();
    }
    if (driver_) driver_(next);
    // Input scheduled for this frame, in the order it was scheduled.
    std::vector<std::function<void()>> due;
    std::erase_if(pendingInput_, [&](Pending& p) {
        if (p.frame > next) return false;
        due.push_back(std::move(p.action));
        return true;
    });
    for (auto& a : due) a();
    FeedScript(next);
    if (quit_) return;

    float dt = kHeadlessStep;
    if (window_) {
        uint64_t now = SDL_GetTicks64();
        dt = std::clamp(float(now - lastTicks_) / 1000.f, 0.001f, 0.1f);
        lastTicks_ = now;
    }
    // A hidden or minimised window still runs the game but draws nothing.
    const bool unseen = window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
    const bool draw = !unseen && (render || window_);
    // The window's surface is made anew when the window changes size.
    if (softwareWindow_ && draw) {
        SDL_Surface* s = WindowSurfaceInOwnFormat(window_);
        if (context_->softwareSurface()) context_->SetSoftwareSurface(s);
    }
    world_->Step(dt, draw ? context_.get() : nullptr);
    if (window_ && !unseen) Present(draw);
    RunScriptAfterFrame(next);
    if (world_->quitRequested()) quit_ = true;
}

void App::Present(bool drew) {
    if (!softwareWindow_ || !context_->incremental() || exposed_ || !drew) {
        exposed_ = false;
        SDL_RenderPresent(renderer_);
        return;
    }
    // Only the areas this frame drew go to the window (output pixels: a scaled screen is recorded in
    // them); a frame that changed nothing sends nothing.
    const auto& areas = context_->frames().drawnAreas();
    if (areas.empty()) return;
    SDL_RenderFlush(renderer_);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    std::vector<SDL_Rect> out;
    for (const SDL_Rect& a : areas) {
        const int x0 = std::max(a.x, 0), y0 = std::max(a.y, 0);
        const int x1 = std::min(a.x + a.w, ow), y1 = std::min(a.y + a.h, oh);
        if (x1 > x0 && y1 > y0) out.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    if (out.empty()) return;
    if (SDL_UpdateWindowSurfaceRects(window_, out.data(), int(out.size())) != 0) SDL_RenderPresent(renderer_);
}

namespace {
struct Spread {
    double mean = 0, median = 0, p95 = 0;
};
// Takes its own copy because it sorts it; an empty list gives zeros. With an even count the median
// is the upper of the middle two.
Spread SpreadOf(std::vector<double> v) {
    Spread s;
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    for (double x : v) s.mean += x;
    s.mean /= double(v.size());
    s.median = v[v.size() / 2];
    // Ten values give index 9, the largest.
    s.p95 = v[std::min(v.size() - 1, size_t(double(v.size()) * 0.95))];
    return s;
}
}  // namespace

int App::RunBench() {
    // Wait for the scene asked for (or the first one) to load and settle, then time the frames.
    const long limit = 600;
    for (long f = 0; f < limit && !quit_; ++f) {
        Frame();
        if (options_.scene.empty() || SceneManager::GetActiveScene().name() == options_.scene) break;
    }
    for (int f = 0; f < 60 && !quit_; ++f) Frame();
    // A frame in which a scene finished loading builds it and draws its art for the first time: its
    // stall is counted apart from the frames of play.
    bool loadedNow = false;
    Subscription loading = SceneManager::sceneLoaded.Subscribe([&](Scene, LoadSceneMode) { loadedNow = true; });
    // Each frame's cost on standard error, to find the slow ones of a played run.
    const bool perFrame = EnvOn("MOONPUFFS_BENCH_FRAMES");
    std::vector<double> update, draw;
    double drawnShare = 0, longestLoad = 0;
    int over8 = 0, over8Playing = 0, over16 = 0, loads = 0;
    // Under callgrind with --instr-atstart=no, only the timed frames are counted (a no-op elsewhere).
    CALLGRIND_START_INSTRUMENTATION;
    for (long f = 0; f < options_.bench && !quit_; ++f) {
        loadedNow = false;
        Frame();
        drawnShare += context_->incremental() ? context_->frames().lastDrawnShare() : 1.0;
        update.push_back(world_->lastUpdateSeconds() * 1000.0);
        draw.push_back(world_->lastDrawSeconds() * 1000.0);
        const double total = update.back() + draw.back();
        if (perFrame)
            std::fprintf(stderr, "bench frame %ld: %.3f ms (update %.3f, draw %.3f)%s\n", Time::frameCount(), total,
                         update.back(), draw.back(), loadedNow ? "; a scene loaded" : "");
        over8 += total > 8.0;
        over16 += total > 1000.0 / 60.0;
        if (loadedNow) {
            ++loads;
            longestLoad = std::max(longestLoad, total);
        } else {
            over8Playing += total > 8.0;
        }
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    loading.Reset();
    Spread u = SpreadOf(update), d = SpreadOf(draw);
    std::vector<double> totals(update.size());
    for (size_t i = 0; i < totals.size(); ++i) totals[i] = update[i] + draw[i];
    Spread t = SpreadOf(totals);
    // Named after the scene asked for: a played run ends elsewhere (the hub, after the way home).
    const std::string name = options_.tour        ? std::string("Tour")
                             : options_.scene.empty() ? SceneManager::GetActiveScene().name()
                                                      : options_.scene;
    std::printf("bench %s: %zu frames; update ms mean %.3f median %.3f p95 %.3f; draw ms mean %.3f median %.3f "
                "p95 %.3f; peak %.1f MiB; redrawn %.0f%% of the screen; frame ms mean %.3f p95 %.3f; "
                "over 8 ms %d (%d outside scene loads), over 16.7 ms %d; scene loads %d, longest %.1f ms\n",
                name.c_str(), update.size(), u.mean, u.median, u.p95, d.mean, d.median, d.p95,
                platform::PeakMemoryMiB(), update.empty() ? 0.0 : 100.0 * drawnShare / double(update.size()),
                t.mean, t.p95, over8, over8Playing, over16, loads, longestLoad);
    return scriptError_.empty() ? 0 : 1;
}

int App::Run() {
    // A played run never waits for the disk in a frame; what is queued is on the disk before it ends.
    files::SetWritingInBackground(true);
    struct Drain {
        ~Drain() { files::SetWritingInBackground(false); }
    } drain;
    if (options_.bench > 0) return RunBench();
    if (window_) {
        return platform::RunFrames([this] { Frame(); return !quit_; }, [this] { return Finish(); });
    }
    while (!quit_) {
        if (options_.frames >= 0 && Time::frameCount() >= options_.frames) break;
        Frame();
    }
    return Finish();
}

int App::Finish() {
    // Everything queued reaches the disk, and the screenshot's own write says whether it worked.
    files::SetWritingInBackground(false);
    if (!options_.screenshot.empty() && !SaveScreenshot(options_.screenshot)) return 1;
    if (!scriptError_.empty()) {
        std::fprintf(stderr, "moonpuffs: %s\n", scriptError_.c_str());
        return 1;
    }
    return 0;
}

// The engine:: is needed: the bare name would find this member, which takes only a path.
bool App::SaveScreenshot(const std::string& path) { return engine::SaveScreenshot(renderer_, path); }

}  // namespace engine
