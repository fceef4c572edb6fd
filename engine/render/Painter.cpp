#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/ArtSizes.h"
#include "engine/render/Blit.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineGeometry.h"
#include "engine/render/SoftBlit.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
SDL_Color ToSdl(Color c) {
    Color32 q = Color32::From(c);
    return SDL_Color{q.r, q.g, q.b, q.a};
}

// Unrotated sprites (nearly all of them) go through SDL's blitter: on the software renderer that is
// several times faster than textured triangles, and it gives the same pixels on the GPU. `area` is the
// sprite's rectangle of `tex`, `b` its local bounds. `exact` (a rasterisation made for the output)
// lets an unrotated copy of about its size be laid out pixel for pixel on the output.
bool TryBlit(SDL_Renderer* r, SDL_Texture* tex, Rect area, Rect b, const Affine& m, SDL_Color col, bool flipX,
             bool flipY, bool exact) {
    if (area.x != std::floor(area.x) || area.y != std::floor(area.y) || area.w != std::floor(area.w) ||
        area.h != std::floor(area.h))
        return false;
    float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    if (sx < 1e-6f || sy < 1e-6f) return false;
    // Only rotation and scale (no shear) can be blitted: the two axes must stay perpendicular.
    if (std::fabs(m.a * m.c + m.b * m.d) > 1e-4f * sx * sy) return false;
    SDL_Rect src{int(area.x), int(area.y), int(area.w), int(area.h)};
    bool mirrorY = (m.a * m.d - m.b * m.c) > 0;  // local y up maps to pixels y down when upright
    bool axisAligned = std::fabs(m.b) <= 1e-4f * sx && std::fabs(m.c) <= 1e-4f * sy;
    SDL_FRect dst;
    double angle = 0;
    SDL_FPoint center{0, 0};
    bool mirrorX = flipX;
    if (axisAligned) {
        mirrorX = (m.a < 0) != flipX;
        mirrorY = (m.d > 0);
        float x0 = m.tx + m.a * b.x, x1 = m.tx + m.a * (b.x + b.w);
        float y0 = m.ty + m.d * (b.y + b.h), y1 = m.ty + m.d * b.y;
        dst = {std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
        float rsx = 1, rsy = 1;
        if (exact) SDL_RenderGetScale(r, &rsx, &rsy);
        // Within a pixel of its size (not a nearby size standing in while the size is animated): whole
        // output pixels from the nearest corner, so that the copy is 1:1 (see BlitTexture).
        if (exact && std::fabs(dst.w * rsx - float(src.w)) <= 1.f && std::fabs(dst.h * rsy - float(src.h)) <= 1.f)
            dst = {std::round(dst.x * rsx) / rsx, std::round(dst.y * rsy) / rsy, float(src.w) / rsx, float(src.h) / rsy};
    } else {
        // Lay the sprite out unrotated around the object's origin, then let SDL turn it about that point.
        angle = std::atan2(m.b, m.a) * double(kRad2Deg);
        float left = sx * b.x;
        float top = mirrorY ? sy * b.y : -sy * (b.y + b.h);
        dst = {m.tx + left, m.ty + top, sx * b.w, sy * b.h};
        center = {-left, -top};
    }
    mirrorY = mirrorY != flipY;
    int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    BlitTexture(r, tex, &src, dst, angle, axisAligned ? nullptr : &center, flip, col);
    return true;
}

// `t` (texels -> target pixels) scales or mirrors each texture axis onto one axis of the output: the
// same mapping with the texture rectangle `area` over whole output pixels (render scale sx, sy), its
// corner and size cut to whole pixels. False when that covers no pixel.
bool SnapToPixels(const Affine& t, const Rect& area, float sx, float sy, Affine& out) {
    constexpr float kFar = float(1 << 24);
    // One output axis: `k` texel->pixel along a texture axis starting at `start` of length `len`, plus `off`.
    auto snap = [&](float k, float off, float start, float len, float scale, float& kOut, float& offOut) {
        k *= scale, off *= scale;
        const float a = off + k * start, b = off + k * (start + len);
        const float lo = std::min(a, b), size = std::fabs(b - a);
        if (!(std::fabs(lo) < kFar && size < kFar)) return false;
        const float p = std::trunc(lo), w = std::trunc(size);
        if (w <= 0) return false;
        kOut = (k < 0 ? -w : w) / len / scale;
        offOut = ((k < 0 ? p + w : p) - (k < 0 ? -w : w) / len * start) / scale;
        return true;
    };
    out = Affine{0, 0, 0, 0, 0, 0};
    const bool upright = std::fabs(t.c) <= std::fabs(t.a);  // output x follows texture x
    if (upright)
        return snap(t.a, t.tx, area.x, area.w, sx, out.a, out.tx) && snap(t.d, t.ty, area.y, area.h, sy, out.d, out.ty);
    return snap(t.c, t.tx, area.y, area.h, sx, out.c, out.tx) && snap(t.b, t.ty, area.x, area.w, sy, out.b, out.ty);
}

// Scaled, turned or sheared sprites on a software screen go through our own rasteriser: SDL's paths
// for them cost ten times a plain copy. Pixel-for-pixel copies stay with SDL's blitter.
bool TrySoft(SDL_Renderer* r, const std::shared_ptr<Texture>& texture, Rect area, Rect b, const Affine& m,
             SDL_Color col, bool flipX, bool flipY, bool exact) {
    if (!gfx::SoftAvailable(r)) return false;
    const SDL_Rect src{int(area.x), int(area.y), int(area.w), int(area.h)};
    if (src.w <= 0 || src.h <= 0 || float(src.x) != area.x || float(src.y) != area.y || float(src.w) != area.w ||
        float(src.h) != area.h)
        return false;
    const bool axisAligned = std::fabs(m.b) <= 1e-4f * std::fabs(m.a) && std::fabs(m.c) <= 1e-4f * std::fabs(m.d);
    float sx = 1, sy = 1;  // a copy one for one on the output stays with SDL's blitter
    SDL_RenderGetScale(r, &sx, &sy);
    // A rasterisation made for its drawn size is copied one for one within a pixel of it (see TryBlit).
    const float slack = exact ? 1.f : 1e-3f;
    const bool oneToOne = axisAligned && std::fabs(std::fabs(m.a) * sx * b.w - area.w) < slack &&
                          std::fabs(std::fabs(m.d) * sy * b.h - area.h) < slack;
    if (oneToOne) return false;
    const Affine t = m * soft::TexelsToLocal(area, b, flipX, flipY);
    const bool quarterTurned = std::fabs(t.a) <= 1e-4f * std::fabs(t.c) && std::fabs(t.d) <= 1e-4f * std::fabs(t.b);
    if (!axisAligned && !quarterTurned) return gfx::SoftSprite(r, texture, src, t, col);
    // A quarter turn stays with SDL, which scales and then turns by whole pixels: laid over whole
    // pixels here, the turned copy still samples half a texel from SDL's (the maze's horizontal walls).
    if (quarterTurned && !axisAligned) return false;
    // Stretched, mirrored or turned by quarter turns: laid over whole output pixels as SDL's own copies
    // are (corner and size cut to whole pixels), so that edges fall on pixels as they do there and do
    // not smear over two.
    Affine snapped;
    if (!SnapToPixels(t, area, sx, sy, snapped)) return true;  // no pixel to cover
    return gfx::SoftSprite(r, texture, src, snapped, col);
}

// True when a pixel rectangle lies wholly outside the screen: nothing of it would show. Only the
// screen is judged; a texture target keeps everything drawn into it.
bool OffScreen(SDL_Renderer* r, const Vec2 (&px)[4]) {
    if (SDL_GetRenderTarget(r)) return false;
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(r, &w, &h);
    if (w <= 0 || h <= 0) SDL_GetRendererOutputSize(r, &w, &h);
    if (w <= 0 || h <= 0) return false;
    float x0 = px[0].x, x1 = px[0].x, y0 = px[0].y, y1 = px[0].y;
    for (const Vec2& p : px) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return x1 < -1.f || y1 < -1.f || x0 > float(w) + 1.f || y0 > float(h) + 1.f;
}

}  // namespace

