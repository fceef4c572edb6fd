#include "engine/render/Painter.h"

#include <SDL.h>

namespace engine {
namespace {
SDL_Color ToSdl(Color c) {
    Color32 q = Color32::From(c);
    return SDL_Color{q.r, q.g, q.b, q.a};
}
}  // namespace

void Painter::DrawSprite(const Sprite& sprite, const Affine& model, Color tint, bool flipX, bool flipY) const {
    if (!renderer || !sprite.texture || tint.a <= 0) return;
    SDL_Texture* tex = sprite.texture->Upload(renderer);
    if (!tex) return;
    Rect b = sprite.localBounds();
    float tw = float(sprite.texture->width()), th = float(sprite.texture->height());
    float u0 = sprite.rect.x / tw, u1 = (sprite.rect.x + sprite.rect.w) / tw;
    float v0 = sprite.rect.y / th, v1 = (sprite.rect.y + sprite.rect.h) / th;  // v0 = top row
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    Affine m = worldToPixels * model;
    Vec2 corners[4] = {{b.x, b.y + b.h}, {b.x + b.w, b.y + b.h}, {b.x + b.w, b.y}, {b.x, b.y}};  // TL TR BR BL
    Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    SDL_Color col = ToSdl(tint);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = m.Apply(corners[i]);
        v[i] = SDL_Vertex{{p.x, p.y}, col, {uvs[i].x, uvs[i].y}};
    }
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, tex, v, 4, idx, 6);
}

void Painter::DrawTextureQuad(Texture& texture, Rect uv, Vec2 center, Vec2 size, float rotationDeg, Color tint,
                              const Affine& model) const {
    if (!renderer || tint.a <= 0) return;
    SDL_Texture* tex = texture.Upload(renderer);
    if (!tex) return;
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
    SDL_RenderGeometry(renderer, tex, v, 4, idx, 6);
}

void Painter::DrawTriangles(const std::vector<Vec2>& points, const std::vector<Color>& colors, const Affine& model) const {
    if (!renderer || points.size() < 3) return;
    Affine m = worldToPixels * model;
    std::vector<SDL_Vertex> v(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        Vec2 p = m.Apply(points[i]);
        v[i] = SDL_Vertex{{p.x, p.y}, ToSdl(i < colors.size() ? colors[i] : Color::White()), {0, 0}};
    }
    SDL_RenderGeometry(renderer, nullptr, v.data(), int(v.size() / 3 * 3), nullptr, 0);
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
