#pragma once
// The consumables shelf of the bath and the lake: the items the child has bought, four slots wide,
// a scrolling ring with two arrows when more kinds are present. It works straight on the profile's
// count array, so every unit used is a unit gone from the save.
//
// Ring layout, with n objects: slots 0..3 at x = k * separation are the window, the rest stand to
// the right, the last object waits at -separation, and the wrap triggers send an object leaving one
// end round to the other. Exactly five kinds make a sixth object (a clone of the last item), so the
// ring always has one hidden object on each side.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"
#include "engine/object/Prefab.h"
#include "engine/render/Sprite.h"
#include "petcare/consumables/BathTypes.h"

class ManagerSoundSource;
namespace engine {
class Animator;
class GameObject;
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Consumable {

class Consumable;

class ConsumablesList : public engine::Behaviour {
public:
    static constexpr int kSlots = 4;

    float separation = 1.2f;
    engine::SpritePtr empty;
    engine::Ref<engine::GameObject> leftArrow, rightArrow;
    /// The fixed slot objects (slot k rests at x = k * separation).
    std::vector<engine::Ref<Consumable>> consumablesObj;
    /// Builds one more item object under the shelf (clones for the ring).
    engine::Prefab itemTemplate;
    std::array<engine::SpritePtr, kItemCount> consumableSprites{};
    engine::Ref<engine::SkeletonAnimation> bathAnim;
    /// The right wrap trigger ("InternalNail").
    engine::Ref<engine::Transform> internalCol;
    engine::Ref<engine::GameObject> rightAnimCol, leftAnimCol;
    /// Use time of one unit: soap, shampoo, bath ball.
    std::vector<float> lifes{3.f, 3.f, 4.f};
    bool hasClone = false;
    bool usingBall = false;
    /// The profile's count array this shelf works on.
    std::vector<int32_t>* consumablesBought = nullptr;
    /// Set for a shelf of another room (the food counts); the bath and lake choose by `isBath`.
    std::vector<int32_t>* fixedCounts = nullptr;
    std::vector<engine::Ref<Consumable>> consumables;
    std::array<engine::Prefab, 7> shampoTemplates{};
    std::array<engine::Prefab, 7> bathBallsTemplates{}, lakeBallsTemplates{};
    engine::Prefab soapPS;
    engine::Ref<engine::GameObject> activePref;
    engine::Ref<engine::GameObject> bgBathBall;
    engine::RoutineHandle rotationC;
    engine::AudioClipPtr brush, shampoo;
    std::array<engine::AudioClipPtr, 7> bathBalls{};
    engine::Ref<ManagerSoundSource> mss;
    float offX = 0.5f, offY = 0.6f;
    bool offset = false, isShampoo = false;
    engine::Prefab shampooPart;
    engine::Ref<engine::GameObject> currShampooPart;
    engine::Ref<engine::SpriteRenderer> lakeWater;
    bool isBath = true;
    /// Where a bath ball lands in the water (world).
    engine::Vec3 ballDropPoint{};
    /// Voice sets of the seven bath balls, ids 14 to 20.
    std::array<std::vector<engine::AudioClipPtr>, 7> ballVoices{};
    float welldoneTime = 20.f, soapLaughTime = 15.f;
    float welldoneCounter = 0, soapLaughCounter = 0;
    bool welldone = true, soapLaugh = true;

    int typeRange() const { return typeRange_; }

    /// Fills the shelf from the profile (bath counts when true, lake counts otherwise).
    void SetConsumables(bool bath);
    /// Empties the shelf before a cabinet opens; the slot objects stay, as empty slots.
    void ClearList();
    /// Scrolls every object one slot.
    void LateralMove(bool isRight);
    /// Lays out the ring.
    void ReOrder();
    /// Takes a used-up item off the shelf: true when it left the shelf, false when it stays as an
    /// empty slot.
    bool Remove(Consumable* consumable);
    /// The ring neighbour: the previous object when isRigh, else the next one (wrapping round).
    Consumable* FindContinuous(const Consumable* consumable, bool isRigh) const;
    /// Starts the effect of a picked item.
    void ActiveItem(int id, engine::Transform* trans, engine::Animator* anim, BathTypes type);
    /// Shows a bath ball's effect and pays its 10 stars.
    void SetBallBG(int id);
    /// Ends the foam or bottle effect.
    void StopParticles();
    /// Returns an item to its slot.
    void ResetTransform(engine::Transform* transform, engine::Vec3 pos, engine::Animator* anim);
    /// One unit of `id` used: one less in the profile (never below 0), saved; the count left.
    int UseUnit(int id);
    /// Whether the object is one of the fixed slots.
    bool IsSlot(const Consumable* c) const;
    /// Puts a slot object back in its home place as an empty slot.
    void MakeEmptySlot(Consumable* c);
    /// Switches both window-edge detectors.
    void SetDetectors(bool on);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine ArrowRoutine();
    engine::Routine DetectorsNextFrame();
    engine::Routine Tilt(engine::Ref<engine::Transform> item);
    engine::Routine MoveNailLater(float delay);
    int typeRange_ = 7;
};

}  // namespace Consumable
