#pragma once
// Anything that draws itself. The render system draws every active, enabled drawable each frame,
// sorted by sorting layer, then order, then creation.
#include <optional>

#include "engine/core/Math.h"
#include "engine/object/Component.h"

namespace engine {

class RenderContext;

class Drawable : public Component {
public:
    Drawable();
    ~Drawable() override;
    int sortingLayer = 0;
    int sortingOrder = 0;
    virtual void Draw(RenderContext& ctx) = 0;
    /// Where it was drawn, in reference pixels, for hit tests and scripted taps; empty if unknown.
    virtual std::optional<Rect> ScreenRect() const { return std::nullopt; }
};

/// A flat rectangle in reference pixels (top-left origin); the simplest thing on screen.
class ColorRect : public Drawable {
public:
    Rect rect;
    Color color;
    void Draw(RenderContext& ctx) override;
    std::optional<Rect> ScreenRect() const override;
};

}  // namespace engine
