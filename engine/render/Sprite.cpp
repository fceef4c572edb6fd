#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
    // The size is read here because the next line moves the texture away.
    Rect r(0, 0, texture ? float(texture->width()) : 1.f, texture ? float(texture->height()) : 1.f);
    return Create(std::move(texture), r, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    // Zero, negative and NaN scales fall back to 100, so a fresh sprite's size() does not divide
    // by zero.
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.f;
    return s;
}

Rect Sprite::localBounds() const {
    Vec2 sz = size();
    // A 200x100 rect at 100 pixels per unit with a centred pivot gives (-1, -0.5, 2, 1).
    return {-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y};
}

std::shared_ptr<Texture> Sprite::GetSubtexture() const {
    int w = std::max(1, int(rect.w)), h = std::max(1, int(rect.h));
    auto out = Texture::Create(w, h);
    if (texture) out->SetPixels(0, 0, w, h, texture->GetPixels(int(rect.x), int(rect.y), w, h));
    out->Apply();
    return out;
}

Color32 Sprite::GetPixel(int x, int y) const {
    if (!texture) return Color32(0, 0, 0, 0);
    // Clamped to the sprite's own area, so neighbours on a shared texture are not read.
    x = std::clamp(x, 0, std::max(0, int(rect.w) - 1));
    y = std::clamp(y, 0, std::max(0, int(rect.h) - 1));
    return texture->GetPixel(int(rect.x) + x, int(rect.y) + y);
}

std::shared_ptr<Texture> MakePlaceholderTexture(int widthPx, int heightPx) {
    int w = std::clamp(widthPx > 0 ? widthPx : 64, 1, 4096);
    // A missing height follows the width: (200, 0) gives 200x200 with 25-pixel cells, (0, 0) gives
    // 64x64 with cells of 8.
    int h = std::clamp(heightPx > 0 ? heightPx : w, 1, 4096);
    auto t = Texture::Create(w, h);
    int cell = std::max(4, std::min(w, h) / 8);
    const Color32 magenta(255, 0, 255, 255), white(255, 255, 255, 255);
    auto& px = t->mutablePixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[size_t(y) * w + x] = ((x / cell + y / cell) % 2) ? white : magenta;
    t->SetFilterMode(FilterMode::Point);
    t->Apply();
    return t;
}

}  // namespace engine
