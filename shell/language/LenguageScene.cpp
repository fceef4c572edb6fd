// The scene "Lenguage": merged over the screen it was opened from. A dimmed backdrop that swallows
// taps, a panel with nine buttons, each language written in its own words, and a close button. The
// language in use is picked out in gold.
#include "core/localisation/Dict.h"
#include "core/localisation/Lenguage.h"
#include "core/localisation/Translate.h"
#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "core/scenes/Transition.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/ui/UI.h"
#include "shell/hub/HubScenes.h"

namespace language {
namespace {

using engine::Vec2;
namespace ui = engine::ui;

void Build(engine::Scene) {
    auto* canvas = ui::CreateCanvas("Lenguage", 0);
    // Above the screen and its drop-down, under the curtain that reloads it.
    canvas->sortingLayer = 85;
    auto* root = &canvas->transform();
    auto* screen = canvas->gameObject().AddComponent<Menu::Lenguage>();
    screen->subsceneParent = &canvas->gameObject();
    screen->narration = services::LoadClip("Narrations/en/language_choose");
    engine::Ref<Menu::Lenguage> s(screen);

    ui::CreateImage("Backdrop", root, {1334 * 2, 750 * 2}, {}, "", engine::Color(0.1f, 0.06f, 0.16f, 0.6f));
    auto* panel = ui::CreateImage("Panel", root, {960, 620}, {0, -10}, "art/ui/panel.svg");
    auto* title = ui::CreateText("Title", &panel->transform(), {700, 70}, {0, 245}, "", 46);
    title->bold = true;
    title->bestFit = true;
    title->maxSize = 46;
    title->color = engine::Color::Hex(0x3b2a4a);
    title->raycastTarget = false;
    Translate(title, "lenguage.title");

    const std::string current = ManagerUser::UserInfo.Language;
    const auto& codes = Main::Languages();
    for (size_t i = 0; i < codes.size(); ++i) {
        const std::string code = codes[i];
        const Vec2 pos{-290.f + 290.f * float(i % 3), 130.f - 130.f * float(i / 3)};
        const bool chosen = code == current;
        auto* button = ui::CreateButton("Language_" + code, &panel->transform(), {260, 96}, pos, "",
                                        chosen ? engine::Color::Hex(0xf4da40) : engine::Color::Hex(0xffffff));
        auto* name = ui::CreateText("Name", &button->transform(), {240, 80}, {}, Quobble::Dict::FromCode(code), 34);
        name->bold = true;
        name->bestFit = true;
        name->maxSize = 34;
        name->color = engine::Color::Hex(0x3b2a4a);
        name->raycastTarget = false;
        auto* tag = button->gameObject().AddComponent<Menu::LenguageButton>();
        tag->code = code;
        screen->lenguageButtons.push_back(tag);
        button->onClick.Add([s, code] {
            // One choice per visit: the curtain is already on its way after the first.
            if (Transition::IsRunning()) return;
            if (auto* l = s.get()) l->CallbackLenguageButton(code);
        });
    }

    auto* close = ui::CreateButton("CloseButton", &panel->transform(), {96, 96}, {440, 270}, "art/ui/btn_close.svg");
    close->onClick.Add([s] { if (auto* l = s.get()) l->CallbackClose(); });
}

}  // namespace

void RegisterLenguage() { engine::SceneManager::Register("Lenguage", Build); }

}  // namespace language
