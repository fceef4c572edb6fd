#pragma once
// One item on a consumables shelf, and the small behaviours around the shelf: the window-edge
// detectors, the scroll arrows and a bath ball's themed background.
#include <string>

#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"
#include "engine/render/Sprite.h"
#include "petcare/consumables/BathTypes.h"

namespace engine {
class Animator;
class SpriteRenderer;
class Collider2D;
}  // namespace engine

namespace Consumable {

class ConsumablesList;
class NumberSprite;

class Consumable : public engine::Behaviour {
public:
    engine::Ref<ConsumablesList> cc;
    /// Item id, -1 for a slot emptied by use.
    int id = -1;
    int counter = 0;
    /// Use time of one unit, and what is left of it (adds up over all contacts with the pet).
    float life = 0, lifeCount = 0;
    BathTypes type = BathTypes::None;
    bool isDragging = false;
    bool canPick = false;
    /// Its resting local position on the shelf.
    engine::Vec3 initialPos{};

    /// Joins the shelf with a count and a picture.
    void SetInitialVal(int count, const engine::SpritePtr& sprite, ConsumablesList* list, int index);
    /// Shows the count badge for counts of 2 or more.
    void SetAmmountText();
    /// Takes over another item's data (used when a ring clone wraps round).
    void InternalEqual(const Consumable& a);
    /// One scroll step of `distance` to the right or left over `time` seconds.
    engine::Routine Move(float distance, bool isRight, float time, int objectCount, bool hasClone);
    /// Starts a scroll step unless one is running (the next waits for it).
    void StartMove(float distance, bool isRight, float time, int objectCount, bool hasClone);
    /// Ends a running scroll step at its end point at once.
    void FinishMove();

    engine::SpriteRenderer* picture() const;
    engine::Animator* anim() const;
    NumberSprite* badge() const;
    bool isMooving() const { return isMooving_; }
    bool inUse() const { return static_cast<bool>(enumerator_); }
    /// Counts re-initialisations; a use routine that outlives a refill leaves the new item alone.
    int generation() const { return generation_; }
    void SetPicture(const engine::SpritePtr& sprite);
    /// Draws the item inside the shelf's mask (resting) or over everything (held).
    void SetMasked(bool on);

    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::Routine Use();
    /// A bath ball let go: into the water, its background and voice.
    void DropBall(ConsumablesList& list, int usedId);
    /// One unit of usedId has run out: the counts, and this object back to its slot or emptied.
    void UsedUp(ConsumablesList& list, int usedId, int gen);
    bool NotesWrap() const;

    bool goLeft_ = false, goRight_ = false;
    bool isMooving_ = false;
    bool pressed_ = false;
    float moveTarget_ = 0;
    int generation_ = 0;
    engine::RoutineHandle enumerator_;
    engine::RoutineHandle moving_;
    engine::SpritePtr sprite_;
};

/// A window edge of the shelf: items coming in grow, items going out shrink.
class DetectorTable : public engine::Behaviour {
public:
    /// Which side an item must come from to enter the window.
    bool _in = false;
    bool WantsUpdate() const override { return false; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Ref<Consumable> item;
};

/// A scroll arrow of the shelf.
class MoveListArrows : public engine::Behaviour {
public:
    static inline engine::Ref<ConsumablesList> cc;
    bool isRight = false;
    bool WantsUpdate() const override { return false; }
    void OnMouseDown() override;
};

/// A bath ball's themed background: fades in, stays `time` seconds, fades out (or stays when
/// fadeTime is 0 or less).
class Background : public engine::Behaviour {
public:
    float showTime = 0.5f, time = 3.f, fadeTime = 1.f;
    void Start() override;
    /// Fades out over `seconds` and destroys itself (a newer ball replaces it).
    void FadeOut(float seconds);

private:
    engine::Routine Show();
    engine::Routine Hide(float seconds);
    void SetAlpha(float a);
};

}  // namespace Consumable
