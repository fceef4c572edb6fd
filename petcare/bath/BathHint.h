#pragma once
// The first visit of the bath or the lake: the hand drags the shower over the pet until the child
// takes it, then a soap from the shelf until the child takes one. Learnt once per room (a
// preference), so that later visits are left alone.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"

class Hand;
namespace engine {
class GameObject;
}
namespace Consumable {
class ConsumablesList;
}

namespace Bath {

class ShowerDrag;

class BathHint : public engine::Behaviour {
public:
    /// The preference that remembers the lesson, one per room.
    std::string doneKey;
    engine::Ref<Hand> hand;
    engine::Ref<ShowerDrag> shower;
    engine::Ref<Consumable::ConsumablesList> list;
    /// Where the hand brings what it carries: the pet.
    engine::Ref<engine::GameObject> pet;

    enum class Step { Shower, Soap, Done };
    Step step() const { return step_; }

    void Start() override;
    void Update() override;

private:
    void ShowShower();
    void Finish();
    engine::GameObject* SoapOnShelf() const;

    Step step_ = Step::Shower;
    engine::Ref<engine::GameObject> pointedSoap_;
    int emptyFrames_ = 0;
    bool covered_ = false;
};

}  // namespace Bath
