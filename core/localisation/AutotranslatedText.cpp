#include "core/localisation/AutotranslatedText.h"

#include "core/localisation/Targets.h"
#include "core/profile/ManagerUser.h"

void AutotranslatedText::Awake() {
    if (!marked) StartWaiting();
}

void AutotranslatedText::OnEnable() {
    // Switching the object off ends the wait; without a restart the label would stay untranslated.
    if (!marked && !applied_ && !waiting_.IsRunning()) StartWaiting();
}

void AutotranslatedText::UpdateText() {
    marked = true;
    StopRoutine(waiting_);
    Apply();
}

void AutotranslatedText::StartWaiting() { waiting_ = StartRoutine(WaitForProfile()); }

engine::Routine AutotranslatedText::WaitForProfile() {
    // The profile may still be loading when the scene's objects are created.
    while (!ManagerUser::READY) co_await engine::NextFrame{};
    Apply();
}

void AutotranslatedText::Apply() {
    applied_ = true;
    const Translation* t = localisation::FirstFor(translations, ManagerUser::UserInfo.Language);
    if (!t) return;
    localisation::SetText(gameObject(), t->Text);
}
