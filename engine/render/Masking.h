#pragma once
// Sprite masks without a stencil buffer (the software renderer has none): the masked group and the
// masks are drawn into a scratch target the size of the affected area, the group's alpha is multiplied
// by the mask coverage on the CPU, and the result is drawn back. Same picture on both backends.
#include <functional>

#include "engine/render/MaskInteraction.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

struct SDL_Rect;

namespace engine {

/// Draws `drawGroup` into the current target of `renderer`, limited to `area` (target pixels), seen only
/// inside (or outside) what `drawMasks` covers with alpha above `alphaCutoff` (0..1).
void DrawMasked(SDL_Renderer* renderer, const Affine& worldToPixels, Rect area, bool inside, float alphaCutoff,
                const std::function<void(const Painter&)>& drawMasks,
                const std::function<void(const Painter&)>& drawGroup);

/// The picture DrawMasked would draw, kept instead of drawn: `out` becomes its straight-alpha pixels and
/// `box` the target pixels they cover. False (nothing changed) when there is nothing to draw.
bool MaskedPicture(SDL_Renderer* renderer, const Affine& worldToPixels, Rect area, bool inside, float alphaCutoff,
                   const std::function<void(const Painter&)>& drawMasks,
                   const std::function<void(const Painter&)>& drawGroup, Texture& out, SDL_Rect& box);

/// Frees the scratch textures made for a renderer about to be destroyed.
void ForgetMaskScratch(SDL_Renderer* renderer);
/// Frees every scratch (a scene change: it is as large as the largest masked area ever drawn, and
/// the next screen may have none).
void ReleaseMaskScratch();

}  // namespace engine
