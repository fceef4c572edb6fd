#pragma once
// The UI section of the developer gallery: filled images of every kind, buttons in their three looks,
// labels in the game's scripts, rich text, best fit, a grid, a horizontal scroll view, a raw image
// and a picture to drag. Not shown to children.
namespace engine {
class Canvas;
class Transform;
}  // namespace engine

namespace gallery {

/// Builds the section on a canvas of its own under `parent` (a root when null) and returns the canvas.
engine::Canvas* BuildUiGallery(engine::Transform* parent = nullptr);

}  // namespace gallery
