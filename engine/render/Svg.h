#pragma once
// Vector art rasterised by the platform's SVG renderer (SvgDocument.h) at the size it is drawn, cached
// per file and size.
// Its textures know their source, so that drawings larger than them are rasterised again (ArtSizes.h).
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine::svg {

struct Result {
    std::shared_ptr<Texture> texture;  ///< empty on failure
    std::string error;                 ///< why, when texture is empty
};

/// Rasterises SVG text at widthPx x heightPx. A size of 0 takes it from the art's own size; when only
/// one is 0 the other follows the art's aspect ratio. The drawing keeps its aspect ratio, centred.
Result RasterizeMemory(const std::string& svgText, int widthPx, int heightPx);
/// The same for a file, cached by (path, size) while a caller holds the texture; a failure is not
/// cached. The file is read and sized at once (errors are returned), its pixels made when first used.
Result RasterizeFile(const std::string& path, int widthPx, int heightPx);
/// The size the art asks for (from width/height or its viewBox); {0,0} when unknown or broken.
Vec2 IntrinsicSize(const std::string& path);
/// Forgets the rasterisations nothing else holds.
void DropUnused();
void ClearCache();

}  // namespace engine::svg
