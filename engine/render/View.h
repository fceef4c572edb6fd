#pragma once
// What a camera sees, as plain numbers: an orthographic window onto the world (y up) mapped onto a
// target of width x height pixels. Screen points have their origin at the bottom left (as the input
// module reports mousePosition); target pixels at the top left (as SDL draws).
#include "engine/core/Math.h"

namespace engine {

struct View {
    Vec2 position{0, 0};          ///< world point at the centre of the target
    float orthographicSize = 3.75f;  ///< half the visible height in world units
    int width = 1334, height = 750;  ///< target size in pixels

    float aspect() const { return height > 0 ? float(width) / float(height) : 1.f; }
    /// Target pixels per world unit (100 for the main camera on the reference screen).
    float pixelsPerUnit() const { return orthographicSize > 0 ? float(height) / (2.f * orthographicSize) : 1.f; }
    /// World -> target pixels (top-left origin, y down).
    Affine WorldToPixels() const {
        float k = pixelsPerUnit();
        return Affine{k, 0, 0, -k, float(width) * 0.5f - position.x * k, float(height) * 0.5f + position.y * k};
    }
    Vec2 WorldToScreen(Vec2 world) const {
        float k = pixelsPerUnit();
        return {(world.x - position.x) * k + float(width) * 0.5f, (world.y - position.y) * k + float(height) * 0.5f};
    }
    Vec2 ScreenToWorld(Vec2 screen) const {
        float k = pixelsPerUnit();
        return {(screen.x - float(width) * 0.5f) / k + position.x, (screen.y - float(height) * 0.5f) / k + position.y};
    }
    /// Screen point -> viewport point (0..1 on both axes, bottom left origin).
    Vec2 ScreenToViewport(Vec2 screen) const {
        return {width > 0 ? screen.x / float(width) : 0.f, height > 0 ? screen.y / float(height) : 0.f};
    }
    /// The visible world rectangle (x, y = bottom left).
    Rect WorldBounds() const {
        float hh = orthographicSize, hw = orthographicSize * aspect();
        return {position.x - hw, position.y - hh, 2 * hw, 2 * hh};
    }
};

}  // namespace engine
