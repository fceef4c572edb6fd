#include "petcare/bath/BathHint.h"

#include "engine/io/Prefs.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "petcare/bath/Controller.h"
#include "petcare/cabinet/CabinetController.h"
#include "petcare/consumables/Consumable.h"
#include "petcare/consumables/ConsumablesList.h"
#include "shell/hand/Hand.h"

namespace Bath {
namespace {

/// Where the hand's canvas shows a point of the world.
engine::Vec3 ScreenOf(engine::Vec3 w) {
    if (auto* cam = engine::Camera::main()) return cam->WorldToScreenPoint(w);
    engine::Vec2 s = engine::ReferenceToScreen({w.x * 100.f + 667.f, 375.f - w.y * 100.f});
    return {s.x, s.y, 0};
}

// The pet's middle, above its feet (the rig stands on its object's position).
constexpr float kPetMiddle = 2.2f;

}  // namespace

void BathHint::Start() {
    if (engine::Prefs::GetInt(doneKey, 0) == 1 || !hand || !shower) {
        step_ = Step::Done;
        if (Hand* h = hand.get()) h->gameObject().SetActive(false);
        return;
    }
    ShowShower();
}

void BathHint::ShowShower() {
    Hand* h = hand.get();
    if (!h || !shower) return;
    h->gameObject().SetActive(true);
    engine::Vec3 target = pet ? pet->transform().position() + engine::Vec3{0, kPetMiddle, 0} : engine::Vec3{};
    h->HoldAndTravel(ScreenOf(shower->transform().position()), ScreenOf(target), 2.f);
}

engine::GameObject* BathHint::SoapOnShelf() const {
    Consumable::ConsumablesList* l = list.get();
    if (!l) return nullptr;
    // The first item the child can see and take: on the shelf, with units left, not scrolling.
    for (auto& r : l->consumables) {
        Consumable::Consumable* c = r.get();
        if (c && c->id >= 0 && c->counter > 0 && c->gameObject().activeInHierarchy() && !c->isMooving() &&
            !c->inUse())
            return &c->gameObject();
    }
    return nullptr;
}

void BathHint::Update() {
    if (step_ == Step::Done) return;
    Hand* h = hand.get();
    if (!h) return;
    // A cabinet over the room covers what the hand would point at.
    if (Cabinet::CabinetController::cc.get()) {
        h->gameObject().SetActive(false);
        covered_ = true;
        return;
    }
    if (covered_) {
        covered_ = false;
        if (step_ == Step::Shower) ShowShower();
    }
    if (step_ == Step::Shower) {
        if (!shower || !shower->isDragging()) return;
        step_ = Step::Soap;
        // While the child showers the hand waits out of the way.
        h->gameObject().SetActive(false);
        return;
    }
    // The soap step: after the shower is let go, point at a soap until one is taken.
    if (Consumable::ConsumablesList* l = list.get())
        for (auto& r : l->consumables)
            if (r && r->isDragging) return Finish();
    if (shower && shower->isDragging()) return;
    engine::GameObject* soap = SoapOnShelf();
    if (!soap) {
        // An empty shelf has nothing to show: the lesson ends with the shower.
        if (emptyFrames_++ > 60) Finish();
        return;
    }
    emptyFrames_ = 0;
    if (soap == pointedSoap_.get() && h->gameObject().activeSelf()) return;
    pointedSoap_ = soap;
    h->gameObject().SetActive(true);
    engine::Vec3 target = pet ? pet->transform().position() + engine::Vec3{0, kPetMiddle, 0} : engine::Vec3{};
    h->HoldAndTravel(ScreenOf(soap->transform().position()), ScreenOf(target), 2.f);
}

void BathHint::Finish() {
    step_ = Step::Done;
    if (Hand* h = hand.get()) h->gameObject().SetActive(false);
    engine::Prefs::SetInt(doneKey, 1);
}

}  // namespace Bath
