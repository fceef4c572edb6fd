#pragma once
// Backgrounds that fit the screen instead of leaving bars: sprites scaled to the screen's world size
// (through the main camera, once it is fitted), and UI pictures that cover their canvas.
#include <string>

#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Sprite.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

/// The sprite spans the screen's width exactly, keeping its authored proportions.
class FitWidth : public engine::Behaviour {
public:
    /// On start rather than on creation, so that the camera's own fitting has run.
    void Start() override;
};

/// The sprite is stretched to the screen's width only.
class CoverHorizontal : public engine::Behaviour {
public:
    void Start() override;
};

/// The sprite covers the whole screen, cropping the longer side.
class Background : public engine::Behaviour {
public:
    void Start() override;
};

namespace fitting {
/// The screen's world size through the main camera (or the default view): (width, height).
engine::Vec2 ScreenWorldSize();
/// A sprite of `art` (drawn at `artSize` on the reference screen) cut to fill `cell` without
/// stretching: scaled up until both sides are covered, the overflow cropped evenly.
engine::SpritePtr CoverSprite(const std::string& art, engine::Vec2 artSize, engine::Vec2 cell);
/// The size of the canvas that holds this image, in canvas units (1334 x 750 at 16:9).
engine::Vec2 CanvasSize(const engine::Image& image);
engine::Vec2 CanvasSize(const engine::Canvas& canvas);
/// Sizes a full-screen UI picture to its canvas and covers it with the art, uncut at 16:9.
void CoverCanvas(engine::Image& image, const std::string& art, engine::Vec2 artSize = {1334, 750});
}  // namespace fitting
