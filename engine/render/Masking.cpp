/*
 * Draws a group through a mask by rendering the masks and then the group into an offscreen
 * texture, reading each back, filtering the group's pixels on the CPU and copying the result to
 * the caller's target. Textures and pixel buffers are kept per renderer for later calls, so
 * ForgetMaskScratch has to run while its renderer still exists.
 */
#include "engine/render/Masking.h"

#include <SDL.h>

#include <cmath>
#include <map>

namespace engine {
namespace {

struct Scratch {
    SDL_Texture* target = nullptr;
    SDL_Texture* stream = nullptr;
    int w = 0, h = 0;
    std::vector<Color32> cover, color;
};

// Keyed by renderer because an SDL texture can only be used with the one that created it.
std::map<SDL_Renderer*, Scratch>& Scratches() {
    static std::map<SDL_Renderer*, Scratch> s;
    return s;
}

void Free(Scratch& s) {
    if (s.target) SDL_DestroyTexture(s.target);
    if (s.stream) SDL_DestroyTexture(s.stream);
    s.target = s.stream = nullptr;
    s.w = s.h = 0;
}

Scratch* Get(SDL_Renderer* r, int w, int h) {
    Scratch& s = Scratches()[r];
    if (s.target && s.w >= w && s.h >= h) return &s;
    // Each side only grows, so alternating sizes do not recreate the textures every time: 100x50
    // followed by 60x80 settles at 100x80.
    int nw = std::max(w, s.w), nh = std::max(h, s.h);
    Free(s);
    s.target = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, nw, nh);
    s.stream = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, nw, nh);
    if (!s.target || !s.stream) {
        Free(s);
        return nullptr;
    }
    SDL_SetTextureBlendMode(s.target, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(s.stream, SDL_BLENDMODE_BLEND);
    s.w = nw;
    s.h = nh;
    return &s;
}

void ClearTransparent(SDL_Renderer* r) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
}

}  // namespace

void DrawMasked(SDL_Renderer* renderer, const Affine& worldToPixels, Rect area, bool inside, float alphaCutoff,
                const std::function<void(const Painter&)>& drawMasks,
                const std::function<void(const Painter&)>& drawGroup) {
    if (!renderer) return;
    // Rounds outwards to whole pixels: x 10.3 with width 5.2 becomes 10 to 16, so w is 6.
    int x0 = int(std::floor(area.x)), y0 = int(std::floor(area.y));
    int w = int(std::ceil(area.x + area.w)) - x0, h = int(std::ceil(area.y + area.h)) - y0;
    if (w <= 0 || h <= 0) return;
    Scratch* s = Get(renderer, w, h);
    if (!s) return;

    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    Uint8 pr, pg, pb, pa;
    SDL_GetRenderDrawColor(renderer, &pr, &pg, &pb, &pa);
    SDL_SetRenderTarget(renderer, s->target);
    // Moves the area's top left corner to pixel (0, 0) of the scratch target.
    Painter p{renderer, Affine{1, 0, 0, 1, float(-x0), float(-y0)} * worldToPixels};
    SDL_Rect rect{0, 0, w, h};
    size_t n = size_t(w) * h;
    s->cover.resize(n);
    s->color.resize(n);

    ClearTransparent(renderer);
    drawMasks(p);
    // Has to be read before the next clear, as both passes share one target.
    SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, s->cover.data(), w * 4);
    ClearTransparent(renderer);
    drawGroup(p);
    SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, s->color.data(), w * 4);

    // Blending onto transparent black leaves colour premultiplied by alpha; undo that, then keep the
    // alpha only where the mask says so.
    const int cutoff = int(std::lround(std::clamp(alphaCutoff, 0.f, 1.f) * 255.f));
    for (size_t i = 0; i < n; ++i) {
        Color32& c = s->color[i];
        // A hard cut: a cutoff of 0.5 becomes 128, so mask alpha 129 covers and 128 does not.
        bool covered = s->cover[i].a > cutoff;
        if (covered != inside || c.a == 0) {
            c = Color32(0, 0, 0, 0);
            continue;
        }
        if (c.a < 255) {
            // Adding half the divisor rounds to nearest: a stored 50 at alpha 128 comes back as
            // 100.
            c.r = uint8_t(std::min(255, (c.r * 255 + c.a / 2) / c.a));
            c.g = uint8_t(std::min(255, (c.g * 255 + c.a / 2) / c.a));
            c.b = uint8_t(std::min(255, (c.b * 255 + c.a / 2) / c.a));
        }
    }
    SDL_UpdateTexture(s->stream, &rect, s->color.data(), w * 4);
    // The final copy goes to whatever target is current, so the caller's is restored first.
    SDL_SetRenderTarget(renderer, previous);
    SDL_SetRenderDrawColor(renderer, pr, pg, pb, pa);
    SDL_Rect dst{x0, y0, w, h};
    SDL_RenderCopy(renderer, s->stream, &rect, &dst);
}

void ForgetMaskScratch(SDL_Renderer* renderer) {
    auto it = Scratches().find(renderer);
    if (it == Scratches().end()) return;
    Free(it->second);
    Scratches().erase(it);
}

}  // namespace engine
