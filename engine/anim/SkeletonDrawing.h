#pragma once
// Drawing a posed skeleton, shared by the world component (SkeletonAnimation) and the UI one
// (SkeletonGraphic): slots back to front, each attachment's SVG rasterised at about the size it is
// drawn (in steps, so that a figure scaled a little does not rasterise again every frame).
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace engine {

/// The rasterised attachments of one skeleton, per size step.
class SkeletonImages {
public:
    /// The attachment's picture for a figure drawn at `pixelsPerSkeletonPixel` target pixels per pixel
    /// of its natural size. Missing art gives the engine's placeholder (and its one log line).
    const Sprite& Get(int attachmentIndex, const AttachmentData& a, float pixelsPerSkeletonPixel);
    /// Whether Get would answer without making a picture.
    bool Has(int attachmentIndex, float pixelsPerSkeletonPixel) const;

private:
    struct Entry { int step = 0; SpritePtr sprite; };
    std::vector<Entry> entries_;
};

/// Draws the skeleton as posed; skeletonToWorld maps skeleton space (reference pixels at natural size,
/// y up, root at the origin) into the painter's world.
void DrawSkeleton(const Painter& painter, const Skeleton& skeleton, const Affine& skeletonToWorld, Color tint,
                  SkeletonImages& images);

/// Makes ahead, as DrawSkeleton with the same arguments would, the picture of one shown part that is
/// not made yet (rasterised and uploaded): a screen can spread a figure's first draw over frames.
/// False once every shown part is ready.
bool PrepareNextPart(const Painter& painter, const Skeleton& skeleton, const Affine& skeletonToWorld,
                     SkeletonImages& images);

/// The figure's box in skeleton space (x, y = bottom left): width x height with the root at the middle of
/// its bottom edge.
Rect FigureBox(const SkeletonData& data);

/// Skeleton space -> a box (y up, x, y = bottom left) that the figure fits into whole, feet at the middle
/// of the box's bottom edge.
Affine FitFigure(const SkeletonData& data, const Rect& box);

/// The axis-aligned bounds of a rectangle under a matrix.
Rect BoundsUnder(const Affine& m, const Rect& r);

}  // namespace engine
