/*
 * Runs the language screen and keeps the static lenguageOpened flag in step with it. Back and the
 * close button both end in Close, while a choice changes the language, tells the listeners and
 * starts a scene load without calling Close, leaving the flag to OnDestroy.
 */
#include "core/localisation/Lenguage.h"

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "core/scenes/ManagerScenes.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"

namespace Menu {

namespace {
void PlayClick() {
    if (Main* m = Main::Instance()) services::PlayEffect(m->clickButtonMenu);
}
}  // namespace

void Lenguage::Start() {
    if (!subsceneParent) subsceneParent = &gameObject();
    lenguageOpened = true;
    services::PlayNarration(narration);
}

void Lenguage::Update() {
    if (engine::Input::BackPressed()) Close();
}

void Lenguage::OnDestroy() { lenguageOpened = false; }

void Lenguage::CallbackClose() { Close(); }

void Lenguage::Close() {
    lenguageOpened = false;
    PlayClick();
    engine::Destroy(subsceneParent ? subsceneParent : &gameObject());
}

void Lenguage::CallbackLenguageButton(const std::string& code) {
    PlayClick();
    ManagerUser::ChangeLanguage(code);
    // Raised after ChangeLanguage, so listeners run once the change has been requested.
    OnLenguageChange.Raise(code);
    engine::Log::Info("Language changed to: " + code);
    // An unset activeScene is checked first and leads to the menu, as does any scene but the
    // lobby.
    const bool inLobby = ManagerScenes::activeScene && *ManagerScenes::activeScene == "Lobby";
    services::TransitionLoad(inLobby ? "Lobby" : "Menu", 0.33f);
}

}  // namespace Menu
