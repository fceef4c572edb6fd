/*
 * Waits frame by frame for the profile, then looks up the text for its language and writes it to
 * the label. Start, OnEnable and UpdateText all lead to Apply.
 */
#include "core/localisation/AutotranslatedRichText.h"

#include "core/localisation/Targets.h"
#include "core/profile/ManagerUser.h"
#include "engine/io/Log.h"

void AutotranslatedRichText::Start() {
    started_ = true;
    StartWaiting();
}

// Until Start has run, started_ blocks this path, so an early enable does not begin a second wait.
void AutotranslatedRichText::OnEnable() {
    // Switching the object off ends the wait; without a restart the label would stay untranslated.
    if (started_ && !applied_ && !waiting_.IsRunning()) StartWaiting();
}

void AutotranslatedRichText::UpdateText() {
    StopRoutine(waiting_);
    Apply();
}

void AutotranslatedRichText::StartWaiting() { waiting_ = StartRoutine(WaitForProfile()); }

engine::Routine AutotranslatedRichText::WaitForProfile() {
    while (!ManagerUser::READY) co_await engine::NextFrame{};
    Apply();
}

void AutotranslatedRichText::Apply() {
    // Set before the lookup, so a language without a text also counts as applied and later enables
    // do not repeat the warning.
    applied_ = true;
    const std::string& code = ManagerUser::UserInfo.Language;
    const Translation* t = localisation::FirstFor(translations, code);
    if (!t) {
        engine::Log::Warning("AutotranslatedRichText: Language not found (" + code + ")");
        return;
    }
    localisation::SetText(gameObject(), t->Text);
}
