#pragma once
// The canvas's primitives on uploaded textures, for the engine's own graphics (engine sources only:
// they need SDL's header). Positions are world units of the UI (screen pixels, y up).
#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A textured polygon: positions in world units, uv in 0..1 (top-left origin); triangles by index
/// (or consecutive triples when indices are empty). A null texture draws flat colour.
void DrawTriangles(const UiDrawContext& dc, SDL_Texture* texture, const std::vector<Vec2>& world,
                   const std::vector<Vec2>& uv, const std::vector<int>& indices, Color color);
/// A texture area (uv, top-left origin) stretched over a local rectangle under `model`.
void DrawQuad(const UiDrawContext& dc, SDL_Texture* texture, const Affine& model, Rect local, Rect uv, Color color);

}  // namespace engine