void BlitTexture(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect* src, SDL_FRect dst, double angle,
                 const SDL_FPoint* center, int flip, SDL_Color col) {
    const Texture* t = Texture::Of(tex);
    SDL_Rect s{0, 0, 0, 0};
    if (src) s = *src;
    else SDL_QueryTexture(tex, nullptr, nullptr, &s.w, &s.h);
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(r, &scaleX, &scaleY);
    // A copy pixel for pixel (most pictures and every label) may leave out the texture's transparent
    // margins, and an opaque picture need not be blended: the same pixels either way. Scaled copies
    // keep their path, whose sampling would change with either. Under a render scale (a window larger
    // than the screen's logical size) a copy that covers as many output pixels as it has is 1:1 too:
    // it is placed in output pixels, so that SDL's scaling leaves it alone.
    const bool unscaled = scaleX == 1 && scaleY == 1;
    const bool outputOneToOne = !unscaled && t && angle == 0 && std::fabs(dst.w * scaleX - float(s.w)) < 0.01f &&
                                std::fabs(dst.h * scaleY - float(s.h)) < 0.01f;
    const bool oneToOne = outputOneToOne || (t && angle == 0 && unscaled && dst.w == float(s.w) && dst.h == float(s.h));
    if (outputOneToOne) {
        dst = {std::round(dst.x * scaleX), std::round(dst.y * scaleY), float(s.w), float(s.h)};
        SDL_RenderSetScale(r, 1, 1);
    }
    bool opaque = false;
    if (oneToOne) {
        Texture::PixelBox v = t->visibleBox();
        int x0 = std::max(s.x, v.x), y0 = std::max(s.y, v.y);
        int x1 = std::min(s.x + s.w, v.x + v.w), y1 = std::min(s.y + s.h, v.y + v.h);
        if (x1 <= x0 || y1 <= y0) {  // nothing but transparent pixels
            if (outputOneToOne) SDL_RenderSetScale(r, scaleX, scaleY);
            return;
        }
        // SDL truncates the target corner towards zero, so a fractional corner left of or above the
        // screen would land a pixel off once moved across the edge.
        const bool exact = (dst.x >= 0 || dst.x == std::floor(dst.x)) && (dst.y >= 0 || dst.y == std::floor(dst.y));
        if (exact) {
            float dx = float((flip & SDL_FLIP_HORIZONTAL) ? (s.x + s.w) - x1 : x0 - s.x);
            float dy = float((flip & SDL_FLIP_VERTICAL) ? (s.y + s.h) - y1 : y0 - s.y);
            dst = {dst.x + dx, dst.y + dy, float(x1 - x0), float(y1 - y0)};
            s = {x0, y0, x1 - x0, y1 - y0};
        }
        opaque = t->opaque() && col.a == 255;
        if (t->opaque() && col.a < 255) t->NoteFadedDraw();
    }
    // (A recorded frame keeps its copies in output pixels: one made with the scale switched off above
    // is stored as it is, the others scaled as SDL would scale them.)
    gfx::Copy(r, tex, s, dst, angle, center, SDL_RendererFlip(flip), col, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (outputOneToOne) SDL_RenderSetScale(r, scaleX, scaleY);
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& model, Color tint, bool flipX, bool flipY) const {
    if (!renderer || !sprite.texture || tint.a <= 0) return;
    Rect b = sprite.localBounds();
    Affine m = worldToPixels * model;
    const Vec2 px[4] = {m.Apply({b.x, b.y}), m.Apply({b.x + b.w, b.y}), m.Apply({b.x + b.w, b.y + b.h}),
                        m.Apply({b.x, b.y + b.h})};
    if (OffScreen(renderer, px)) return;  // the hub's other pages, mostly
    // Vector art drawn larger than its texture: from a rasterisation at the size it reaches on the
    // output (render scale included), the sprite's area of it, so that outlines stay sharp.
    Texture* texture = sprite.texture.get();
    Rect area = sprite.rect;
    std::shared_ptr<Texture> sized;
    if (texture->source()) {
        float rsx = 1, rsy = 1;
        SDL_RenderGetScale(renderer, &rsx, &rsy);
        const float kx = std::hypot(m.a, m.b) * rsx / sprite.pixelsPerUnit;
        const float ky = std::hypot(m.c, m.d) * rsy / sprite.pixelsPerUnit;
        if ((sized = ArtSizes::For(*texture, kx, ky, renderer))) {
            const float fx = float(sized->width()) / float(texture->width());
            const float fy = float(sized->height()) / float(texture->height());
            float x0 = std::round(area.x * fx), y0 = std::round(area.y * fy);
            float x1 = std::min(std::round((area.x + area.w) * fx), float(sized->width()));
            float y1 = std::min(std::round((area.y + area.h) * fy), float(sized->height()));
            if (x1 > x0 && y1 > y0) {
                area = {x0, y0, x1 - x0, y1 - y0};
                texture = sized.get();
            } else {
                sized.reset();
            }
        }
    }
    SDL_Color col = ToSdl(tint);
    // Ours first: it keeps the pixels it reads, where an upload first would let art made on demand go
    // and have it made a second time.
    if (TrySoft(renderer, sized ? sized : sprite.texture, area, b, m, col, flipX, flipY, sized != nullptr)) return;
    SDL_Texture* tex = texture->Upload(renderer);
    if (!tex) return;
    if (TryBlit(renderer, tex, area, b, m, col, flipX, flipY, sized != nullptr)) return;
    float tw = float(texture->width()), th = float(texture->height());
    float u0 = area.x / tw, u1 = (area.x + area.w) / tw;
    float v0 = area.y / th, v1 = (area.y + area.h) / th;  // v0 = top row
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    Vec2 corners[4] = {{b.x, b.y + b.h}, {b.x + b.w, b.y + b.h}, {b.x + b.w, b.y}, {b.x, b.y}};  // TL TR BR BL
    Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = m.Apply(corners[i]);
        v[i] = SDL_Vertex{{p.x, p.y}, col, {uvs[i].x, uvs[i].y}};
    }
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    gfx::Geometry(renderer, tex, v, 4, idx, 6);
}

