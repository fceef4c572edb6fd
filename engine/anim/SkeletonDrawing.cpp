/*
 * Draws a posed skeleton as one picture per visible slot, rasterising each attachment close to the
 * size it has on screen. The figure's scale in output pixels times the bone's scale picks a size
 * step, and the image cache reloads a picture only when that step changes. Drawing and
 * step-by-step preparation compute the same scale, so parts prepared under the same transform and
 * pose are found ready when drawn. The remaining helpers fit a figure into a box and bound a
 * transformed rectangle.
 */
#include "engine/anim/SkeletonDrawing.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Size steps of a quarter octave (about 19 %); pictures are drawn at or below their rasterised size.
constexpr float kStepsPerOctave = 4.f;
constexpr int kMaxRasterSide = 2048;

// Rounds up, so k = 1.1 gives step 1 (about 1.19). The floor keeps the logarithm finite at zero
// scale, and the small subtraction stops rounding noise from lifting an exact step to the next.
int StepOf(float k) { return int(std::ceil(std::log2(std::max(k, 1e-3f)) * kStepsPerOctave - 1e-4f)); }

/// Target pixels per skeleton pixel for the whole figure.
float FigureScale(const Painter& painter, const Affine& skeletonToWorld) {
    const Affine toPixels = painter.worldToPixels * skeletonToWorld;
    // Output pixels, so that a window larger than the screen's logical size gets parts rasterised for it.
    float rsx = 1, rsy = 1;
    if (painter.renderer) SDL_RenderGetScale(painter.renderer, &rsx, &rsy);
    // The root of the determinant is the geometric mean scale: stretching 4 by 1 counts as 2,
    // while rotation and mirroring change nothing.
    return std::sqrt(std::fabs(toPixels.a * toPixels.d - toPixels.b * toPixels.c) * rsx * rsy);
}

float BoneScale(const Bone& bone) {
    return std::sqrt(std::fabs(bone.world.a * bone.world.d - bone.world.b * bone.world.c));
}

}  // namespace

bool SkeletonImages::Has(int index, float k) const {
    return index < int(entries_.size()) && entries_[size_t(index)].sprite && entries_[size_t(index)].step == StepOf(k);
}

// Keeps one picture per attachment index; asking for another step replaces it.
const Sprite& SkeletonImages::Get(int index, const AttachmentData& a, float k) {
    if (int(entries_.size()) <= index) entries_.resize(index + 1);
    int step = StepOf(k);
    Entry& e = entries_[index];
    if (!e.sprite || e.step != step) {
        float scale = std::exp2(float(step) / float(kStepsPerOctave));
        int w = std::clamp(int(std::ceil(a.width * scale)), 2, kMaxRasterSide);
        int h = std::clamp(int(std::ceil(a.height * scale)), 2, kMaxRasterSide);
        e.sprite = Sprites::Load(a.image, w, h, SpriteOptions{a.pivot, 1.f});
        e.step = step;
    }
    return *e.sprite;
}

void DrawSkeleton(const Painter& painter, const Skeleton& skeleton, const Affine& skeletonToWorld, Color tint,
                  SkeletonImages& images) {
    if (tint.a <= 0) return;
    const float k = FigureScale(painter, skeletonToWorld);
    if (k <= 0) return;
    const auto& atts = skeleton.data().attachments;
    for (const Slot& slot : skeleton.slots()) {
        const AttachmentData* a = slot.attachment;
        if (!a) continue;
        Color c = tint * slot.color;
        if (c.a <= 0) continue;
        // The index below relies on the slot's attachment pointing into this skeleton data's own
        // vector.
        const Bone& bone = skeleton.bones()[slot.data->bone];
        // Bone scale changes the drawn size too; the picture follows it in steps.
        const Sprite& sprite = images.Get(int(a - atts.data()), *a, k * BoneScale(bone));
        // Applied right to left: the raster is shrunk back to the attachment's natural size, then
        // placed on the bone, then in the world.
        Affine m = skeletonToWorld * bone.world * Affine::TRS({a->x, a->y}, a->rotation, {1, 1}) *
                   Affine::TRS({0, 0}, 0, {a->width / sprite.rect.w, a->height / sprite.rect.h});
        painter.DrawSprite(sprite, m, c);
    }
}

// Handles at most one unready part per call; repeat until it returns false.
bool PrepareNextPart(const Painter& painter, const Skeleton& skeleton, const Affine& skeletonToWorld,
                     SkeletonImages& images) {
    const float k = FigureScale(painter, skeletonToWorld);
    if (k <= 0) return false;
    const auto& atts = skeleton.data().attachments;
    for (const Slot& slot : skeleton.slots()) {
        const AttachmentData* a = slot.attachment;
        if (!a || slot.color.a <= 0) continue;
        const int index = int(a - atts.data());
        const float ka = k * BoneScale(skeleton.bones()[slot.data->bone]);
        // Must be asked before Get, which fills the entry.
        const bool had = images.Has(index, ka);
        const Sprite& sprite = images.Get(index, *a, ka);
        if (painter.renderer && sprite.texture && !sprite.texture->uploadedTo(painter.renderer)) {
            sprite.texture->Upload(painter.renderer);
            return true;
        }
        if (!had) return true;
    }
    return false;
}

Rect FigureBox(const SkeletonData& data) { return {-data.width / 2, 0, data.width, data.height}; }

Affine FitFigure(const SkeletonData& data, const Rect& box) {
    if (data.width <= 0 || data.height <= 0) return Affine::TRS({box.x + box.w / 2, box.y}, 0, {1, 1});
    // The smaller ratio wins: a 200 x 400 figure in a 300 x 300 box gets 0.75, standing bottom
    // centre.
    float s = std::min(box.w / data.width, box.h / data.height);
    return Affine::TRS({box.x + box.w / 2, box.y}, 0, {s, s});
}

Rect BoundsUnder(const Affine& m, const Rect& r) {
    // Under rotation any corner can be the extreme one, so all four are mapped.
    Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
