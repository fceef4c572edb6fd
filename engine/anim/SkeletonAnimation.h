#pragma once
// A skeletal figure in the world: loads its figure file, plays animations on its AnimationState and
// draws through the main camera at its transform (the root bone, the feet, at the object's position;
// 100 reference pixels of the figure per world unit at scale 1).
//
//   auto* pet = go->AddComponent<SkeletonAnimation>("art/pets/sloth/skeleton.json", "idle");
//   pet->state().SetAnimation(0, "ok", false);
//   pet->state().AddAnimation(0, "idle", true);
//
// A figure file that does not load leaves an empty figure (logged once): nothing is drawn and every
// animation asked for is logged as not found, but callers never hold a null state.
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonDrawing.h"
#include "engine/render/Drawable.h"

namespace engine {

/// The figure, its pose and its tracks: what both skeleton components hold.
class SkeletonPlayer {
public:
    /// Loads the figure file (an empty figure if it does not load) and starts the initial animation
    /// looping or once on track 0 when one is named.
    void Load(const std::string& dataPath, const std::string& initialAnimation, bool loop);
    bool loaded() const { return static_cast<bool>(skeleton_); }
    /// True when the figure file loaded.
    bool valid() const { return valid_; }
    Skeleton& skeleton() { return *skeleton_; }
    AnimationState& state() { return *state_; }
    SkeletonImages& images() { return images_; }
    /// Advances the tracks and poses the skeleton.
    void Step(float dt);

private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    SkeletonImages images_;
    bool valid_ = false;
};

class SkeletonAnimation : public Drawable {
public:
    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::string dataPath, std::string initialAnimation = {}, bool loop = true);

    /// Resource path of the figure file, read when the component wakes (or at Initialize).
    std::string dataPath;
    std::string initialAnimation;
    bool initialLoop = true;
    /// Multiplies the frame time (the state has its own timeScale too).
    float timeScale = 1;
    Color color = Color::White();
    /// Figure pixels per world unit.
    float pixelsPerUnit = 100;

    /// Loads now if it has not yet (Awake does it otherwise).
    void Initialize();
    /// True when the figure file loaded.
    bool valid();
    AnimationState& state();
    Skeleton& skeleton();
    /// The animation on track 0, or "" when it plays none.
    std::string animationName();
    /// Moves the figure's time on by dt seconds (the frame loop does it with the frame time).
    void Step(float dt);

    /// Skeleton space -> world.
    Affine SkeletonToWorld() const;

    bool WantsUpdate() const override { return true; }
    void Awake() override { Initialize(); }
    void Update() override;
    void Draw(RenderContext& ctx) override;
    std::optional<Rect> ScreenRect() const override;

private:
    SkeletonPlayer player_;
};

}  // namespace engine
