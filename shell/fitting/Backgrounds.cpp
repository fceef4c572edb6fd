/*
 * Works out scales and crops that make artwork fill the visible area at whatever shape the screen
 * has. The three behaviours each run once at start, dividing the camera's world size by the
 * sprite's own size to get a local scale, so a scaled parent would throw the fit off. UI pictures
 * take the other path: canvas size first, then a sprite cropped to that same size.
 */
#include "shell/fitting/Backgrounds.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Device.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
/// The sprite's size in world units at scale 1, or nothing when there is no sprite to fit.
bool SpriteSize(engine::Behaviour& b, engine::Vec2& size) {
    auto* r = b.gameObject().GetComponent<engine::SpriteRenderer>();
    if (!r || !r->sprite) return false;
    size = r->sprite->size();
    // Callers divide by these sides, so an empty sprite is refused and its object keeps the
    // authored scale.
    return size.x > 0 && size.y > 0;
}
}  // namespace

namespace fitting {

engine::Vec2 ScreenWorldSize() {
    const float w = float(std::max(1, engine::Device::ScreenWidth()));
    const float h = float(std::max(1, engine::Device::ScreenHeight()));
    engine::Camera* cam = engine::Camera::main();
    // Orthographic size is half the view's height: 3.75 on a 1334 x 750 screen gives 13.34 by 7.5
    // units.
    const float ortho = cam ? cam->orthographicSize : 3.75f;
    return {2.f * ortho * w / h, 2.f * ortho};
}

engine::SpritePtr CoverSprite(const std::string& art, engine::Vec2 artSize, engine::Vec2 cell) {
    if (artSize.x <= 0 || artSize.y <= 0 || cell.x <= 0 || cell.y <= 0) return engine::Sprites::Load(art);
    const float k = std::max(cell.x / artSize.x, cell.y / artSize.y);
    // Rounding up keeps the raster from falling short of the cell, which would push the crop
    // outside the texture.
    const int w = std::max(1, int(std::ceil(artSize.x * k))), h = std::max(1, int(std::ceil(artSize.y * k)));
    engine::SpritePtr full = engine::Sprites::Load(art, w, h);
    if (!full || full->placeholder || !full->texture) return full;
    // Uncut when the cell has the art's own shape (the reference screen).
    if (std::fabs(float(w) - cell.x) < 1.f && std::fabs(float(h) - cell.y) < 1.f) return full;
    // For 1334 x 750 art in a 1000 x 750 cell, k is 1 and 167 pixels go from each side.
    engine::Rect rect{(float(w) - cell.x) * 0.5f, (float(h) - cell.y) * 0.5f, cell.x, cell.y};
    return engine::Sprite::Create(full->texture, rect, full->pivot, full->pixelsPerUnit);
}

engine::Vec2 CanvasSize(const engine::Image& image) {
    engine::Canvas* c = image.canvas();
    return c ? CanvasSize(*c) : engine::Vec2{1334, 750};
}

engine::Vec2 CanvasSize(const engine::Canvas& c) {
    const float s = c.scaleFactor();
    if (s <= 0) return {1334, 750};
    return {float(engine::Device::ScreenWidth()) / s, float(engine::Device::ScreenHeight()) / s};
}

void CoverCanvas(engine::Image& image, const std::string& art, engine::Vec2 artSize) {
    engine::Vec2 size = CanvasSize(image);
    engine::RectTransform::Of(image.gameObject())->SetSizeDelta(size);
    image.sprite = CoverSprite(art, artSize, size);
}

}  // namespace fitting

void FitWidth::Start() {
    engine::Vec2 size;
    if (!SpriteSize(*this, size)) return;
    engine::Vec3 authored = transform().localScale();
    // Only the authored ratios survive: scale (2, 3, 1) with k = 4 becomes (4, 6, 2).
    const float yx = authored.x != 0 ? authored.y / authored.x : 1.f;
    const float zx = authored.x != 0 ? authored.z / authored.x : 1.f;
    const float k = fitting::ScreenWorldSize().x / size.x;
    transform().SetLocalScale({k, k * yx, k * zx});
}

void CoverHorizontal::Start() {
    engine::Vec2 size;
    if (!SpriteSize(*this, size)) return;
    transform().SetLocalScale({fitting::ScreenWorldSize().x / size.x, 1, 1});
}

void Background::Start() {
    engine::Vec2 size;
    if (!SpriteSize(*this, size)) return;
    engine::Vec2 screen = fitting::ScreenWorldSize();
    // The larger ratio wins; the smaller would leave bars along the other axis.
    const float k = std::max(screen.y / size.y, screen.x / size.x);
    transform().SetLocalScale({k, k, 1});
}
