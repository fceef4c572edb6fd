// The scene "Splash", the first of the build: it holds the application root, then shows the studio
// panel and the game's emblem before the lobby.
#include "core/main/Main.h"
#include "core/main/Services.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/ui/UI.h"
#include "shell/hub/HubScenes.h"
#include "shell/splash/Splash.h"
#include "engine/ui/RectTransform.h"
#include "shell/fitting/Backgrounds.h"

namespace splash {
namespace {

namespace ui = engine::ui;

void Build(engine::Scene) {
    services::EnsureRoot();

    auto* canvas = ui::CreateCanvas("SplashCanvas", 0);
    canvas->sortingLayer = 0;
    auto* root = &canvas->transform();
    // Each covers the whole screen, whatever its shape.
    auto* panel1 = ui::CreateImage("Panel1", root, {1334, 750}, {});
    fitting::CoverCanvas(*panel1, "art/worlds/splash_studio.svg");
    auto* panel2 = ui::CreateImage("Panel2", root, {1334, 750}, {});
    fitting::CoverCanvas(*panel2, "art/worlds/splash_emblem.svg");
    auto* foreground = ui::CreateImage("Foreground", root, {1334, 750}, {}, "", engine::Color::White());
    engine::RectTransform::Of(foreground->gameObject())->Stretch();
    foreground->raycastTarget = false;

    auto* splash = canvas->gameObject().AddComponent<Splash>();
    splash->foreground = engine::Ref<engine::Image>(foreground);
    splash->panel1 = engine::Ref<engine::GameObject>(&panel1->gameObject());
    splash->panel2 = engine::Ref<engine::GameObject>(&panel2->gameObject());
    splash->logoClip = services::LoadClip("Sounds/jingle_splash");
}

}  // namespace

void RegisterSplash() { engine::SceneManager::Register("Splash", Build); }

}  // namespace splash
