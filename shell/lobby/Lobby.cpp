#include "shell/lobby/Lobby.h"

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/scenes/Transition.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "shell/dropdown/Desplegable.h"

void Lobby::Start() {
    services::PlayEffect(BackgroundClip);
    services::PlayNarration(LocutionClip);
    if (auto* d = Desplegable::Instance()) d->SetMode(DesplegableMode::INVISIBLE);
    if (Main* m = Main::Instance()) {
        m->StarsCoud(false);
        m->GetStars(false);
    }
}

void Lobby::OnDestroy() {
    if (Main* m = Main::Instance()) m->StarsCoud(true);
}

void Lobby::Update() {
    if (engine::Input::BackPressed()) {
        engine::Log::Info("####### Application quit. Bye!");
        engine::Application::Quit();
    }
}

void Lobby::PlayCallback() {
    // The curtain takes one navigation at a time; a second tap must not burst and click again.
    if (Transition::IsRunning()) return;
    services::StarsExplosion(42, services::PointerWorldPosition(), true);
    if (Main* m = Main::Instance()) services::PlayEffect(m->scorePointsSound);
    services::TransitionLoad("Menu", 0.33f);
}

void Lobby::LanguageCallback() {
    // One screen at a time. The screen's own flag is not cleared when a choice reloads the lobby
    // under it, so look for the screen itself.
    if (engine::GameObject::Find("Lenguage") || Transition::IsRunning()) return;
    if (Main* m = Main::Instance()) services::PlayEffect(m->clickButtonMenu);
    services::LoadAdditiveMerge("Lenguage");
}
