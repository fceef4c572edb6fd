#pragma once
// The cat's salon: three tabs on the left (hair styles, paint, decorations), each a scrolling panel of
// priced items; the cat on the right. A style swaps the wig in a puff of cloud; a colour loads the
// spray can, which paints the wig and the tail where its mist touches; a decoration goes to one of
// three slots on the head. Leaving photographs the cat for the hub.
#include <array>
#include <optional>
#include <vector>

#include "core/activity/Activity.h"
#include "core/level/Level.h"
#include "engine/core/Math.h"
#include "engine/object/Object.h"
#include "engine/object/Scene.h"
#include "engine/render/Gradient.h"
#include "engine/render/Sprite.h"

#include "petcare/items/JsonItems.h"

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
class RectTransform;
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
class Collider2D;
class GridLayoutGroup;
class Image;
}  // namespace engine
class ManagerSoundSource;
class SelectableItems;

namespace HairDressing {

enum class States { Hairstyle = 0, Paint = 1, Decorate = 2 };

/// A paint of the Paint tab: the spray's mist starts in `start` and changes through `mist`.
struct Paint {
    engine::Color start;
    engine::Gradient mist;
};

class Controller : public Level {
public:
    States currState = States::Hairstyle;
    /// The animated cat; stilled in its rest pose for the photograph.
    engine::Ref<engine::SkeletonAnimation> moonpuff;
    /// The tab marker, moved to the chosen tab's height.
    engine::Ref<engine::RectTransform> connector;
    /// The item panel (a grid); its children are the item buttons.
    engine::Ref<engine::RectTransform> dynamicParent;
    /// The tab buttons: child 0 styles, 1 paint, 2 decorations.
    engine::Ref<engine::RectTransform> staticPanel;
    /// Children 0, 1, 2 are the decoration slots; the last child is the figure.
    engine::Ref<engine::Transform> cat;
    /// Child i is style i; a style's child 0 is the base wig, later children its paint layers.
    engine::Ref<engine::Transform> hairPivot;
    /// The tail's layers, the last on top.
    engine::Ref<engine::Transform> tailPivot;
    std::vector<engine::SpritePtr> hairSprites, paintSprites, decorateSprites;
    engine::Vec2 hairCellSize{200, 150}, paintCellSize{200, 150}, decorateCellSize{200, 150};
    /// Row i is item i of the Decorate tab: the head slot it goes to (0 bows, 1 crowns, 2 flowers).
    std::vector<int> decorationSlots;
    /// Wig picture per colour, one list per style (styles 0 to 5).
    std::array<std::vector<engine::SpritePtr>, 6> styleSprites;
    std::vector<engine::SpritePtr> tailSprites;
    engine::AudioClipPtr hairSwap, canSwap, decorationSwap, sprayFX;
    int colorID = 0;
    /// The scene's list (tabs 0 and 2) and "Sprays" (one tab per style).
    JsonItems items, sprayItems;
    /// The spray can (carries Spray).
    engine::Ref<engine::GameObject> draggingSpray;
    engine::Ref<engine::ParticleSystem> sprayParticles;
    /// Row i is item i of the Paint tab (its can, wigs and tail are picture i of their lists).
    std::vector<Paint> paints;
    /// A paint dab's shape.
    engine::SpritePtr maskPref;
    engine::Ref<engine::ParticleSystem> cloudExplosion;
    engine::Ref<engine::Camera> captureCamera;
    /// Reference pixels: left of this the pointer is over the panel and the spray stays put.
    float sprayXMax = 400;
    float rewardTimer = 5, wowTimer = 7;
    float rewardTimerCount = 0, wowTimerCount = 0;
    bool canReward = false, canWow = false;
    /// Most children a style (base and paint layers) or the tail keeps.
    static constexpr int kMaxLayers = 5;
    /// World units between two dabs.
    static constexpr float kDabGap = 0.05f;

    void ChangeState(int state);
    void ChangeItem(int index);
    void SetActiveChilds(const std::vector<engine::SpritePtr>& sprites, float posY);
    /// Starts a new paint layer on the wig and the tail (or recolours a layer not painted yet).
    void SaveHairs();
    void FakeBack();
    /// Pays `starsReward` and says "wow" when their timers are ready.
    void RewardCheck();
    int hairID() const { return hairID_; }
    bool leaving() const { return leaving_; }
    /// The style on show and its top paint layer.
    engine::Transform* CurrentStyle() const;

    void Awake() override;
    void OnDestroy() override;

protected:
    void Start2() override;
    void Update2() override;

private:
    engine::Routine FirstTab();
    engine::Routine StyleChange(int index);
    /// Photographs the pet and goes home.
    void Leave();
    void RefreshPrices();
    bool Pick(int index);
    /// One colour step on a stack of layers: recolour a top not painted yet, else a fresh layer on top.
    void NewLayer(engine::Transform& holder, const std::vector<engine::SpritePtr>& looks);
    void SetDecorationColliders(bool on);

    int hairID_ = 0;
    bool leaving_ = false;
    std::vector<SelectableItems*> selectablesBut;
};

/// The spray can: taken by a press outside the panel while the paint tab shows, it follows the
/// pointer and sprays until the press ends or the pointer reaches the panel.
class Spray : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> controller;
    bool isDragging = false;

    void Start() override;
    void Update() override;
    void PutBack();

private:
    engine::Vec3 initialPos;
    engine::Ref<ManagerSoundSource> fx;
};

/// A paintable wig or tail layer: the spray's mist leaves a dab wherever it touches, 0.05 apart.
class Wig : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> controller;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    /// Where a touch of `other` lands on this layer, and the dab it leaves if one is due.
    void Touch(engine::Vec2 point);

private:
    std::optional<engine::Vec2> lastPos;
};

/// Keeps an object on a bone of a figure (the wig on the head as the cat breathes).
class FollowBone : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> figure;
    std::string bone;
    engine::Vec2 offset;
    void LateUpdate() override;
};

/// Builds the scene "Hairdressing".
void BuildScene(const activity::Definition&);

}  // namespace HairDressing
