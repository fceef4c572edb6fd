#include "engine/app/Platform.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/heap.h>
#include <emscripten/html5.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/physics/Physics2D.h"

// The page's pointer events (finger, pen and mouse alike) drive the game's one pointer; SDL's own mouse
// and touch events are ignored so that nothing arrives twice. Events wait here until the next frame.
namespace {
struct PointerEvent {
    int kind;  // 0 move, 1 down, 2 up
    float x, y;  // CSS pixels from the canvas's top left
    bool touch;
};
std::vector<PointerEvent> gPointer;
SDL_Renderer* gRenderer = nullptr;

struct Loop {
    std::function<bool()> frame;
    std::function<int()> finish;
} gLoop;

void Step(void*) {
    static bool first = true;
    const bool more = gLoop.frame();
    if (first) {
        first = false;
        EM_ASM({ if (Module.onFirstFrame) Module.onFirstFrame(); });
    }
    if (more) return;
    emscripten_cancel_main_loop();
    const int code = gLoop.finish();
    EM_ASM({ if (Module.onGameExit) Module.onGameExit($0); }, code);
}
}  // namespace

// What the browser test asks, as the desktop's --script does with tap-object: the active scene, and
// where on the page (CSS pixels) the topmost active object of a name is.
extern "C" EMSCRIPTEN_KEEPALIVE const char* moonpuffs_scene() {
    static std::string name;
    name = engine::SceneManager::GetActiveScene().name();
    return name.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE int moonpuffs_locate(const char* object, float* out) {
    auto p = engine::LocateOnScreen(object);
    if (!p || !gRenderer) return 0;
    int x = 0, y = 0;
    SDL_RenderLogicalToWindow(gRenderer, p->x, p->y, &x, &y);
    out[0] = float(x);
    out[1] = float(y);
    return 1;
}

extern "C" EMSCRIPTEN_KEEPALIVE void moonpuffs_pointer(int kind, float x, float y, int touch) {
    gPointer.push_back({kind, x, y, touch != 0});
}

// Listens on the canvas: capture keeps a drag that leaves it, a cancelled touch is a release, and the
// page neither scrolls nor zooms under a finger.
EM_JS(void, moonpuffs_listen_pointer, (), {
    var canvas = Module.canvas;
    canvas.style.touchAction = 'none';
    var active = null;
    function send(kind, e) {
        var r = canvas.getBoundingClientRect();
        Module._moonpuffs_pointer(kind, e.clientX - r.left, e.clientY - r.top, e.pointerType === 'mouse' ? 0 : 1);
    }
    canvas.addEventListener('pointerdown', function(e) {
        if (!e.isPrimary || (e.pointerType === 'mouse' && e.button !== 0)) return;
        active = e.pointerId;
        try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
        send(1, e);
        e.preventDefault();
    });
    canvas.addEventListener('pointermove', function(e) {
        if (active !== null && e.pointerId !== active) return;
        if (active === null && e.pointerType !== 'mouse') return;
        send(0, e);
    });
    function end(e) {
        if (e.pointerId !== active) return;
        active = null;
        send(2, e);
    }
    canvas.addEventListener('pointerup', end);
    canvas.addEventListener('pointercancel', end);
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
});

namespace engine::platform {

bool HasDisplay() { return true; }

void WindowSize(int& width, int& height) {
    double w = 0, h = 0;
    emscripten_get_element_css_size("#canvas", &w, &h);
    width = w >= 1 ? int(std::lround(w)) : 1334;
    height = h >= 1 ? int(std::lround(h)) : 750;
}

void WindowOpened(SDL_Renderer* renderer) {
    gRenderer = renderer;
    for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL, SDL_FINGERDOWN,
                        SDL_FINGERUP, SDL_FINGERMOTION})
        SDL_EventState(type, SDL_IGNORE);
    moonpuffs_listen_pointer();
}

void PumpInput() {
    // One press or release a frame: a quick tap (down and up between two frames) still shows the game
    // a frame with the finger down.
    size_t used = 0;
    bool pressedOrReleased = false;
    for (; used < gPointer.size(); ++used) {
        const PointerEvent& e = gPointer[used];
        if (e.kind != 0 && pressedOrReleased) break;
        float x = e.x, y = e.y;
        if (gRenderer) SDL_RenderWindowToLogical(gRenderer, int(std::lround(e.x)), int(std::lround(e.y)), &x, &y);
        Input::FeedPointerMove({x, y});
        if (e.kind == 1 || e.kind == 2) {
            // Colliders treat a lifted finger as gone, a mouse as still hovering.
            Physics2D::SetTouchInput(e.touch);
            Input::FeedButton(0, e.kind == 1);
            pressedOrReleased = true;
        }
    }
    gPointer.erase(gPointer.begin(), gPointer.begin() + long(used));
}

int RunFrames(const std::function<bool()>& frame, const std::function<int()>& finish) {
    gLoop = {frame, finish};
    // The page's animation frames pace the loop; main's stack stays as it is, so the App lives on.
    emscripten_set_main_loop_arg(Step, nullptr, 0, 1);
    return 0;  // not reached
}

double PeakMemoryMiB() { return double(emscripten_get_heap_size()) / (1024.0 * 1024.0); }

}  // namespace engine::platform
