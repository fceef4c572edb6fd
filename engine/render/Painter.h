#pragma once
// The drawing primitives every renderer component goes through, on any SDL_Renderer (accelerated in
// the window, software offscreen), so both backends run the same code. Positions arrive in world
// units and are mapped by the target's world-to-pixels matrix.
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/ParticleSim.h"
#include "engine/render/Sprite.h"

struct SDL_Renderer;

namespace engine {

struct Painter {
    SDL_Renderer* renderer = nullptr;  ///< the backend's, opaque outside the engine's sources
    Affine worldToPixels;  ///< world -> target pixels of the current target

    /// A sprite under `model` (its object's world matrix), tinted, optionally mirrored.
    void DrawSprite(const Sprite& sprite, const Affine& model, Color tint, bool flipX = false, bool flipY = false) const;
    /// A sub-rectangle of a texture (uv in 0..1, top-left origin) as a quad of `size` world units centred
    /// at the model's origin, rotated by `rotationDeg`.
    void DrawTextureQuad(Texture& texture, Rect uv, Vec2 center, Vec2 size, float rotationDeg, Color tint,
                         const Affine& model) const;
    /// Untextured triangles (3 points each) in world units under `model`, one colour per vertex.
    void DrawTriangles(const std::vector<Vec2>& points, const std::vector<Color>& colors, const Affine& model) const;
    /// A thick polyline (widths in world units) coloured along its length, under `model`.
    void DrawLine(const std::vector<Vec2>& points, float startWidth, float endWidth, const Gradient& colors,
                  const Affine& model, bool loop = false) const;
    /// Every live particle as a quad of the sheet's frame (the sprite's texture split in tilesX x tilesY);
    /// a missing sprite draws soft-edged squares. `simToWorld` places the simulation space.
    void DrawParticles(const ParticleSim& sim, const Sprite* sheet, const Affine& simToWorld) const;
};

/// World-space bounding box of a sprite under a matrix, as target pixels (x, y top left).
Rect PixelBounds(const Sprite& sprite, const Affine& modelToPixels);

}  // namespace engine
