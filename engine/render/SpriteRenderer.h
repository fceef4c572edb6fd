#pragma once
// Draws a sprite at its object's transform, tinted, mirrored, sorted by layer and order, optionally
// seen only inside or outside the sprite masks that affect it.
#include <memory>
#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/Masking.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Drawable {
public:
    SpritePtr sprite;
    /// Tint and alpha.
    Color color = Color::White();
    bool flipX = false, flipY = false;
    MaskInteraction maskInteraction = MaskInteraction::None;

    DrawSpace space() const override { return DrawSpace::World; }
    void Draw(RenderContext& ctx) override;
    std::optional<Rect> WorldBounds() const override;
    /// World-space box (x, y bottom left) of the drawn sprite; empty at the object's position without one.
    Rect bounds() const;

private:
    // The last masked picture drawn on a recorded software screen, and what it was drawn from: an
    // unchanged one is copied again instead of being masked anew.
    std::string maskedKey_;
    std::shared_ptr<Texture> masked_;
    struct { int x = 0, y = 0, w = 0, h = 0; } maskedBox_;  ///< target pixels it covers
};

}  // namespace engine
