/*
 * Draws a group and its masks in turn into one offscreen target, reads both back, and merges them
 * on the CPU into straight-alpha pixels. DrawMasked and MaskedPicture share that path through
 * Compose and differ only at the end: one uploads the pixels and blends them onto the current
 * target, the other copies them into a Texture. The buffers are kept per renderer and reused
 * between calls until ForgetMaskScratch or ReleaseMaskScratch drops them.
 */
#include "engine/render/Masking.h"

#include <SDL.h>

#include <cmath>
#include <map>

namespace engine {
namespace {

// The renderer's own pixel format (uploads are ARGB8888 too): blits into the scratch and reads back
// from it need no channel swap.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// One renderer's reusable buffers. w and h are the textures' size, which may exceed the box in
// use, while cover and color hold just that box in tightly packed rows. The draw callbacks run
// while these are in use, so they must not start another masked draw on the same renderer.
struct Scratch {
    SDL_Texture* target = nullptr;
    SDL_Texture* stream = nullptr;
    int w = 0, h = 0;
    std::vector<Uint32> cover, color;
};

std::map<SDL_Renderer*, Scratch>& Scratches() {
    static std::map<SDL_Renderer*, Scratch> s;
    return s;
}

void Free(Scratch& s) {
    if (s.target) SDL_DestroyTexture(s.target);
    if (s.stream) SDL_DestroyTexture(s.stream);
    s.target = s.stream = nullptr;
    s.w = s.h = 0;
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<Uint32>().swap(s.cover);
    std::vector<Uint32>().swap(s.color);
}

Scratch* Get(SDL_Renderer* r, int w, int h) {
    Scratch& s = Scratches()[r];
    if (s.target && s.w >= w && s.h >= h) return &s;
    // Each side only grows: holding 100x50 and asked for 60x80, it makes 100x80, so alternating
    // shapes do not reallocate every time. The old size is read before Free zeroes it.
    int nw = std::max(w, s.w), nh = std::max(h, s.h);
    Free(s);
    s.target = SDL_CreateTexture(r, kFormat, SDL_TEXTUREACCESS_TARGET, nw, nh);
    s.stream = SDL_CreateTexture(r, kFormat, SDL_TEXTUREACCESS_STREAMING, nw, nh);
    if (!s.target || !s.stream) {
        Free(s);
        return nullptr;
    }
    SDL_SetTextureBlendMode(s.target, SDL_BLENDMODE_BLEND);
    // The stream is copied over the finished scene, so blending lets pixels the mask removed leave
    // it untouched.
    SDL_SetTextureBlendMode(s.stream, SDL_BLENDMODE_BLEND);
    s.w = nw;
    s.h = nh;
    return &s;
}

void ClearTransparent(SDL_Renderer* r) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
}

// Draws the masks and the group into the scratch and leaves the masked picture in s->color (ARGB,
// straight alpha). The render target is restored.
Scratch* Compose(SDL_Renderer* renderer, const Affine& worldToPixels, const SDL_Rect& box, bool inside,
                 float alphaCutoff, const std::function<void(const Painter&)>& drawMasks,
                 const std::function<void(const Painter&)>& drawGroup) {
    const int w = box.w, h = box.h;
    Scratch* s = Get(renderer, w, h);
    if (!s) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    Uint8 pr, pg, pb, pa;
    // ClearTransparent overwrites the draw colour, so the caller's is saved here and put back at
    // the end.
    SDL_GetRenderDrawColor(renderer, &pr, &pg, &pb, &pa);
    SDL_SetRenderTarget(renderer, s->target);
    // The shift is applied after worldToPixels, so target pixel (box.x, box.y) lands on scratch
    // pixel (0, 0).
    Painter p{renderer, Affine{1, 0, 0, 1, float(-box.x), float(-box.y)} * worldToPixels};
    SDL_Rect rect{0, 0, w, h};
    size_t n = size_t(w) * h;
    s->cover.resize(n);
    s->color.resize(n);

    ClearTransparent(renderer);
    drawMasks(p);
    SDL_RenderReadPixels(renderer, &rect, kFormat, s->cover.data(), w * 4);
    // The group reuses the masks' target; without this second clear the masks would show in its
    // picture.
    ClearTransparent(renderer);
    drawGroup(p);
    SDL_RenderReadPixels(renderer, &rect, kFormat, s->color.data(), w * 4);
    SDL_SetRenderTarget(renderer, previous);
    SDL_SetRenderDrawColor(renderer, pr, pg, pb, pa);

    // Blending onto transparent black leaves colour premultiplied by alpha; undo that, then keep the
    // alpha only where the mask says so.
    const Uint32 cutoff = Uint32(std::lround(std::clamp(alphaCutoff, 0.f, 1.f) * 255.f));
    for (size_t i = 0; i < n; ++i) {
        Uint32& c = s->color[i];
        const Uint32 a = c >> 24;
        const bool covered = (s->cover[i] >> 24) > cutoff;
        // Drops uncovered pixels when inside is true and covered ones when it is false. Skipping
        // zero alpha also guards the division below.
        if (covered != inside || a == 0) {
            c = 0;
            continue;
        }
        if (a < 255) {
            // Divides by alpha with rounding: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
            // The cap catches a channel that rounding left above its alpha.
            auto up = [a](Uint32 v) { return std::min<Uint32>(255, (v * 255 + a / 2) / a); };
            c = (a << 24) | (up((c >> 16) & 255) << 16) | (up((c >> 8) & 255) << 8) | up(c & 255);
        }
    }
    return s;
}

// Rounds outwards so partly touched pixels count: x 10.3 with width 5 gives 10 to 16, six pixels.
SDL_Rect BoxOf(const Rect& area) {
    int x0 = int(std::floor(area.x)), y0 = int(std::floor(area.y));
    return {x0, y0, int(std::ceil(area.x + area.w)) - x0, int(std::ceil(area.y + area.h)) - y0};
}

}  // namespace

