#pragma once
// A cabinet: the shop loaded on top of a care room where stars buy consumable items. Its pages flip
// with arrows or a swipe; pressing an item pays 100 stars, adds one unit to the profile's count for
// that item (at most 9) and flies a copy of the item into the basket. The close button (the room's
// own behaviour, tagged "Finish") destroys the cabinet and refills the room's shelf.
//
// `scID` picks the count array: 0 bath, 1 lake, 2 food, so one controller serves every cabinet.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"
#include "petcare/cabinet/Pager.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Consumable {
class NumberSprite;
}

namespace Cabinet {

class CabinetController : public engine::Behaviour {
public:
    static inline engine::Ref<CabinetController> cc;

    std::vector<engine::Ref<engine::Transform>> cabinets;
    float spacing = 14.f;
    bool isMoving = false;
    int scID = 0;
    engine::AudioClipPtr buyItem;
    /// How far a bought item dips below its start on its way to the basket.
    float magicNumber = 1.2f;
    engine::Ref<engine::GameObject> basket;
    std::function<float(float)> curve, accelerationCurve;
    engine::Ref<engine::BoxCollider2D> closeShop;
    engine::RoutineHandle close;
    bool hasAD = false;
    /// The cabinet's block of advert flags: 1 -> 0..20, 2 -> 21..41, else 42..62.
    unsigned consumableGame = 1;

    void LeftArrow();
    void RightArrow();
    engine::Routine EnableCloseShop();
    /// Restarts the close button's 2 s wait and disables it meanwhile (each buy calls it).
    void HoldCloseShop();
    int AdBlockStart() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    Pager pager_;
};

/// One item on a cabinet page. Child 0 is the advert badge, child 1 the price tag with its label.
class ConsumableItem : public engine::Behaviour {
public:
    static inline engine::Ref<CabinetController> cc;
    int price = 100;
    int itemID = 0;
    engine::Ref<engine::SpriteRenderer> ad;

    void Start() override;
    bool WantsUpdate() const override { return false; }
    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnMouseUpAsButton() override;
    /// The purchase a click makes.
    void Buy();
    engine::SpriteRenderer* picture() const { return sr_.get(); }

private:
    engine::Routine ItemStart();
    engine::Routine Reward();
    void ShowPrice(bool show);
    engine::Ref<engine::SpriteRenderer> sr_;
    engine::Ref<Consumable::NumberSprite> starsPrice_;
    bool pressed_ = false;
};

/// A page arrow.
class CabinetArrows : public engine::Behaviour {
public:
    static inline engine::Ref<CabinetController> cc;
    bool isRight = false;
    bool WantsUpdate() const override { return false; }
    void OnMouseDown() override;
    void OnMouseUp() override;
};

/// The swipe surface behind the pages (it also keeps taps off the room below).
class CabinetsDrag : public engine::Behaviour {
public:
    static inline engine::Ref<CabinetController> cc;
    float click = 0, travel = 0;
    bool WantsUpdate() const override { return false; }
    void OnMouseDown() override;
    void OnMouseUp() override;
};

/// The flight of a bought item's copy into the basket (runs on the application root).
engine::Routine Flight(engine::Ref<ConsumableItem> item, engine::Ref<CabinetController> controller);

}  // namespace Cabinet
