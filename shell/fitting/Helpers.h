#pragma once
// Small behaviours that scenes hang on objects: motion (parallax, a steady drift, following the
// pointer), a mask flip-book, press effects and click actions, and a second camera drawn into a texture.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
class SpriteMask;
}  // namespace engine

/// Sets its UI rectangle's anchored position on start; UpdatePosition reads it back.
class AnchorPositionFixer : public engine::Behaviour {
public:
    engine::Vec2 anchoredPosition{0, 0};
    void Start() override;
    engine::Vec2 UpdatePosition();
};

/// A sprite scrolling endlessly with a copy of itself (clouds, a skyline).
class Parallax : public engine::Behaviour {
public:
    enum class Type { Relative = 0, Standalone = 1 };
    Type type = Type::Standalone;
    engine::Ref<Parallax> relativeTo;
    float relativeSpeed = 1.2f;
    float speed = 2.f;
    engine::Vec3 direction{1, 0, 0};
    engine::Vec3 spacing{};
    static inline bool isMoving = true;
    static inline float speedScale = 1.f;

    void Start() override;
    void Update() override;
    void Init();
    void StopParallax() { running_ = false; }
    bool ready() const { return ready_; }
    float currentSpeed() const { return speed_; }
    engine::GameObject* copy() const { return copy_.get(); }

private:
    bool ready_ = false, running_ = false;
    float speed_ = 0, timer_ = 0, length_ = 0;
    engine::Vec3 offset_{};
    engine::Ref<engine::GameObject> copy_;
    bool selfAhead_ = true;
};

/// A flip-book shown through a sprite mask.
class MaskAnimator : public engine::Behaviour {
public:
    float frameDuration = 0.1f;
    std::vector<engine::SpritePtr> sprites;
    bool loop = false, selfDestroy = false;
    engine::Ref<engine::GameObject> rootObject;

    void Start() override;
    void SetSprites(std::vector<engine::SpritePtr> s) { sprites = std::move(s); }
    void SetFrameDuration(float d) { frameDuration = d; }
    void StartAnimation();

private:
    engine::Routine Run();
    engine::Ref<engine::SpriteMask> mask_;
};

/// A steady drift.
class ObjectMove : public engine::Behaviour {
public:
    engine::Vec3 direction{1, 0, 0};
    float velocity = 1.f;
    void Start() override;
    void Update() override;
};

/// Plays a state of its animator each time the object is enabled.
class OnEnableAnimation : public engine::Behaviour {
public:
    std::string animationName;
    int animationLayer = 0;
    void OnEnable() override;
};

/// Lines itself up under the drop-down's back button (a bar that starts where the button is).
class Reposition : public engine::Behaviour {
public:
    void Start() override { RepositionBar(); }
    void RepositionBar();
};

/// A sprite that answers a press like a button: grey while held, with the click sound.
class SpriteSimulatingUI : public engine::Behaviour {
public:
    void OnMouseDown() override;
    void OnMouseUp() override;
};

/// Stays under the pointer.
class FollowMouse : public engine::Behaviour {
public:
    void Update() override;
};

/// A press on its collider runs `function`.
class ActionOnClick : public engine::Behaviour {
public:
    std::vector<std::function<void()>> function;
    void OnMouseDown() override;
};

/// A UI click runs `function`.
class ActionOnClickUI : public engine::Behaviour {
public:
    std::function<void()> function;
    engine::Ref<engine::GameObject> text, image;
    void OnPointerClick(const engine::PointerEventData& e) override;
};

/// A second camera drawn into a texture of the screen's size, shown by a raw image, following the
/// main camera's place and size.
class ScreenEffectsCamera : public engine::Behaviour {
public:
    engine::Ref<engine::RawImage> targetImage;
    engine::Ref<engine::Camera> cam;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnSceneLoaded();
    std::shared_ptr<engine::RenderTexture> texture_;
    engine::Subscription sceneLoaded_;  // while enabled
};

/// Turns its screen position into a viewport position of the wallet's camera.
class ParticlesCameraConversion : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> walletCam;
    void Start() override;
};

/// Destroys its object after `destroyTimer` seconds.
class DestroyMe : public engine::Behaviour {
public:
    float destroyTimer = 1.f;
    void Start() override;
};
