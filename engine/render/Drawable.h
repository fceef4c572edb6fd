#pragma once
// Anything that draws itself. World drawables (sprites, lines, particles) are drawn through each
// camera, sorted by sorting layer, order, depth and creation; screen drawables (canvases, flat
// rectangles) are drawn after them, on top, in reference pixels, sorted by layer, order and creation.
#include <optional>

#include "engine/core/Math.h"
#include "engine/object/Component.h"

namespace engine {

class RenderContext;

enum class DrawSpace {
    Screen,  ///< reference pixels, top-left origin, over the world
    World,   ///< world units, y up; ctx.painter() maps them onto the camera's target
};

class Drawable : public Component {
public:
    Drawable();
    ~Drawable() override;
    int sortingLayer = 0;
    int sortingOrder = 0;
    virtual DrawSpace space() const { return DrawSpace::Screen; }
    virtual void Draw(RenderContext& ctx) = 0;
    /// Where it is on screen, in reference pixels, for hit tests and scripted taps; empty if unknown.
    /// World drawables answer through the main camera from their WorldBounds.
    virtual std::optional<Rect> ScreenRect() const;
    /// World drawables: the area they cover in world units (x, y the bottom left); empty if unknown.
    /// Cameras skip drawables whose bounds lie outside their view.
    virtual std::optional<Rect> WorldBounds() const { return std::nullopt; }
};

/// A flat rectangle in reference pixels (top-left origin); the simplest thing on screen.
class ColorRect : public Drawable {
public:
    Rect rect;
    Color color;
    void Draw(RenderContext& ctx) override;
    std::optional<Rect> ScreenRect() const override;
};

/// The axis-aligned box around a rectangle under a matrix.
Rect TransformRect(const Affine& m, const Rect& r);

}  // namespace engine
