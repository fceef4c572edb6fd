/*
 * Plays a skeletal animation inside a UI rectangle, or shows a still picture in its place. The
 * player loads on first need, whether through waking or an accessor; Update then advances it and
 * DrawUI poses and draws the skeleton. PrepareNextPart goes through the same pose, matrix and
 * image store ahead of time, so that DrawUI finds its parts ready.
 */
#include "engine/anim/SkeletonGraphic.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDraw.h"

namespace engine {

SkeletonGraphic::SkeletonGraphic(std::string path, std::string initial, bool loop)
    : dataPath(std::move(path)), initialAnimation(std::move(initial)), initialLoop(loop) {}

void SkeletonGraphic::Awake() {
    Graphic::Awake();
    Initialize();
}

void SkeletonGraphic::Initialize() {
    // Once the player has loaded, a changed dataPath has no effect here.
    if (!player_.loaded()) player_.Load(dataPath, initialAnimation, initialLoop);
}

bool SkeletonGraphic::valid() {
    Initialize();
    return player_.valid();
}

AnimationState& SkeletonGraphic::state() {
    Initialize();
    return player_.state();
}

Skeleton& SkeletonGraphic::skeleton() {
    Initialize();
    return player_.skeleton();
}

std::string SkeletonGraphic::animationName() {
    auto e = state().GetCurrent(0);
    return e ? e->animationName() : std::string();
}

void SkeletonGraphic::Step(float dt) {
    Initialize();
    player_.Step(dt * timeScale);
}

void SkeletonGraphic::Start() { player_.StartIfIdle(initialAnimation, initialLoop); }

void SkeletonGraphic::Update() { Step(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

Affine SkeletonGraphic::SkeletonToLocal() { return FitFigure(skeleton().data(), rectTransform()->rect()); }

Rect SkeletonGraphic::PictureRect() const {
    Rect r = rectTransform()->rect();
    // A picture without a size would divide by zero below, so the whole rectangle stands in.
    if (!overrideTexture || overrideTexture->width() <= 0 || overrideTexture->height() <= 0) return r;
    float tw = float(overrideTexture->width()), th = float(overrideTexture->height());
    // The tighter side sets the scale: a 200x200 picture in a 100x300 rectangle gets min(0.5, 1.5)
    // = 0.5, so it is 100x100, raised by 100 when centred or by 0 with pictureOnBottom.
    float s = std::min(r.w / tw, r.h / th);
    float w = tw * s, h = th * s;
    return {r.x + (r.w - w) / 2, pictureOnBottom ? r.y : r.y + (r.h - h) / 2, w, h};
}

bool SkeletonGraphic::PrepareNextPart(SDL_Renderer* renderer) {
    if (overrideTexture) {
        if (!renderer || overrideTexture->uploadedTo(renderer)) return false;
        overrideTexture->Upload(renderer);
        return true;
    }
    if (!valid()) return false;
    Painter painter;
    painter.renderer = renderer;
    painter.worldToPixels = Canvas::ScreenToReferenceMatrix();
    // The pose decides what is shown, so it is applied before looking for a part to make, as in
    // DrawUI.
    player_.state().Apply(player_.skeleton());
    return engine::PrepareNextPart(painter, player_.skeleton(), transform().LocalToWorld() * SkeletonToLocal(),
                                   player_.images());
}

void SkeletonGraphic::DrawUI(const UiDrawContext& dc) {
    Color col = drawColor();
    if (col.a <= 0) return;
    if (overrideTexture) {
        if (SDL_Texture* tex = overrideTexture->Upload(dc.painter.renderer))
            DrawQuad(dc, tex, transform().LocalToWorld(), PictureRect(), {0, 0, 1, 1}, col);
        // Leaves even when the upload gave no texture: the figure is not drawn as a fallback.
        return;
    }
    if (!valid()) return;
    player_.state().Apply(player_.skeleton());  // animations set since this frame's update show at once
    DrawSkeleton(dc.painter, player_.skeleton(), transform().LocalToWorld() * SkeletonToLocal(), col, player_.images());
}

}  // namespace engine
