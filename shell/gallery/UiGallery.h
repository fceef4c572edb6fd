#pragma once
// The UI section of the developer gallery: filled images of every kind, buttons in their three looks,
// labels in the game's scripts, rich text, best fit, a grid, a horizontal scroll view, a raw image
// and a picture to drag. Not shown to children.
namespace engine {
class Canvas;
class Transform;
}  // namespace engine

namespace gallery {

/// The whole page: builds it on a canvas of its own under `parent` (a root when null), returns the canvas.
engine::Canvas* BuildUiGallery(engine::Transform* parent = nullptr);

/// Adds the compact UI section (fills, buttons, three scripts, rich text, a scroll view) to the
/// "Gallery" scene's grid. Call before the scene is built.
void AddUiGallerySection();

}  // namespace gallery
