/*
 * Runs a meal from the plate shelf to the pet. A press starts a drag, touching the pet's collider
 * sets the controller's readyToEat, and the release either eats one portion or sends the plate
 * back to its place. The objects find each other through static references filled in by the Awake
 * methods, so those must have run before input arrives. The list's movingDishes flag gates
 * picking, eating and the arrows while the shelf slides. An empty plate or the door opens the
 * refrigerator, which clears the list; closing it sets the list up again.
 */
#include "petcare/feeding/Controller.h"

#include <algorithm>

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "petcare/consumables/CabinetGuard.h"
#include "petcare/consumables/NumberSprite.h"

namespace ConsumableFood {
namespace {

const engine::Color kGrey{0.6f, 0.6f, 0.6f, 1.f};

void Click() {
    if (auto* m = Main::Instance()) services::PlayEffect(m->clickButtonMenu);
}

void Tint(engine::GameObject& g, engine::Color c) {
    if (auto* sr = g.GetComponentInChildren<engine::SpriteRenderer>()) sr->color = c;
}

// Empty plates carry id -1, so this check has to come before an id is used as an index.
bool IsFood(int id) { return id >= 0 && id < ::Consumable::kItemCount; }

template <class C>
const engine::AudioClipPtr* Pick(const C& clips) {
    // Callers must test for null, which stands for an empty set of clips. The pointer refers into
    // the container and holds only while that is unchanged.
    if (clips.empty()) return nullptr;
    return &clips[size_t(engine::Random::Range(0, int(clips.size())))];
}

}  // namespace

// Gives the pet's animation, the delay of the food's sound and the delay of the burp, where a
// negative burp means none. Food 4 sounds at once and burps after 0.85 s; food 15 plays "wrong",
// sounds after 1.38 s and has no burp.
Reaction ReactionFor(int id) {
    switch (id) {
    case 2: case 4: case 6: case 10: return {"erupt", 0.f, 0.85f};
    case 15: return {"wrong", 1.38f, -1.f};
    default: return {"ok", 0.f, -1.f};
    }
}

// The list is cleared only after the guard has agreed to open, so a refused request leaves the
// shelf as it was.
bool OpenFridge(ConsumableList* list) {
    if (!Cabinet::CabinetGuard::Open("Refrigerator")) return false;
    if (list) list->ClearList();
    return true;
}

// --- Controller ----------------------------------------------------------------------------------

void Controller::Awake() {
    Level::Awake();
    OpenRefrigerator::cc = this;
    Consumable::controller = this;
}

void Controller::OnDestroy() {
    // Clears the reference only if it still points here, so a controller that registered later
    // keeps its place.
    if (OpenRefrigerator::cc.get() == this) OpenRefrigerator::cc = nullptr;
    if (Consumable::controller.get() == this) Consumable::controller = nullptr;
    Level::OnDestroy();
}

// --- ConsumableList ------------------------------------------------------------------------------

void ConsumableList::Awake() {
    ::Consumable::ConsumablesList::Awake();
    FeedArrows::dishes = this;
}

// Closes the gate at once, without waiting for Update to notice a plate in motion. Resetting the
// clock holds it closed for at least 0.2 s.
void ConsumableList::MarkMoving() {
    movingDishes = true;
    sinceMove_ = 0;
}

void ConsumableList::Update() {
    const float dt = engine::Time::deltaTime();
    yeaTimer += dt;
    // This clock runs on its own and is not restarted by a cheer, so two cheers can fall closer
    // together than yeaTime, one on each side of a tick.
    if (yeaTimer >= yeaTime) {
        yeaTimer = 0;
        canYeah = true;
    }
    const bool moving = std::any_of(consumables.begin(), consumables.end(), [](const engine::Ref<::Consumable::Consumable>& r) {
        return r.get() && r->isMooving();
    });
    if (moving) sinceMove_ = 0;
    else sinceMove_ += dt;
    // The shelf counts as moving until every plate has been still for 0.2 s. With frames of 0.15
    // s, the first still frame is blocked and the second, at 0.30 s, is free.
    movingDishes = moving || sinceMove_ < 0.2f;
}

// The clip is taken by value so that the routine keeps it alive across the wait.
engine::Routine ConsumableList::Later(engine::AudioClipPtr clip, float seconds) {
    co_await engine::WaitSeconds{seconds};
    services::PlayEffect(clip);
}

void ConsumableList::PlayFX(int id) {
    if (!IsFood(id)) return;
    if (auto* bg = Pick(bgAudioFood))
        services::PlaySound(*bg, false, services::SoundChannel::Narration, services::sound_priority::Low,
                            services::SoundType::Effect);
    const Reaction r = ReactionFor(id);
    const engine::AudioClipPtr& food = audioFood[size_t(id)];
    if (r.foodSound <= 0) services::PlayEffect(food);
    else StartRoutine(Later(food, r.foodSound));
    if (r.burp >= 0) StartRoutine(Later(erupt, r.burp));
}

// --- Consumable (a plate) ------------------------------------------------------------------------

ConsumableList* Consumable::shelf() const {
    // Prefers the list this plate belongs to and falls back on the controller's. The result can be
    // null.
    if (auto* l = dynamic_cast<ConsumableList*>(cc.get())) return l;
    Controller* c = controller.get();
    return c ? c->list.get() : nullptr;
}

void Consumable::OnMouseDown() {
    ConsumableList* list = shelf();
    // A plate without food works as a refrigerator door. While the refrigerator is open the press
    // is dropped before pressed_ is set, so its release does nothing either.
    if (id < 0) {
        if (Cabinet::CabinetGuard::IsOpen()) return;
        pressed_ = true;
        if (auto* sr = picture()) sr->color = kGrey;
        Click();
        engine::Log::Info("Open Shop");
        OpenFridge(list);
        return;
    }
    if (!canPick || !list || list->movingDishes || isMooving() || !IsFood(id)) return;
    pressed_ = true;
    if (auto* b = badge())
        if (auto* holder = b->transform().parent()) holder->gameObject().SetActive(false);
    engine::Log::Info("Should drag");
    isDragging = true;
    // Whatever this plate or another touched before, only a contact of this drag counts.
    if (Controller* c = controller.get()) c->readyToEat = false;
    SetMasked(false);
}

// Eating comes first because UseConsumable clears isDragging when it succeeds. If it refuses, as
// when the dishes are moving, the flag is still set and the plate is sent back here.
void Consumable::OnMouseUp() {
    if (!pressed_) return;
    pressed_ = false;
    Controller* c = controller.get();
    if (c && c->readyToEat && isDragging && IsFood(id)) UseConsumable();
    if (isDragging) {
        isDragging = false;
        SetMasked(true);
        if (ConsumableList* list = shelf()) list->ResetTransform(&transform(), initialPos, anim());
        SetAmmountText();
    } else if (auto* sr = picture()) {
        sr->color = engine::Color::White();
    }
}

// Nail contacts belong to the base class. Touching the pet counts only during a drag, so a plate
// that merely slides past it cannot be eaten.
void Consumable::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& g = other.gameObject();
    if (g.CompareTag("InternalNail") || g.CompareTag("ExternalNail")) {
        ::Consumable::Consumable::OnTriggerEnter2D(other);
        return;
    }
    if (g.CompareTag("Player") && isDragging)
        if (Controller* c = controller.get()) c->readyToEat = true;
}

