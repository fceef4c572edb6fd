/*
 * Draws textured or plain rectangles for the UI, whole or partly filled. Image::DrawUI fits the
 * sprite into the rectangle from DrawRect and then takes one of three ways: whole pictures go to
 * the sprite painter, straight bars become a cropped copy of the sprite, and radial fills become a
 * triangle fan from FillTriangles. Shapes are worked out in local space with y up, while texture
 * coordinates run downwards, so vertical values are turned over on the way. Nothing is cached here
 * between frames.
 */
#include "engine/ui/Image.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/render/ArtSizes.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDraw.h"

namespace engine {

// Returns the filled part of the unit square, origin at the bottom left, as a plain list of
// points, three to a triangle. The caller stretches it over its rectangle and reuses the same
// points for texture coordinates.
std::vector<Vec2> Image::FillTriangles(FillMethod method, int origin, bool clockwise, float amount) {
    std::vector<Vec2> tris;
    if (!(amount > 0)) return tris;  // NaN too: a broken curve value shows nothing rather than garbage
    amount = std::min(amount, 1.f);
    auto quad = [&](float x0, float y0, float x1, float y1) {
        tris.insert(tris.end(), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}});
    };
    // From the right, an amount of 0.25 covers x from 0.75 to 1; an origin other than Right fills
    // from the left.
    if (method == FillMethod::Horizontal) {
        if (origin == Right) quad(1 - amount, 0, 1, 1);
        else quad(0, 0, amount, 1);
        return tris;
    }
    if (method == FillMethod::Vertical) {
        if (origin == Top) quad(0, 1 - amount, 1, 1);
        else quad(0, 0, 1, amount);
        return tris;
    }
    // Radial: a fan about `c` from the start angle, sweeping `sweep` degrees (negative: clockwise).
    Vec2 c;
    float start = 0, sweep = 0;
    // Brings an origin outside the tables into 0..3, negative ones included: -1 becomes 3.
    origin = ((origin % 4) + 4) % 4;
    if (method == FillMethod::Radial360) {
        static constexpr float kAngle[4] = {270, 0, 90, 180};  // Bottom, Right, Top, Left
        c = {0.5f, 0.5f};
        start = kAngle[origin];
        sweep = (clockwise ? -360.f : 360.f) * amount;
    } else {
        // `c` is the fan's centre on the square's border, and `lo`..`hi` the degrees,
        // anticlockwise from the x axis, that the square spans as seen from it.
        struct Region { Vec2 c; float lo, hi; };
        static const Region k180[4] = {{{0.5f, 0}, 0, 180}, {{0, 0.5f}, -90, 90}, {{0.5f, 1}, 180, 360}, {{1, 0.5f}, 90, 270}};
        static const Region k90[4] = {{{0, 0}, 0, 90}, {{0, 1}, 270, 360}, {{1, 1}, 180, 270}, {{1, 0}, 90, 180}};
        const Region& r = method == FillMethod::Radial180 ? k180[origin] : k90[origin];
        float range = r.hi - r.lo;
        c = r.c;
        // A clockwise fill begins at the high end and runs down. For a quarter fan at origin 0
        // with amount 0.5, it starts at 90 and ends at 45: one triangle over the upper left half.
        start = clockwise ? r.hi : r.lo;
        sweep = (clockwise ? -range : range) * amount;
    }
    float end = start + sweep;
    std::vector<float> angles{start};
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Every corner strictly inside the sweep becomes a point of the fan; without it the straight
    // edge between two border points would cut that corner off. In quarter fans one corner is the
    // centre itself and has no direction, so it is skipped.
    for (Vec2 k : corners) {
        Vec2 d = k - c;
        if (d.SqrLength() < 1e-12f) continue;
        float a = std::atan2(d.y, d.x) * kRad2Deg;
        // atan2 answers within -180..180, but a sweep can reach 630 degrees (start 270 plus a full
        // turn). The bottom left corner, at -135, is then found at 585, two turns on.
        for (int m = -2; m <= 2; ++m) {
            float t = a + 360.f * float(m);
            if ((sweep > 0 && t > start && t < end) || (sweep < 0 && t < start && t > end)) angles.push_back(t);
        }
    }
    // Ordering by distance from the start suits both directions; the start itself stays first.
    std::sort(angles.begin() + 1, angles.end(), [&](float x, float y) { return std::fabs(x - start) < std::fabs(y - start); });
    angles.push_back(end);
    // Follows the ray from the centre to the nearest side of the square. Components close to zero
    // are passed over to avoid dividing by them, and the clamp removes rounding error.
    auto edgePoint = [&](float deg) {
        float rad = deg * kDeg2Rad;
        Vec2 d{std::cos(rad), std::sin(rad)};
        float t = 1e9f;
        if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
        if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
        Vec2 p = c + d * t;
        return Vec2{std::clamp(p.x, 0.f, 1.f), std::clamp(p.y, 0.f, 1.f)};
    };
    // Half a full circle clockwise from the top has the angles 90, 45, -45, -90, giving three
    // triangles over the right half.
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vec2 a = edgePoint(angles[i]), b = edgePoint(angles[i + 1]);
        tris.insert(tris.end(), {c, a, b});
    }
    return tris;
}

