#pragma once
// The drawing surface of one frame: an SDL renderer (accelerated in the window, software when
// headless) whose logical size is the screen's (1334 x 750 unless the screen has another shape), so
// that all drawing is in screen pixels with the origin at the top left. While a camera draws, the context also carries that camera's
// world-to-pixels matrix for its current target (the screen or a render texture).
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Camera;
namespace gfx {
class FrameRecorder;
}

class RenderContext {
public:
    static constexpr int kReferenceWidth = 1334;
    static constexpr int kReferenceHeight = 750;
    /// The screen being drawn, in logical pixels (the reference size unless set otherwise).
    static int ScreenWidth();
    static int ScreenHeight();

    explicit RenderContext(SDL_Renderer* renderer);
    /// Frees what the engine uploaded to this renderer (textures, render targets, mask scratch), so
    /// that the renderer can be destroyed right after.
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    /// The context of the frame being drawn (nullptr outside rendering).
    static RenderContext* Current();
    static void SetCurrent(RenderContext* ctx);
    /// The first live context (the app's): what cameras use when asked to render outside a frame.
    static RenderContext* Primary();
    /// The live context drawing with `renderer`, or nullptr.
    static RenderContext* Of(SDL_Renderer* renderer);

    void Clear(Color c);
    void FillRect(const Rect& r, Color c);

    /// World units -> pixels of the current target, for the camera drawing now.
    Affine worldToPixels;
    /// The camera drawing now (nullptr for the screen-space pass or the default view).
    Camera* camera = nullptr;
    /// Size of the current target in pixels.
    int targetWidth = kReferenceWidth, targetHeight = kReferenceHeight;
    /// A painter for world drawables: world units onto the current target.
    Painter painter() const { return Painter{renderer_, worldToPixels}; }

    /// Frames redraw only what changed since the last one. Only for a screen that keeps its pixels
    /// from one frame to the next (a software renderer's surface), and only if nothing else draws on it.
    void SetIncremental(bool on);
    bool incremental() const { return incremental_; }
    /// The next frame draws everything (the screen lost its picture).
    void Invalidate();
    gfx::FrameRecorder& frames() { return *frames_; }
    /// The CPU surface the renderer draws into (software renderers), so that sprites may be drawn into
    /// it directly; nullptr when unknown.
    void SetSoftwareSurface(SDL_Surface* s) { surface_ = s; }
    SDL_Surface* softwareSurface() const { return surface_; }

private:
    SDL_Renderer* renderer_;
    bool incremental_ = false;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<gfx::FrameRecorder> frames_;
};

}  // namespace engine
