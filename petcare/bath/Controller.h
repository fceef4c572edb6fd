#pragma once
// The bath and the lake: one controller for both rooms. The child drags the shower head over the pet
// (plain water raises the bath's water, the two heart showers grow hearts round the pet's head),
// uses soaps, shampoos and bath balls from the shelf, and buys more in the room's cabinet. The room
// never ends by itself: the child goes home with the drop-down's back button.
#include <array>

#include "core/activity/Activity.h"
#include "core/level/Level.h"
#include "engine/anim/AnimationState.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"
#include "engine/object/Scene.h"
#include "engine/render/Sprite.h"
#include "petcare/bath/Content.h"
#include "petcare/cabinet/Pager.h"

class ManagerSoundSource;
namespace engine {
class Collider2D;
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace Consumable {
class ConsumablesList;
}

namespace Bath {

class Controller : public Level {
public:
    engine::Ref<Consumable::ConsumablesList> list;
    /// The head's picture of each shower.
    std::array<engine::SpritePtr, kShowerCount> showers{};
    engine::Ref<engine::GameObject> shower;
    /// A row of the shower table.
    int activeShower = 0;
    engine::Ref<engine::SkeletonAnimation> bathAnim;
    engine::Ref<engine::ParticleSystem> LeftSplash, RightSplash, MiddleSplash, DrayPS;
    engine::Ref<engine::SkeletonAnimation> waterAnim;
    bool hasShower = false;
    engine::RoutineHandle incerasingEffect;
    /// The hearts each heart shower grows round the pet's head (none for plain water).
    std::array<engine::Ref<engine::GameObject>, kShowerCount> hearthParents{};
    float hearthTime = 2.f;
    std::array<engine::Vec3, 3> finalPosition{};
    /// At the lake, the hearts that light round the pet as well.
    std::array<engine::Ref<engine::ParticleSystem>, kShowerCount> lakeHearts{};

    void SetShower(int id);
    /// Raises or lowers the water (plain water only); reversing half-way goes on from the level reached.
    void WaterAnim(bool up);
    engine::Routine HearthsAnim(engine::Ref<engine::GameObject> parent);
    engine::Routine FinishAnim(engine::Ref<engine::Transform> transform);
    /// Goes home (the drop-down's back).
    void ReturnSubMenu();
    bool isBath() const;
    float hearts_t() const { return t; }

    void Awake() override;
    void OnDestroy() override;

protected:
    void Start2() override;

private:
    engine::GameObject* HeartsOf(int id) const { return IsShower(id) ? hearthParents[size_t(id)].get() : nullptr; }

    float t = 0;
    std::array<engine::Vec3, 3> AnimInitialPos{};
    engine::Subscription events_;
};

/// The shower head the child drags over the pet.
class ShowerDrag : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> cc;
    std::array<engine::Ref<engine::ParticleSystem>, kShowerCount> sprays{};
    std::array<engine::AudioClipPtr, kShowerCount> sound{};

    void SetActiveParticles();
    bool isDragging() const { return isDragging_; }
    void Start() override;
    void Update() override;
    void OnMouseDown() override;

private:
    engine::Vec3 initialPos{};
    bool isDragging_ = false;
    engine::Ref<engine::ParticleSystem> active;
    engine::Ref<ManagerSoundSource> mss;
};

/// The carousel of the three shower icons.
class Showers : public engine::Behaviour {
public:
    std::array<engine::Ref<engine::Transform>, kShowerCount> showers{};
    float spacing = 2.4f;
    bool isMoving = false;
    void RightArrow();
    void LeftArrow();
    void FixedUpdate() override;
    void Start() override;

private:
    Cabinet::Pager pager_;
};

/// A window edge of the carousel (the shelf's detectors behave the same way).
class Detector : public engine::Behaviour {
public:
    bool _in = false;
    bool WantsUpdate() const override { return false; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class ShowerArrows : public engine::Behaviour {
public:
    static inline engine::Ref<Showers> showers;
    static inline engine::Ref<Controller> cc;
    bool isRight = false;
    engine::Ref<Detector> detectorLeft, detectorRight;
    /// Selects the next shower in carousel order.
    static void ShowerChoice(bool right);
    bool WantsUpdate() const override { return false; }
    void OnMouseDown() override;
    void OnMouseUp() override;
};

class ShowerButtons : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> cc;
    int id = 0;
    bool WantsUpdate() const override { return false; }
    void OnMouseDown() override;
    void OnMouseUp() override;
};

/// The room's shop button, and the cabinet's close button (tagged "Finish").
class OpenShop : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> cc;
    bool isBath = true;
    bool WantsUpdate() const override { return false; }
    void OnMouseDown() override;
};

/// Builds "Bath" or "Lake" (the activity table registers them).
void BuildBath(const activity::Definition&);
void BuildLake(const activity::Definition&);
void BuildBathCabinet(const activity::Definition&);
void BuildLakeCabinet(const activity::Definition&);

}  // namespace Bath
