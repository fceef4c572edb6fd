#include "engine/anim/SkeletonGraphic.h"

#include <algorithm>

#include "engine/render/RenderContext.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr float kScreenHeight = RenderContext::kReferenceHeight;
// Reference pixels with y up -> reference pixels with y down.
const Affine kYUpToScreen{1, 0, 0, -1, 0, kScreenHeight};

}  // namespace

SkeletonGraphic::SkeletonGraphic(std::string path, std::string initial, bool loop)
    : dataPath(std::move(path)), initialAnimation(std::move(initial)), initialLoop(loop) {}

void SkeletonGraphic::Initialize() {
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

void SkeletonGraphic::Update() { Step(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

Affine SkeletonGraphic::SkeletonToScreen() {
    Rect box{rect.x, kScreenHeight - rect.y - rect.h, rect.w, rect.h};
    return FitFigure(skeleton().data(), box);
}

Rect SkeletonGraphic::PictureRect() const {
    if (!overrideTexture || overrideTexture->width() <= 0 || overrideTexture->height() <= 0) return rect;
    float tw = float(overrideTexture->width()), th = float(overrideTexture->height());
    float s = std::min(rect.w / tw, rect.h / th);
    float w = tw * s, h = th * s;
    return {rect.x + (rect.w - w) / 2, rect.y + (rect.h - h) / 2, w, h};
}

void SkeletonGraphic::Draw(RenderContext& ctx) {
    if (overrideTexture) {
        Rect r = PictureRect();
        Painter painter{ctx.renderer(), kYUpToScreen};
        painter.DrawTextureQuad(*overrideTexture, {0, 0, 1, 1}, {r.x + r.w / 2, kScreenHeight - (r.y + r.h / 2)}, {r.w, r.h},
                                0, color, Affine{});
        return;
    }
    if (!valid()) return;
    player_.state().Apply(player_.skeleton());
    Painter painter{ctx.renderer(), kYUpToScreen};
    DrawSkeleton(painter, player_.skeleton(), SkeletonToScreen(), color, player_.images());
}

}  // namespace engine