void Consumable::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Player") && isDragging)
        if (Controller* c = controller.get()) c->readyToEat = false;
}

// Eats one portion if the shelf is at rest. The steps after the main block run even when nothing
// was eaten.
void Consumable::UseConsumable() {
    ConsumableList* list = shelf();
    Controller* ctrl = controller.get();
    if (list && !list->movingDishes && IsFood(id)) {
        const int food = id;
        if (list->canYeah) {
            Main* main = Main::Instance();
            switch (engine::Random::Range(0, 3)) {
            case 0: if (main) main->Yeah(); break;
            case 1: if (main) main->Waw(); break;
            default:
                if (auto* clip = Pick(list->yummyClips)) services::PlayEffect(*clip);
                break;
            }
            // The cheer is used up even if there was no clip to play.
            list->canYeah = false;
        }
        if (isDragging) {
            isDragging = false;
            transform().SetPosition({0, 0, 0});
        }
        if (ctrl) {
            if (auto* mouth = ctrl->mouthPosition.get(); mouth && ctrl->eatParticles) engine::Instantiate(ctrl->eatParticles, mouth);
            const engine::Vec3 at = ctrl->mouthPosition ? ctrl->mouthPosition->position() : engine::Vec3{};
            if (const auto& treat = list->foodTemplates[size_t(food)]) engine::Instantiate(treat, at);
            if (auto* pet = ctrl->unicornAnim.get(); pet && pet->valid()) {
                pet->state().SetAnimation(0, ReactionFor(food).animation, false);
                // Queued behind the reaction on the same track, so the pet goes back to idling
                // when the reaction ends.
                pet->state().AddAnimation(0, "idle", true, 0);
            }
        }
        list->PlayFX(food);
        counter = std::max(0, counter - 1);
        // The bought list is indexed by food id, so the new count must be written before the save
        // at the end. A count of 3 is stored as 2.
        if (auto* counts = list->consumablesBought; counts && size_t(food) < counts->size()) (*counts)[size_t(food)] = counter;
        // The ring's duplicate of this food shows the same count.
        for (auto& ref : list->consumables)
            if (auto* other = ref.get(); other && other != this && other->id == food) {
                other->counter = counter;
                other->SetAmmountText();
            }
        SetMasked(true);
        if (counter == 0) {
            // When the last portion is gone and Remove returns false, the plate stays on the shelf
            // as an empty one.
            if (!list->Remove(this)) Restart();
        } else {
            isDragging = false;
            list->ResetTransform(&transform(), initialPos, anim());
        }
    }
    // The meal is over, eaten or not: the next one needs a contact of its own.
    if (ctrl) ctrl->readyToEat = false;
    SetAmmountText();
    services::DataSave();
}

