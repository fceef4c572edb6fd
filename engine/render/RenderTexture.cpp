/*
 * Keeps an SDL target texture for one renderer at a time and copies its pixels back to the CPU.
 * Target creates the texture on demand, and ReadPixels and ToTexture succeed only after that, with
 * the same renderer. Live objects register in a shared set, through which ForgetRenderer finds a
 * renderer's targets.
 */
#include "engine/render/RenderTexture.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_set>

namespace engine {
namespace {
std::unordered_set<RenderTexture*>& Live() {
    static std::unordered_set<RenderTexture*> s;
    return s;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : width_(std::clamp(width, 1, 8192)), height_(std::clamp(height, 1, 8192)) {
    Live().insert(this);
}

RenderTexture::~RenderTexture() {
    if (target_) SDL_DestroyTexture(target_);
    Live().erase(this);
}

SDL_Texture* RenderTexture::Target(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    // An SDL texture works only with the renderer that made it, so changing renderers drops the
    // old picture.
    if (target_ && owner_ != renderer) {
        SDL_DestroyTexture(target_);
        target_ = nullptr;
    }
    if (!target_) {
        target_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_);
        owner_ = target_ ? renderer : nullptr;
        if (target_) SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_BLEND);
    }
    return target_;
}

bool RenderTexture::ReadPixels(SDL_Renderer* renderer, Texture& into) {
    if (!renderer || !target_ || owner_ != renderer) return false;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, target_) != 0) return false;
    std::vector<Color32> px(size_t(width_) * height_);
    int rc = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), width_ * 4);
    // Restored before rc is checked, so a failed read doesn't leave later drawing aimed at this
    // texture.
    SDL_SetRenderTarget(renderer, previous);
    if (rc != 0) return false;
    into.Reinitialize(width_, height_, std::move(px));
    into.Apply();
    return true;
}

std::shared_ptr<Texture> RenderTexture::ToTexture(SDL_Renderer* renderer) {
    auto t = Texture::Create(width_, height_);
    if (!ReadPixels(renderer, *t)) return nullptr;
    return t;
}

// Call this before destroying the renderer: SDL frees its textures with it, which would leave
// target_ dangling.
void RenderTexture::ForgetRenderer(SDL_Renderer* renderer) {
    for (RenderTexture* r : Live())
        if (r->owner_ == renderer && r->target_) {
            SDL_DestroyTexture(r->target_);
            r->target_ = nullptr;
            r->owner_ = nullptr;
        }
}

}  // namespace engine
