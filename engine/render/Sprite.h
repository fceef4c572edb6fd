#pragma once
// A sprite: a rectangle of a texture, a pivot and a scale (pixels per world unit).
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::shared_ptr<Texture> texture;
    /// The sprite's area of its texture, in pixels (origin top left, like the texture).
    Rect rect;
    /// Normalised pivot inside the rect, y up: (0, 0) bottom left, (0.5, 0.5) centre.
    Vec2 pivot{0.5f, 0.5f};
    /// Texture pixels per world unit; the game's convention is 100.
    float pixelsPerUnit = 100.f;
    std::string name;
    /// True for the checker that stands in for missing or broken art.
    bool placeholder = false;

    /// A sprite covering the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.f);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                          float pixelsPerUnit = 100.f);

    /// Size in world units.
    Vec2 size() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
    /// Local-space bounds (world units, y up) relative to the pivot: x, y = bottom-left corner.
    Rect localBounds() const;

    /// A new texture of the sprite's rect size (truncated to integers) holding the pixels of that
    /// area of its texture (rect truncated to integers), applied.
    std::shared_ptr<Texture> GetSubtexture() const;
    /// The pixel at (x, y) of the sprite's area (origin top left of the rect).
    Color32 GetPixel(int x, int y) const;
};

using SpritePtr = std::shared_ptr<Sprite>;

/// A magenta-and-white checker: what missing or broken art draws as, so that it is seen, not hidden.
std::shared_ptr<Texture> MakePlaceholderTexture(int widthPx, int heightPx);

}  // namespace engine
