#pragma once
// Paint that goes on where a tool touches: a paint layer is a sprite seen only inside its own dabs
// (sprite masks that are children of the layer), and each new colour starts a new layer one sorting
// step above the last. Hairdressing paints wigs this way, the manicure paints nails.
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Transform;
class SpriteRenderer;
}  // namespace engine

namespace paint {

/// A new dab is due when the point lies more than `gap` from the last dab in x or in y (or there is
/// no dab yet).
bool FarEnough(const std::optional<engine::Vec2>& last, engine::Vec2 point, float gap);

/// Puts a dab of `dab` at a world point on `layer`; it masks that layer's renderer and nothing else,
/// so layers of different colours never show through each other's dabs.
engine::GameObject* AddDab(engine::GameObject& layer, engine::Vec2 world, const engine::SpritePtr& dab);

/// The dabs on a layer (children with a sprite mask that are not on their way out).
int DabCount(const engine::GameObject& layer);
/// Destroys a layer's dabs.
void RemoveDabs(engine::GameObject& layer);

/// Children not on their way out: a destroyed child stays listed until the end of the frame.
int LiveChildCount(const engine::Transform& holder);
/// The live child at a live position (0 the first); null outside.
engine::Transform* LiveChild(const engine::Transform& holder, int index);
/// The last live child; null for none.
engine::Transform* TopLayer(const engine::Transform& holder);

/// Makes a renderer a paint layer: visible inside its own dabs only.
void MakeMasked(engine::SpriteRenderer& renderer);

}  // namespace paint
