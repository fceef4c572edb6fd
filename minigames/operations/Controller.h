#pragma once
// Sums with counters: x + y is shown with numbers and dots and spoken; the child drags one pacifier
// per unit from the tray onto the answer cloud (each arrival is counted aloud) and presses check. A
// right answer pays stars and, two seconds later, brings the next sum; a wrong one leaves the cloud
// as it is, to be mended and checked again.
#include <memory>
#include <string>
#include <vector>

#include "core/activity/Activity.h"
#include "core/level/Level.h"
#include "core/quobble/Operations.h"
#include "engine/core/Math.h"
#include "engine/object/Object.h"
#include "engine/object/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Hand;
class ProgressBarUI;
namespace engine {
class Transform;
class GameObject;
class CircleCollider2D;
class Collider2D;
}  // namespace engine

namespace Operations {

/// A row of dots that shows a number.
class DotsHolder : public engine::Behaviour {
public:
    std::vector<engine::Image*> dots;
    /// From one dot's middle to the next (canvas pixels).
    float spacing = 34.f;
    /// Shows the first nDots dots (all of them at most) and hides the rest.
    void ActivateDots(int nDots);
    int shown() const;
};

class Controller : public Level {
public:
    int minResult = 1, maxResult = 9;
    engine::Ref<Hand> hand;
    engine::Text* operationFirstText = nullptr;
    engine::Text* operationSecondText = nullptr;
    engine::Text* resultText = nullptr;
    DotsHolder* dotsHolder1 = nullptr;
    DotsHolder* dotsHolder2 = nullptr;
    DotsHolder* dotsHolderResult = nullptr;
    Quobble::Operation operation;
    /// The tray; its children are the pacifiers.
    engine::Transform* pacifiers = nullptr;
    /// The answer cloud's slots, one pacifier each.
    std::vector<engine::Transform*> cloudPos;
    engine::GameObject* awnserCloud = nullptr;
    ProgressBarUI* bar = nullptr;
    /// numbers[k - 1] speaks k.
    std::vector<engine::AudioClipPtr> numbers;
    engine::AudioClipPtr plus;
    engine::AudioClipPtr starsGood;
    /// A pacifier taken from the tray, and one set down.
    engine::AudioClipPtr pickSound, dropSound;
    int userResult = 0;

    void CheckAnswer();
    /// The first free cloud slot, or null.
    engine::Transform* SetPos() const;
    void UpdateResult();
    /// What the count label says for a count on the cloud: the number, or "?" while it is empty.
    static std::string ResultLabel(int count);
    /// Speaks a number when a clip for it exists (an operand 0 has none).
    void SpeakNumber(int k) const;
    /// Pacifiers can be picked up (false while a new sum is coming).
    bool pacifiersEnabled() const { return pacifiersEnabled_; }

    void Awake() override;
    void OnDestroy() override;

protected:
    void Start2() override;
    void Next2() override;
    void Update2() override;
    void End2() override;
    void Restart2() override;

private:
    engine::Routine NewSum();
    void EnablePacifiers(bool on);
    bool firstSum_ = true;
    bool pacifiersEnabled_ = false;
};

class PacifierOperation : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> cc;
    bool isDragging = false;
    bool onCloud = false;
    engine::Vec3 startPos;

    /// Local position zero (in the slot it was put in).
    void Reset();
    /// Back to the tray at its place.
    void NewOp();
    /// Sitting in one of the cloud's slots.
    bool InSlot() const;

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

/// Builds the game's scene (the activity table registers it).
void BuildScene(const activity::Definition&);

}  // namespace Operations
