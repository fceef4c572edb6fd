#pragma once
// The feeding room: the unicorn sits behind a table with a shelf of plates, one per food bought in
// the refrigerator. A plate dragged onto the pet and let go is eaten: the pet reacts to the food,
// the food's treat plays and one unit is used up and saved. An empty plate, or the fridge door,
// opens the refrigerator. The shelf is the bath's, with plates for items.
#include <array>
#include <string>
#include <vector>

#include "core/activity/Activity.h"
#include "core/level/Level.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"
#include "engine/object/Prefab.h"
#include "engine/object/Scene.h"
#include "engine/render/Sprite.h"
#include "petcare/consumables/Consumable.h"
#include "petcare/consumables/ConsumablesList.h"
#include "petcare/feeding/Foods.h"

namespace engine {
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace ConsumableFood {

class ConsumableList;


class Controller : public Level {
public:
    engine::Ref<ConsumableList> list;
    engine::Prefab eatParticles;
    engine::Ref<engine::SkeletonAnimation> unicornAnim;
    engine::Ref<engine::Transform> mouthPosition;
    /// The plate being dragged touches the pet.
    bool readyToEat = false;

    void Awake() override;
    void OnDestroy() override;
};

/// The food shelf.
class ConsumableList : public Consumable::ConsumablesList {
public:
    engine::Ref<Controller> cc;
    /// A scroll step is running or ended less than 0.2 s ago.
    bool movingDishes = false;
    std::array<engine::Prefab, Consumable::kItemCount> foodTemplates{};
    std::array<engine::AudioClipPtr, Consumable::kItemCount> audioFood{};
    std::vector<engine::AudioClipPtr> bgAudioFood;
    engine::AudioClipPtr erupt;
    std::vector<engine::AudioClipPtr> yummyClips;
    float yeaTime = 6.f;
    float yeaTimer = 0;
    bool canYeah = true;

    /// The meal's sounds: an eating sound, then the food's own as its reaction says.
    void PlayFX(int id);
    /// Notes a scroll step starting now.
    void MarkMoving();

    void Awake() override;
    void Update() override;

private:
    engine::Routine Later(engine::AudioClipPtr clip, float seconds);
    float sinceMove_ = 1.f;
};

/// One plate.
class Consumable : public ::Consumable::Consumable {
public:
    static inline engine::Ref<Controller> controller;
    engine::SpritePtr dish;

    ConsumableList* shelf() const;
    /// Eats one unit of the plate's food.
    void UseConsumable();
    /// Becomes an empty plate in its slot.
    void Restart();

    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    bool pressed_ = false;
};

/// A window edge of the food shelf.
class FoodDetector : public ::Consumable::DetectorTable {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

/// A scroll arrow of the food shelf; it takes no press during a scroll.
class FeedArrows : public engine::Behaviour {
public:
    static inline engine::Ref<ConsumableList> dishes;
    bool isRight = false;
    engine::Ref<FoodDetector> rightDetector, leftDetector;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
};

/// The fridge door, and the refrigerator's close button (tagged "Finish").
class OpenRefrigerator : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> cc;
    bool WantsUpdate() const override { return false; }
    void OnMouseDown() override;
};

/// Opens the refrigerator unless one is open; the shelf is emptied meanwhile.
bool OpenFridge(ConsumableList* list);

void BuildFeeding(const activity::Definition&);
void BuildRefrigerator(const activity::Definition&);

}  // namespace ConsumableFood
