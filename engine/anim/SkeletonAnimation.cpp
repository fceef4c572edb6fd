/*
 * Loads a figure, advances its animation tracks and draws it at the object's transform. The
 * accessors and Step go through Initialize, so the first use loads the figure even before Awake.
 * Update passes the frame time to Step, which scales it, moves the tracks on and poses the
 * skeleton; Draw then poses it once more before painting.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/View.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// World -> reference pixels of the screen the figure is drawn on.
Affine WorldToPixels(const RenderContext&) { return View{}.WorldToPixels(); }

}  // namespace

void SkeletonPlayer::Load(const std::string& dataPath, const std::string& initialAnimation, bool loop) {
    SkeletonDataPtr data = dataPath.empty() ? nullptr : SkeletonData::Load(dataPath);
    valid_ = static_cast<bool>(data);
    // A one-bone figure takes the place of a failed load, so skeleton() and state() have something
    // to refer to. loaded() is then true as well, and Initialize does not read the file again.
    if (!data) {
        auto empty = std::make_shared<SkeletonData>();
        empty->path = dataPath;
        empty->bones.push_back(BoneData{"root"});
        data = empty;
    }
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<AnimationState>(data);
    // Pictures are kept by attachment index, which means something else in another figure.
    images_ = {};
    if (valid_ && !initialAnimation.empty()) state_->SetAnimation(0, initialAnimation, loop);
    state_->Apply(*skeleton_);
}

void SkeletonPlayer::Step(float dt) {
    if (!loaded()) return;
    state_->Update(dt);
    state_->Apply(*skeleton_);
}

SkeletonAnimation::SkeletonAnimation(std::string path, std::string initial, bool loop)
    : dataPath(std::move(path)), initialAnimation(std::move(initial)), initialLoop(loop) {}

void SkeletonAnimation::Initialize() {
    if (!player_.loaded()) player_.Load(dataPath, initialAnimation, initialLoop);
}

bool SkeletonAnimation::valid() {
    Initialize();
    return player_.valid();
}

AnimationState& SkeletonAnimation::state() {
    Initialize();
    return player_.state();
}

Skeleton& SkeletonAnimation::skeleton() {
    Initialize();
    return player_.skeleton();
}

std::string SkeletonAnimation::animationName() {
    auto e = state().GetCurrent(0);
    return e ? e->animationName() : std::string();
}

void SkeletonAnimation::Step(float dt) {
    Initialize();
    player_.Step(dt * timeScale);
}

void SkeletonAnimation::Update() { Step(Time::deltaTime()); }

Affine SkeletonAnimation::SkeletonToWorld() const {
    // At 100 pixels per unit a figure 250 pixels tall stands 2.5 units high; a zero or negative
    // setting falls back to that same 0.01.
    float k = pixelsPerUnit > 0 ? 1.f / pixelsPerUnit : 0.01f;
    return transform().LocalToWorld() * Affine::TRS({0, 0}, 0, {k, k});
}

void SkeletonAnimation::Draw(RenderContext& ctx) {
    if (!player_.loaded() || !player_.valid()) return;
    // Poses set since this frame's update (a SetAnimation in a later behaviour) show at once.
    player_.state().Apply(player_.skeleton());
    Painter painter{ctx.renderer(), WorldToPixels(ctx)};
    DrawSkeleton(painter, player_.skeleton(), SkeletonToWorld(), color, player_.images());
}

std::optional<Rect> SkeletonAnimation::ScreenRect() const {
    if (!player_.valid()) return std::nullopt;
    // The cast is for reading only, as SkeletonPlayer::skeleton() has no const form. The box comes
    // from the figure's stated size, so a limb posed outside it is not counted.
    auto& self = const_cast<SkeletonPlayer&>(player_);
    Affine m = View{}.WorldToPixels() * SkeletonToWorld();
    return BoundsUnder(m, FigureBox(self.skeleton().data()));
}

}  // namespace engine
