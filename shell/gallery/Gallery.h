#pragma once
// The developer scene "Gallery": every engine feature on one screen, one small section per feature,
// laid out in a grid of cells. Areas add their own section with AddGallerySection before the scene
// is built; the grid makes room.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/object/Transform.h"

namespace gallery {

/// Where a section builds: objects go under root, whose origin is the cell's centre in world units.
struct GalleryCell {
    engine::Transform* root = nullptr;
    engine::Vec2 size;        ///< world units
    engine::Rect screenRect;  ///< the same cell in reference pixels (top-left origin), for canvases
    int index = 0;            ///< the cell's number, shown as dots on its tab
};

using GallerySection = std::function<void(const GalleryCell&)>;

/// Appends a section (built in the order added, after the renderer's own).
void AddGallerySection(std::string name, GallerySection build);
/// Registers the scene "Gallery".
void RegisterGallery();

}  // namespace gallery
