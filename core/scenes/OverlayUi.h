#pragma once
// What the overlays (curtain, fade, drop-down) change on screen, in one place: an image's fill,
// colour, sprite and enabled flag, a rectangle's anchored position, a label's text. The behaviours
// and their tests go through these calls, so the overlays do not depend on how the UI toolkit spells
// each of them.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
}

namespace overlayui {

/// An image that fills horizontally from one side.
float FillAmount(const engine::GameObject* image);
void SetFillAmount(engine::GameObject* image, float amount);
/// True once the fill grows from the right-hand side.
bool FillFromRight(const engine::GameObject* image);
/// Swaps the side the fill grows from.
void ReverseFill(engine::GameObject* image);

engine::Color GetColor(const engine::GameObject* graphic);
void SetColor(engine::GameObject* graphic, engine::Color color);
bool ImageEnabled(const engine::GameObject* image);
void SetImageEnabled(engine::GameObject* image, bool on);
engine::SpritePtr GetSprite(const engine::GameObject* image);
void SetSprite(engine::GameObject* image, engine::SpritePtr sprite);

/// Position of the rectangle's pivot relative to its anchor, in reference pixels (y up).
engine::Vec2 AnchoredPosition(const engine::GameObject* rect);
void SetAnchoredPosition(engine::GameObject* rect, engine::Vec2 position);

/// Draws this overlay's canvas above lower layers (the curtain above the flash above the drop-down).
void SetLayer(engine::GameObject* root, int layer);

std::string GetText(const engine::GameObject* label);
void SetText(engine::GameObject* label, const std::string& text);

}  // namespace overlayui
