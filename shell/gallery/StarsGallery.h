#pragma once
// The gallery's section for the stars: buttons that collect and pay through the root's flying stars,
// the star-amount row, and a spinning star to tap.
namespace gallery {

/// Adds the "Stars" section (call before the gallery scene is built).
void AddStarsSection();

}  // namespace gallery