void Painter::DrawTextureQuad(const std::shared_ptr<Texture>& texture, Rect uv, Vec2 center, Vec2 size, float rotationDeg,
                              Color tint, const Affine& model) const {
    if (!renderer || tint.a <= 0 || !texture) return;
    Affine m = worldToPixels * model * Affine::TRS(center, rotationDeg, {1, 1});
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    Vec2 corners[4] = {{-hx, hy}, {hx, hy}, {hx, -hy}, {-hx, -hy}};
    Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    SDL_Color col = ToSdl(tint);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = m.Apply(corners[i]);
        v[i] = SDL_Vertex{{p.x, p.y}, col, {uvs[i].x, uvs[i].y}};
    }
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    gfx::Geometry(renderer, texture, v, 4, idx, 6);
}

void Painter::DrawTriangles(const std::vector<Vec2>& points, const std::vector<Color>& colors, const Affine& model) const {
    if (!renderer || points.size() < 3) return;
    Affine m = worldToPixels * model;
    std::vector<SDL_Vertex> v(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        Vec2 p = m.Apply(points[i]);
        v[i] = SDL_Vertex{{p.x, p.y}, ToSdl(i < colors.size() ? colors[i] : Color::White()), {0, 0}};
    }
    gfx::Geometry(renderer, nullptr, v.data(), int(v.size() / 3 * 3), nullptr, 0);
}

