#pragma once
// The animation sections of the developer gallery: pets on their skeletons in the world (a loop, a
// queue, an animator bounce from data/anim/) and on a UI canvas (the egg opening, and a photographed
// pet's picture standing in for its figure).
#include "shell/gallery/Gallery.h"

namespace gallery {

/// Three world figures in a row under parent, about 3.2 x 1.6 units, feet 1.1 below its origin.
void BuildAnimSection(engine::Transform* parent);
/// Two UI figures on a canvas of their own over a cell's screen rectangle.
void BuildUiSkeletonSection(const GalleryCell& cell);
/// Adds both to the gallery (call before the gallery scene is built).
void AddAnimGallerySections();

}  // namespace gallery
