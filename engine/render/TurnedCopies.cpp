#include "engine/render/TurnedCopies.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace engine::gfx {
namespace {

struct Turned {
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    SDL_Rect src{0, 0, 0, 0};
    int w = 0, h = 0;  // the drawn size, in whole pixels as SDL takes it
    double angle = 0;
    float cx = 0, cy = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    // What SDL's turned picture holds that is not see-through, and where it lies from the copy's corner.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture{nullptr, SDL_FreeSurface};
    int x = 0, y = 0;
    bool used = true;
};

std::vector<Turned>& Cache() {
    static std::vector<Turned> cache;
    return cache;
}

bool SameCopy(const Turned& t, SDL_Texture* tex, uint64_t version, const SDL_Rect& src, int w, int h, double angle,
              float cx, float cy, SDL_RendererFlip flip) {
    return t.texture == tex && t.version == version && t.src.x == src.x && t.src.y == src.y && t.src.w == src.w &&
           t.src.h == src.h && t.w == w && t.h == h && t.angle == angle && t.cx == cx && t.cy == cy && t.flip == flip;
}

// SDL draws the copy unblended into a see-through target at a corner far enough in for any turn:
// it then lays its turned picture down as it is, colours and alpha (SDL clears the turned area, puts
// the alpha down, then adds the colours). Only its visible box is kept.
bool Make(SDL_Renderer* r, Turned& t) {
    const int margin = t.w + t.h + 2;
    const int side = 2 * margin + std::max(t.w, t.h) + 2;
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, side, side);
    if (!target) return false;
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    std::vector<uint32_t> px(size_t(side) * size_t(side));
    bool ok = SDL_SetRenderTarget(r, target) == 0;
    if (ok) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderClear(r);
        SDL_BlendMode blend;
        Uint8 cr, cg, cb, ca;
        SDL_GetTextureBlendMode(t.texture, &blend);
        SDL_GetTextureColorMod(t.texture, &cr, &cg, &cb);
        SDL_GetTextureAlphaMod(t.texture, &ca);
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(t.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(t.texture, 255);
        // Whole-pixel corner: SDL keeps only the whole part of the copy's place and size.
        const SDL_FRect at{float(margin), float(margin), float(t.w), float(t.h)};
        const SDL_FPoint centre{t.cx, t.cy};
        ok = SDL_RenderCopyExF(r, t.texture, &t.src, &at, t.angle, &centre, t.flip) == 0 &&
             SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), side * 4) == 0;
        SDL_SetTextureBlendMode(t.texture, blend);
        SDL_SetTextureColorMod(t.texture, cr, cg, cb);
        SDL_SetTextureAlphaMod(t.texture, ca);
    }
    SDL_SetRenderTarget(r, previous);
    SDL_DestroyTexture(target);
    if (!ok) return false;
    int x0 = side, y0 = side, x1 = -1, y1 = -1;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (px[size_t(y) * size_t(side) + size_t(x)] >> 24) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 < 0) x0 = y0 = margin, x1 = y1 = margin - 1;  // nothing but see-through: an empty picture
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    for (int y = 0; y < h; ++y)
        std::copy_n(&px[size_t(y0 + y) * size_t(side) + size_t(x0)], size_t(w),
                    reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + ptrdiff_t(y) * s->pitch));
    if (w <= 0 || h <= 0) s->w = s->h = 0;
    t.picture.reset(s);
    t.x = x0 - margin, t.y = y0 - margin;
    return true;
}

}  // namespace

bool DrawTurnedCopy(SDL_Renderer* r, SDL_Surface* screen, const SDL_Rect& clip, SDL_Texture* tex, uint64_t version,
                    const SDL_Rect& src, const SDL_FRect& dst, double angle, const SDL_FPoint* center,
                    SDL_RendererFlip flip, SDL_Color color, SDL_BlendMode blend) {
    // Blended, of a picture whose pixels are known by their version, and turned or mirrored: the
    // copies SDL makes whole before it blits them.
    const bool turned = flip != SDL_FLIP_NONE || int(angle / 360) != angle / 360;
    if (!r || !screen || !tex || !version || blend != SDL_BLENDMODE_BLEND || !turned) return false;
    Uint32 format = 0;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(tex, &format, nullptr, &tw, &th) != 0 || format != SDL_PIXELFORMAT_ARGB8888) return false;
    // As SDL_RenderCopyExF and the software renderer take them.
    SDL_Rect s{0, 0, tw, th};
    if (!SDL_IntersectRect(&src, &s, &s)) return true;  // nothing of the texture: SDL draws nothing
    const int w = int(dst.w), h = int(dst.h);
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return false;
    const float cx = center ? center->x : dst.w / 2.0f, cy = center ? center->y : dst.h / 2.0f;
    // Turned about a point of its own rectangle, it stays within the margin its picture is made in.
    if (!(cx >= 0 && cy >= 0 && cx <= float(w) && cy <= float(h))) return false;
    auto& cache = Cache();
    auto it = std::find_if(cache.begin(), cache.end(), [&](const Turned& t) { return SameCopy(t, tex, version, s, w, h, angle, cx, cy, flip); });
    if (it == cache.end()) {
        Turned t;
        t.texture = tex, t.version = version, t.src = s, t.w = w, t.h = h, t.angle = angle, t.cx = cx, t.cy = cy, t.flip = flip;
        SDL_RenderFlush(r);  // what SDL holds for the screen goes first
        if (!Make(r, t)) return false;
        cache.push_back(std::move(t));
        it = cache.end() - 1;
    }
    SDL_Surface* picture = it->picture.get();
    if (picture->w <= 0 || picture->h <= 0) return true;
    SDL_RenderFlush(r);  // what SDL still holds goes under the copy
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(picture, color.r, color.g, color.b);
    SDL_SetSurfaceAlphaMod(picture, color.a);
    SDL_Rect saved;
    SDL_GetClipRect(screen, &saved);
    SDL_SetClipRect(screen, &clip);
    SDL_Rect at{int(dst.x) + it->x, int(dst.y) + it->y, picture->w, picture->h};
    SDL_BlitSurface(picture, nullptr, screen, &at);
    SDL_SetClipRect(screen, &saved);
    return true;
}

void KeepTurnedCopiesOf(SDL_Texture* tex, uint64_t version) {
    for (Turned& t : Cache())
        if (t.texture == tex && t.version == version) t.used = true;
}

void ForgetUnusedTurnedCopies() {
    auto& cache = Cache();
    std::erase_if(cache, [](const Turned& t) { return !t.used; });
    for (Turned& t : cache) t.used = false;
}

}  // namespace engine::gfx
