#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/render/Blit.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDraw.h"

namespace engine {
namespace {
SDL_Color ToSdl(Color c) {
    Color32 q = Color32::From(c);
    return SDL_Color{q.r, q.g, q.b, q.a};
}
// A see-through rectangle of one colour (a dimming curtain, a fade) as a copy of a plain picture
// faded by its alpha: SDL blends a whole faded surface several times faster than it fills a blended
// rectangle, for the same colour within a step of rounding. Small rectangles are filled as before.
bool BlitSolid(SDL_Renderer* renderer, const SDL_FRect& fr, SDL_Color c) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    // Under a render scale (a large window) the strips are laid out in output pixels, copied 1:1.
    const bool unscaled = sx == 1 && sy == 1;
    const int w = unscaled ? int(fr.w) : int(std::lround(fr.w * sx)), h = unscaled ? int(fr.h) : int(std::lround(fr.h * sy));
    if (int(fr.w) * int(fr.h) < 128 * 128 || w <= 0 || h <= 0) return false;
    // Copied as strips of one small picture; strips placed across the top edge would round apart.
    if (unscaled && fr.y < 0 && fr.y != std::floor(fr.y)) return false;
    constexpr int kStrip = 32;
    static std::shared_ptr<Texture> plain;  // one: curtains are full-width and rarely change colour
    const Color32 rgb(c.r, c.g, c.b, 255);
    if (!plain || plain->width() != w || !(plain->GetPixel(0, 0) == rgb)) {
        plain = Texture::Create(w, kStrip, rgb);
        plain->SetNoAlpha(true);
    }
    SDL_Texture* tex = plain->Upload(renderer);
    if (!tex) return false;
    const float top0 = unscaled ? fr.y : std::round(fr.y * sy) / sy;
    for (int top = 0; top < h; top += kStrip) {
        SDL_Rect src{0, 0, w, std::min(kStrip, h - top)};
        SDL_FRect dst{fr.x, top0 + float(top) / sy, float(w) / sx, float(src.h) / sy};
        BlitTexture(renderer, tex, &src, dst, 0, nullptr, 0, SDL_Color{255, 255, 255, c.a});
    }
    return true;
}
}  // namespace

void DrawTriangles(const UiDrawContext& dc, SDL_Texture* texture, const std::vector<Vec2>& world,
                   const std::vector<Vec2>& uv, const std::vector<int>& indices, Color color) {
    SDL_Renderer* renderer = dc.painter.renderer;
    if (!renderer || world.size() < 3 || color.a <= 0) return;
    std::vector<SDL_Vertex> v(world.size());
    SDL_Color c = ToSdl(color);
    for (size_t i = 0; i < world.size(); ++i) {
        Vec2 p = dc.worldToPixels.Apply(world[i]);
        Vec2 t = i < uv.size() ? uv[i] : Vec2{};
        v[i] = SDL_Vertex{{p.x, p.y}, c, {t.x, t.y}};
    }
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    gfx::Geometry(renderer, texture, v.data(), int(v.size()), indices.empty() ? nullptr : indices.data(),
                  int(indices.size()));
}

void DrawQuad(const UiDrawContext& dc, SDL_Texture* texture, const Affine& model, Rect r, Rect uv, Color color) {
    SDL_Renderer* renderer = dc.painter.renderer;
    if (!renderer || color.a <= 0) return;
    Affine m = dc.worldToPixels * model;
    bool axisAligned = std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f;
    if (texture && axisAligned && uv == Rect(0, 0, 1, 1)) {
        // Whole textures on unrotated rectangles (labels, most pictures) go through the blitter: faster
        // on the software renderer and sharper for text.
        Vec2 a = m.Apply({r.x, r.y + r.h}), b = m.Apply({r.x + r.w, r.y});
        SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        int flip = (a.x > b.x ? SDL_FLIP_HORIZONTAL : 0) | (a.y > b.y ? SDL_FLIP_VERTICAL : 0);
        BlitTexture(renderer, texture, nullptr, dst, 0, nullptr, flip, ToSdl(color));
        return;
    }
    if (!texture && axisAligned) {
        Vec2 a = m.Apply({r.x, r.y + r.h}), b = m.Apply({r.x + r.w, r.y});
        SDL_Color c = ToSdl(color);
        SDL_FRect fr{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        if (c.a < 255 && BlitSolid(renderer, fr, c)) return;
        gfx::Fill(renderer, fr, c, SDL_BLENDMODE_BLEND);
        return;
    }
    std::vector<Vec2> w = {model.Apply({r.x, r.y + r.h}), model.Apply({r.x + r.w, r.y + r.h}),
                           model.Apply({r.x + r.w, r.y}), model.Apply({r.x, r.y})};
    std::vector<Vec2> t = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    DrawTriangles(dc, texture, w, t, {0, 1, 2, 0, 2, 3}, color);
}

void Graphic::Awake() { RectTransform::Of(gameObject()); }

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(Vec2 p) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsWorldPoint(p);
}

Rect Graphic::ReferenceBounds() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->ReferenceBounds() : Rect{};
}

}  // namespace engine