void Painter::DrawLine(const std::vector<Vec2>& points, float startWidth, float endWidth, const Gradient& colors,
                       const Affine& model, bool loop) const {
    LineMesh mesh = BuildLineMesh(points, startWidth, endWidth, loop);
    std::vector<Color> c(mesh.along.size());
    for (size_t i = 0; i < c.size(); ++i) c[i] = colors.Evaluate(mesh.along[i]);
    DrawTriangles(mesh.positions, c, model);
}

void Painter::DrawParticles(const ParticleSim& sim, const Sprite* sheet, const Affine& simToWorld) const {
    if (sim.particles().empty()) return;
    static std::shared_ptr<Texture> soft;  // a round dot for systems without a sprite
    if (!sheet || !sheet->texture) {
        if (!soft) {
            soft = Texture::Create(32, 32);
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    float d = Vec2::Distance({float(x) + 0.5f, float(y) + 0.5f}, {16, 16}) / 16.f;
                    soft->SetPixel(x, y, Color32(255, 255, 255, uint8_t(std::clamp(1.f - d, 0.f, 1.f) * 255)));
                }
        }
    }
    const std::shared_ptr<Texture>& tex = sheet && sheet->texture ? sheet->texture : soft;
    float tw = float(tex->width()), th = float(tex->height());
    Rect base = sheet && sheet->texture ? Rect(sheet->rect.x / tw, sheet->rect.y / th, sheet->rect.w / tw, sheet->rect.h / th)
                                        : Rect(0, 0, 1, 1);
    bool sheetOn = sim.settings.textureSheetEnabled;
    int nx = sheetOn ? std::max(1, sim.settings.tilesX) : 1, ny = sheetOn ? std::max(1, sim.settings.tilesY) : 1;
    float aspect = base.h > 0 && sheet ? (base.w * tw / float(nx)) / (base.h * th / float(ny)) : 1.f;
    for (const Particle& p : sim.particles()) {
        int f = sim.FrameOf(p);
        Rect uv(base.x + base.w * float(f % nx) / float(nx), base.y + base.h * float(f / nx) / float(ny), base.w / float(nx), base.h / float(ny));
        float s = sim.SizeOf(p);
        DrawTextureQuad(tex, uv, p.position, {s * aspect, s}, -p.rotation, sim.ColorOf(p), simToWorld);
    }
}

Rect PixelBounds(const Sprite& sprite, const Affine& modelToPixels) {
    Rect b = sprite.localBounds();
    Vec2 c[4] = {{b.x, b.y}, {b.x + b.w, b.y}, {b.x + b.w, b.y + b.h}, {b.x, b.y + b.h}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 p : c) {
        Vec2 q = modelToPixels.Apply(p);
        x0 = std::min(x0, q.x); y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x); y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
