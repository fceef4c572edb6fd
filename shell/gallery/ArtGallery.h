#pragma once
// Developer scenes for reviewing the art in data/art/ on the engine itself, at the sizes the game
// draws it:
//   "ArtKit"    every UI sprite (ui/, ui/hub/, minigames/) at its real size, then the rig parts, in
//               pages; Right / Left or a tap turn the page.
//   "ArtPets"   the pets, the host, the puppy and the egg, each cycling through its animations with the
//               current one's name under it.
//   "ArtWorlds" the hub worlds, the lobby and the splash panels as named thumbnails.
//   "ArtCards"  every card in one grid.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gallery {

/// One sprite of the kit: its resource path ("art/ui/star.svg"), label and size on the 1334 x 750 screen.
struct KitSprite {
    std::string path;
    std::string label;
    engine::Vec2 size;
};

/// A kit sprite's place on its page: centre in reference pixels (top-left origin).
struct KitPlacement {
    KitSprite sprite;
    engine::Vec2 centre;
};

/// Rows of sprites, left to right, a new row when one is full and a new page when the rows are; a
/// sprite too big for a page's free area gets a page of its own, centred on the screen.
std::vector<std::vector<KitPlacement>> LayoutKitPages(const std::vector<KitSprite>& sprites);

/// Every SVG of the kit's folders in page order, with its size read from the file.
std::vector<KitSprite> KitSprites();

/// The animations a figure is shown playing: the game's known names in their usual order (those the
/// rig has), then any others the rig has.
std::vector<std::string> ShowcaseAnimations(const std::string& skeletonPath);

/// Registers "ArtKit", "ArtPets", "ArtWorlds" and "ArtCards".
void RegisterArtGalleries();

}  // namespace gallery
