/*
 * Wraps an SDL renderer with the drawing state of a frame and keeps a registry of live contexts,
 * so that code holding only the raw renderer can find its context again through Of. Construction
 * adds to the registry and destruction removes; the current context is a separate pointer that the
 * frame code sets and resets.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/render/DrawList.h"
#include "engine/render/Masking.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
RenderContext* gCurrent = nullptr;
std::vector<RenderContext*> gLive;  // in creation order
Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer)
    : renderer_(renderer), frames_(std::make_unique<gfx::FrameRecorder>()) {
    gLive.push_back(this);
}

RenderContext::~RenderContext() {
    std::erase(gLive, this);
    // Without this, Current() would hand out a dangling pointer.
    if (gCurrent == this) gCurrent = nullptr;
    if (!renderer_) return;
    Texture::ForgetRenderer(renderer_);
    RenderTexture::ForgetRenderer(renderer_);
    ForgetMaskScratch(renderer_);
}

// At least 1, so that views and targets sized from it never have a zero side.
int RenderContext::ScreenWidth() { return std::max(1, Device::ScreenWidth()); }
int RenderContext::ScreenHeight() { return std::max(1, Device::ScreenHeight()); }

RenderContext* RenderContext::Current() { return gCurrent; }
void RenderContext::SetCurrent(RenderContext* ctx) { gCurrent = ctx; }
// The front is the oldest survivor, so when the first context dies the next one takes its place.
RenderContext* RenderContext::Primary() { return gLive.empty() ? nullptr : gLive.front(); }
RenderContext* RenderContext::Of(SDL_Renderer* renderer) {
    for (RenderContext* c : gLive)
        if (c->renderer_ == renderer) return c;
    return nullptr;
}

void RenderContext::Clear(Color c) {
    gfx::Clear(renderer_, SDL_Color{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
}

void RenderContext::FillRect(const Rect& r, Color c) {
    gfx::Fill(renderer_, SDL_FRect{r.x, r.y, r.w, r.h}, SDL_Color{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)},
              SDL_BLENDMODE_BLEND);
}

void RenderContext::SetIncremental(bool on) {
    incremental_ = on;
    frames_->Invalidate();
}
void RenderContext::Invalidate() { frames_->Invalidate(); }

}  // namespace engine
