// The scene "Lobby": the title picture, the play button in the middle of the lower half, and the
// language button in the top-right corner.
#include <algorithm>

#include "core/localisation/Translate.h"
#include "core/main/Main.h"
#include "core/main/Services.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/ui/UI.h"
#include "shell/hub/HubScenes.h"
#include "shell/lobby/Lobby.h"
#include "shell/fitting/Backgrounds.h"
#include "shell/fitting/Helpers.h"

namespace lobby {
namespace {

namespace ui = engine::ui;

void Build(engine::Scene) {
    services::EnsureRoot();

    auto* canvas = ui::CreateCanvas("LobbyCanvas", 0);
    canvas->sortingLayer = 0;
    auto* root = &canvas->transform();
    // Covers the whole screen, whatever its shape.
    fitting::CoverCanvas(*ui::CreateImage("Background", root, {1334, 750}, {}), "art/worlds/lobby.svg");
    // Two banks of clouds drift across at different speeds, wide enough for any screen.
    const float cloudsW = std::max(1334.f, fitting::CanvasSize(*canvas).x);
    auto* far = ui::CreateImage("CloudsFar", root, {cloudsW, 200}, {0, 300}, "art/ui/parallax/clouds_far.svg",
                                engine::Color(1, 1, 1, 0.6f));
    far->raycastTarget = false;
    auto* farMove = far->gameObject().AddComponent<Parallax>();
    farMove->speed = 14.f;
    auto* near = ui::CreateImage("CloudsNear", root, {cloudsW, 220}, {0, -300}, "art/ui/parallax/clouds_near.svg");
    near->raycastTarget = false;
    auto* nearMove = near->gameObject().AddComponent<Parallax>();
    nearMove->type = Parallax::Type::Relative;
    nearMove->relativeTo = engine::Ref<Parallax>(farMove);
    nearMove->relativeSpeed = 1.8f;

    auto* lobby = canvas->gameObject().AddComponent<Lobby>();
    lobby->BackgroundClip = services::LoadClip("Sounds/music_lobby");
    lobby->LocutionClip = services::LoadClip("Narrations/en/lobby_welcome");
    engine::Ref<Lobby> l(lobby);

    // A little lower than the middle of the lower half, so that the title's tails stay clear of it.
    auto* play = ui::CreateButton("PlayButton", root, {190, 190}, {0, -200}, "art/ui/btn_play.svg");
    play->onClick.Add([l] { if (auto* p = l.get()) p->PlayCallback(); });
    auto* plate = ui::CreateImage("PlayPlate", &play->transform(), {236, 62}, {0, -120}, "art/ui/plate.svg");
    plate->raycastTarget = false;
    // Inside the plate's outline; the longest word (German) takes the best fit.
    auto* label = ui::CreateText("PlayText", &plate->transform(), {206, 48}, {0, 2}, "", 38);
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->bold = true;
    label->bestFit = true;
    label->maxSize = 38;
    label->color = engine::Color::Hex(0x3b2a4a);
    label->raycastTarget = false;
    Translate(label, "lobby.play");

    auto* language = ui::CreateButton("LanguageButton", root, {112, 112}, {1334.f / 2 - 80, 375 - 80},
                                      "art/ui/btn_language.svg");
    language->onClick.Add([l] { if (auto* p = l.get()) p->LanguageCallback(); });
}

}  // namespace

void RegisterLobby() { engine::SceneManager::Register("Lobby", Build); }

}  // namespace lobby