// Asks for art at the size it covers on screen: 100 x 50 units under a canvas scale of 1.5 load as
// 150 x 75 pixels, never less than 1. The size is read at the time of the call, so set the
// rectangle first.
void Image::LoadSprite(const std::string& artPath) {
    RectTransform* rt = rectTransform();
    Vec2 s = rt->size();
    float scale = 1.f;
    if (Canvas* cv = canvas()) scale = cv->scaleFactor();
    int w = std::max(1, int(std::lround(s.x * scale))), h = std::max(1, int(std::lround(s.y * scale)));
    if (preserveAspect) sprite = Sprites::Load(artPath, 0, h);  // keep the art's proportions
    else sprite = Sprites::Load(artPath, w, h);
}

// The sprite's width and height are used as they are, without the canvas scale that LoadSprite
// applies.
void Image::SetNativeSize() {
    if (!sprite) return;
    rectTransform()->SetSize({sprite->rect.w, sprite->rect.h});
}

// The spare room is shared out by the pivot: a square sprite in a 200 x 100 rectangle is drawn 100
// wide, moved right by 50 with a centred pivot and by 0 with a pivot at the left.
Rect Image::DrawRect() const {
    Rect r = rectTransform()->rect();
    if (preserveAspect && sprite && sprite->rect.w > 0 && sprite->rect.h > 0 && r.w > 0 && r.h > 0) {
        float aspect = sprite->rect.w / sprite->rect.h;
        Vec2 pv = rectTransform()->pivot();
        if (r.w / r.h > aspect) {
            float w = r.h * aspect;
            r.x += (r.w - w) * pv.x;
            r.w = w;
        } else {
            float h = r.w / aspect;
            r.y += (r.h - h) * pv.y;
            r.h = h;
        }
    }
    return r;
}

