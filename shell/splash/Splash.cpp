#include "shell/splash/Splash.h"

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "engine/object/GameObject.h"
#include "shell/dropdown/Desplegable.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

void Splash::Start() {
    // The logos fill the screen: no star counter, and the options wait for the lobby and the hub.
    if (Main* m = Main::Instance()) {
        m->StarsCoud(false);
        m->GetStars(false);
    }
    StartRoutine(HideOptions());
    StartRoutine(Run());
}

void Splash::OnDestroy() {
    // The splash also opens the way to a room started straight from the command line; the counter
    // it hid must not stay hidden there.
    if (Main* m = Main::Instance()) m->StarsCoud(true);
}

engine::Routine Splash::HideOptions() {
    // The root loads the drop-down alongside this scene, so it may arrive a few frames after the
    // splash has started; hide it as soon as it is there.
    for (int frame = 0; frame < 60; ++frame) {
        if (auto* d = Desplegable::Instance()) {
            d->SetMode(DesplegableMode::INVISIBLE);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine Splash::FadeForeground(float fromAlpha, float toAlpha) {
    float t = 0;
    while (t < fadeSeconds) {
        t += engine::Time::deltaTime();
        const float k = t / fadeSeconds > 1 ? 1 : t / fadeSeconds;
        if (auto* f = foreground.get()) f->color = engine::Color(1, 1, 1, fromAlpha + (toAlpha - fromAlpha) * k);
        co_await engine::NextFrame{};
    }
    if (auto* f = foreground.get()) f->color = engine::Color(1, 1, 1, toAlpha);
}

engine::Routine Splash::Run() {
    if (auto* f = foreground.get()) f->color = engine::Color(1, 1, 1, 1);
    if (auto* p = panel1.get()) p->SetActive(true);
    if (auto* p = panel2.get()) p->SetActive(false);
    co_await FadeForeground(1, 0);
    co_await engine::WaitSeconds{firstHold};
    co_await FadeForeground(0, 1);
    if (auto* p = panel1.get()) p->SetActive(false);
    if (auto* p = panel2.get()) p->SetActive(true);
    services::PlayEffect(logoClip);
    co_await FadeForeground(1, 0);
    co_await engine::WaitSeconds{secondHold};
    services::TransitionLoad("Lobby", 0.33f);
}