void DrawMasked(SDL_Renderer* renderer, const Affine& worldToPixels, Rect area, bool inside, float alphaCutoff,
                const std::function<void(const Painter&)>& drawMasks,
                const std::function<void(const Painter&)>& drawGroup) {
    if (!renderer) return;
    const SDL_Rect box = BoxOf(area);
    if (box.w <= 0 || box.h <= 0) return;
    Scratch* s = Compose(renderer, worldToPixels, box, inside, alphaCutoff, drawMasks, drawGroup);
    if (!s) return;
    // The stream may be larger than the box, so only its top-left part is filled and copied.
    SDL_Rect rect{0, 0, box.w, box.h};
    SDL_UpdateTexture(s->stream, &rect, s->color.data(), box.w * 4);
    SDL_RenderCopy(renderer, s->stream, &rect, &box);
}

bool MaskedPicture(SDL_Renderer* renderer, const Affine& worldToPixels, Rect area, bool inside, float alphaCutoff,
                   const std::function<void(const Painter&)>& drawMasks,
                   const std::function<void(const Painter&)>& drawGroup, Texture& out, SDL_Rect& box) {
    if (!renderer) return false;
    box = BoxOf(area);
    if (box.w <= 0 || box.h <= 0) return false;
    Scratch* s = Compose(renderer, worldToPixels, box, inside, alphaCutoff, drawMasks, drawGroup);
    if (!s) return false;
    std::vector<Color32> px(size_t(box.w) * box.h);
    for (size_t i = 0; i < px.size(); ++i) {
        const Uint32 c = s->color[i];
        px[i] = Color32(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), uint8_t(c >> 24));
    }
    out.Reinitialize(box.w, box.h, std::move(px));
    return true;
}

// Call it before SDL_DestroyRenderer, which destroys the renderer's textures itself and would
// leave dangling pointers here.
void ForgetMaskScratch(SDL_Renderer* renderer) {
    auto it = Scratches().find(renderer);
    if (it == Scratches().end()) return;
    Free(it->second);
    Scratches().erase(it);
}

void ReleaseMaskScratch() {
    for (auto& [renderer, s] : Scratches()) Free(s);
    Scratches().clear();
}

}  // namespace engine