void Image::DrawUI(const UiDrawContext& dc) {
    Color col = drawColor();
    if (col.a <= 0) return;
    Rect r = DrawRect();
    if (r.w == 0 || r.h == 0) return;
    Affine model = transform().LocalToWorld();
    // The sprite paths upload what SDL draws themselves: a picture drawn only by our rasteriser, or
    // not at all (a curtain still open), is not uploaded.
    const bool pictured = sprite && sprite->texture;
    auto upload = [&]() -> SDL_Texture* { return pictured ? sprite->texture->Upload(dc.painter.renderer) : nullptr; };
    Rect uv{0, 0, 1, 1};
    if (pictured) {
        float tw = float(sprite->texture->width()), th = float(sprite->texture->height());
        // The sprite's pixel rectangle as fractions of its whole texture.
        uv = {sprite->rect.x / tw, sprite->rect.y / th, sprite->rect.w / tw, sprite->rect.h / th};
    }
    if (type != Type::Filled || fillAmount >= 1.f) {
        if (pictured) {
            // Through the sprite path: unrotated sprites are blitted.
            Vec2 su = sprite->size();
            if (su.x > 0 && su.y > 0) {
                Vec2 pv = sprite->pivot;
                // Maps the sprite, laid out about its pivot, onto `r`. For a 100 x 100 sprite in a
                // 200 x 100 rectangle at the origin, a centred pivot goes to (100, 50) and the
                // scale is (2, 1).
                Affine fit = Affine::TRS({r.x + pv.x * r.w, r.y + pv.y * r.h}, 0, {r.w / su.x, r.h / su.y});
                dc.painter.DrawSprite(*sprite, model * fit, col);
                return;
            }
        }
        DrawQuad(dc, upload(), model, r, uv, col);
        return;
    }
    bool bar = fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical;
    if (bar) {
        // Bars are a shorter rectangle of the sprite: drawn as a sprite, they take the blitter's fast
        // path (a full-screen curtain wipe would be slow as triangles on the software renderer).
        if (!(fillAmount > 0)) return;
        float f = std::min(fillAmount, 1.f);
        bool horizontal = fillMethod == FillMethod::Horizontal;
        bool fromEnd = horizontal ? fillOrigin == Right : fillOrigin == Top;
        Rect part = r;
        if (pictured) {
            // A copy is cropped, so the image's own sprite keeps its full rectangle.
            Sprite sub = *sprite;
            // Whole texture pixels, so that the blit stays exact.
            if (horizontal) {
                // With 64 pixels and a fill of 0.3, 19.2 rounds to 19 and `f` becomes 19/64. The
                // drawn part is sized from that corrected value, so the picture is uncovered
                // without being stretched.
                float w = std::round(sprite->rect.w * f);
                if (w <= 0) return;
                sub.rect.w = w;
                if (fromEnd) sub.rect.x = sprite->rect.x + sprite->rect.w - w;
                f = w / sprite->rect.w;
            } else {
                float h = std::round(sprite->rect.h * f);
                if (h <= 0) return;
                sub.rect.h = h;
                if (!fromEnd) sub.rect.y = sprite->rect.y + sprite->rect.h - h;  // texture rows run down
                f = h / sprite->rect.h;
            }
            if (horizontal) {
                part.w = r.w * f;
                if (fromEnd) part.x = r.x + r.w - part.w;
            } else {
                part.h = r.h * f;
                if (fromEnd) part.y = r.y + r.h - part.h;
            }
            // A centred pivot lets the cropped piece be placed by the middle of `part`, whatever
            // pivot the sprite had.
            sub.pivot = {0.5f, 0.5f};
            Vec2 su = sub.size();
            Affine fit = Affine::TRS({part.x + part.w * 0.5f, part.y + part.h * 0.5f}, 0, {part.w / su.x, part.h / su.y});
            dc.painter.DrawSprite(sub, model * fit, col);
            return;
        }
        if (horizontal) {
            part.w = r.w * f;
            if (fromEnd) part.x = r.x + r.w - part.w;
        } else {
            part.h = r.h * f;
            if (fromEnd) part.y = r.y + r.h - part.h;
        }
        DrawQuad(dc, nullptr, model, part, uv, col);
        return;
    }
    std::vector<Vec2> tris = FillTriangles(fillMethod, fillOrigin, fillClockwise, fillAmount);
    if (tris.empty()) return;
    SDL_Texture* tex = upload();
    if (tex && sprite->rect.w > 0 && sprite->rect.h > 0) {
        // A radial wipe of enlarged vector art: from a rasterisation at the drawn size (uv stay the same).
        Affine m = dc.worldToPixels * model;
        float rsx = 1, rsy = 1;
        SDL_RenderGetScale(dc.painter.renderer, &rsx, &rsy);
        // Output pixels per sprite pixel on each axis: a 64-pixel sprite across 128 units, with a
        // model scale of 1.5 and no render scale, gives 3. If no picture of that size is to be
        // had, the ordinary texture stays in use.
        const float kx = std::hypot(m.a, m.b) * rsx * r.w / sprite->rect.w;
        const float ky = std::hypot(m.c, m.d) * rsy * r.h / sprite->rect.h;
        if (auto sized = ArtSizes::For(*sprite->texture, std::fabs(kx), std::fabs(ky), dc.painter.renderer))
            if (SDL_Texture* t = sized->Upload(dc.painter.renderer)) tex = t;
    }
    std::vector<Vec2> world(tris.size()), uvs(tris.size());
    for (size_t i = 0; i < tris.size(); ++i) {
        Vec2 n = tris[i];
        world[i] = model.Apply({r.x + n.x * r.w, r.y + n.y * r.h});
        uvs[i] = {uv.x + n.x * uv.w, uv.y + (1 - n.y) * uv.h};  // texture rows run downwards
    }
    // No indices are needed, as the points already come in threes.
    DrawTriangles(dc, tex, world, uvs, {}, col);
}

// A render texture takes precedence over a plain one. With neither, nothing is drawn, unlike an
// Image without a sprite, which paints its colour.
void RawImage::DrawUI(const UiDrawContext& dc) {
    Color col = drawColor();
    if (col.a <= 0) return;
    SDL_Texture* tex = nullptr;
    if (renderTexture) tex = renderTexture->Target(dc.painter.renderer);
    else if (texture) tex = texture->Upload(dc.painter.renderer);
    if (!tex) return;
    // uvRect has its origin at the bottom left; textures at the top left.
    Rect uv{uvRect.x, 1 - uvRect.y - uvRect.h, uvRect.w, uvRect.h};
    // A uvRect of (0, 0, 1, 0.5) becomes y 0.5, height 0.5: the lower half of the picture. The
    // full rectangle stays (0, 0, 1, 1), which lets DrawQuad use its faster blit when unrotated.
    DrawQuad(dc, tex, transform().LocalToWorld(), rectTransform()->rect(), uv, col);
}

}  // namespace engine
