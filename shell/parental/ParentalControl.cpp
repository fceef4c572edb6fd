#include "shell/parental/ParentalControl.h"

#include "core/quobble/Routines.h"
#include "core/scenes/ManagerScenes.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"

void ParentalControl::Awake() { parentalControlOpened = true; }

void ParentalControl::Start() { SetOperation(); }

void ParentalControl::Update() {
    // Escape is also the device's back key.
    if (engine::Input::GetKeyDown(engine::Key::Escape)) CallbackClose();
}

void ParentalControl::OnDestroy() {
    // Gone with the screen under it: nothing typed here may still open anything.
    if (!closed_) {
        parentalControlOpened = false;
        solutionCallback_ = nullptr;
    }
}

std::string ParentalControl::typed() const {
    auto* t = awnser.get();
    return t ? t->text : std::string();
}

void ParentalControl::SetTyped(const std::string& text) {
    if (auto* t = awnser.get()) t->text = text;
}

void ParentalControl::CallbackNumber(int value) {
    if (solved_ || value < 0 || value > 9) return;
    SetTyped(typed() + std::to_string(value));
}

void ParentalControl::ResetAwnser() {
    if (solved_) return;
    SetTyped("");
}

void ParentalControl::CheckAwnser() {
    if (solved_) return;
    if (typed() != std::to_string(op_.z)) {
        SetOperation();
        SetTyped("");
        return;
    }
    solved_ = true;
    StartRoutine(Quobble::Routines::Do(solutionDelay, [this] {
        // Taken out first: whatever the action does, it runs once.
        auto action = std::move(solutionCallback_);
        solutionCallback_ = nullptr;
        if (action) action();
        CallbackClose();
    }));
}

void ParentalControl::CallbackClose() {
    if (closed_) return;
    closed_ = true;
    parentalControlOpened = false;
    solutionCallback_ = nullptr;
    engine::Destroy(&gameObject());
}

void ParentalControl::SetOperation() {
    // Both bounds may come out in either order; the random range swaps them then.
    int p = engine::Random::Range(1, 9);
    int q = engine::Random::Range(1, 9);
    SetOperation(Quobble::Operations::Multiplication(p, q));
}

void ParentalControl::SetOperation(const Quobble::Operation& operation) {
    op_ = operation;
    if (auto* t = firstNumb.get()) t->text = std::to_string(op_.x);
    if (auto* t = secondNumb.get()) t->text = std::to_string(op_.y);
}

namespace parental {
void Open(std::function<void()> onSolved) {
    ParentalControl::solutionCallback_ = std::move(onSolved);
    // One gate at a time: the one on screen now answers for the latest link.
    if (ParentalControl::parentalControlOpened) return;
    ManagerScenes::LoadSceneAdditiveMerge("ParentalControl");
}
}  // namespace parental