// Turns the plate into an empty one. The id of -1 makes the next press open the refrigerator
// instead of starting a drag.
void Consumable::Restart() {
    ConsumableList* list = shelf();
    if (auto* sr = picture()) {
        if (list) sr->sprite = list->empty;
        sr->color = engine::Color::White();
    }
    if (list) SetPicture(list->empty);
    id = -1;
    type = ::Consumable::BathTypes::None;
    counter = 0;
    isDragging = false;
    canPick = false;
    if (list) list->ResetTransform(&transform(), initialPos, anim());
    SetMasked(true);
}

// --- FoodDetector, FeedArrows --------------------------------------------------------------------

void FoodDetector::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& g = other.gameObject();
    if (!g.CompareTag("Dragable")) return;
    auto* plate = g.GetComponent<::Consumable::Consumable>();
    // A plate in the child's hand is ignored, so dragging it across the edge neither plays the
    // slide animation nor switches its badge.
    if (!plate || plate->isDragging) return;
    if (auto* a = plate->anim()) a->Play(_in ? "BathIn" : "BathOut");
    if (auto* label = plate->badge()) label->gameObject().SetActive(_in);
}

void FeedArrows::Update() {
    ConsumableList* list = dishes.get();
    auto* col = GetComponent<engine::Collider2D>();
    if (!col) return;
    const bool on = !list || !list->movingDishes;
    // Whitens the arrow just as it becomes pressable again, so the grey of the last press does not
    // linger.
    if (on && !col->enabled()) Tint(gameObject(), engine::Color::White());
    col->SetEnabled(on);
}

void FeedArrows::OnMouseDown() {
    ConsumableList* list = dishes.get();
    if (!list || list->movingDishes) return;
    Click();
    Tint(gameObject(), kGrey);
    // Must happen in the same press, or a second tap before the next Update could start another
    // move.
    list->MarkMoving();
    list->LateralMove(isRight);
    // The detectors get opposite roles: the right arrow makes the right one send plates out and
    // the left one bring them in.
    if (auto* r = rightDetector.get()) r->_in = !isRight;
    if (auto* l = leftDetector.get()) l->_in = isRight;
}

void FeedArrows::OnMouseUp() { Tint(gameObject(), engine::Color::White()); }

// --- OpenRefrigerator ----------------------------------------------------------------------------

void OpenRefrigerator::OnMouseDown() {
    Controller* c = cc.get();
    ConsumableList* list = c ? c->list.get() : nullptr;
    // The tag "Finish" marks the control that closes the refrigerator; any other object with this
    // behaviour is a door that opens it.
    if (!gameObject().CompareTag("Finish")) {
        if (Cabinet::CabinetGuard::IsOpen()) return;
        Click();
        OpenFridge(list);
        return;
    }
    Click();
    if (engine::Transform* parent = transform().parent()) engine::Destroy(&parent->gameObject());
    Cabinet::CabinetGuard::Closed();
    // Sets up again the list that OpenFridge cleared, after the guard has been told of the
    // closing.
    if (list) list->SetConsumables(true);
    services::DropDownSetModeBack();
}

}  // namespace ConsumableFood
