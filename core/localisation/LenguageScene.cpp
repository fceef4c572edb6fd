#include "core/localisation/LenguageScene.h"

#include "core/localisation/Dict.h"
#include "core/localisation/Lenguage.h"
#include "core/localisation/Translate.h"
#include "core/main/BuildSwitches.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "core/scenes/Transition.h"
#include "engine/object/SceneManager.h"
#include "engine/ui/UI.h"

namespace Menu {

namespace {
// Over the drop-down (100), so that its buttons cannot be reached through the screen, and under the
// red flash (200) and the curtain (300) that reloads the screen behind it.
constexpr int kSortingOrder = 150;
// The button art keeps its proportions (600 x 420), so the buttons do too.
constexpr engine::Vec2 kButtonSize{210, 147};
constexpr float kColumnStep = 250, kRowStep = 158;
const engine::Color kPlum = engine::Color::Hex(0x3b2a4a);

namespace ui = engine::ui;

// The panel's heading: the title on its ribbon and the line under it.
void Heading(engine::Transform* panelT) {
    auto* ribbon = ui::CreateImage("Ribbon", panelT, {520, 130}, {0, 318}, "art/ui/ribbon.svg");
    auto* title = ui::CreateText("Title", &ribbon->transform(), {440, 80}, {0, 8}, "", 44);
    title->color = engine::Color::White();
    title->bold = true;
    title->bestFit = true;
    title->maxSize = 44;
    title->raycastTarget = false;
    Translate(title, "lenguage.title");
    auto* choose = ui::CreateText("Choose", panelT, {760, 44}, {0, 222}, "", 30);
    choose->color = kPlum;
    choose->raycastTarget = false;
    Translate(choose, "lenguage.choose");
}

// One language's button, at its place in the grid of three columns.
void LanguageButton(Lenguage* screen, engine::Transform* panelT, size_t i, const std::string& code, bool current) {
    const float x = (float(i % 3) - 1.f) * kColumnStep;
    const float y = 110.f - float(i / 3) * kRowStep;
    auto* button = ui::CreateButton("Language_" + code, panelT, kButtonSize, {x, y}, "art/ui/panel_blue.svg");
    auto* name = ui::CreateText("Name", &button->transform(), {kButtonSize.x - 24, kButtonSize.y - 16}, {},
                                Quobble::Dict::FromCode(code), 30);
    name->color = kPlum;
    name->bold = true;
    name->bestFit = true;
    name->minSize = 18;
    name->maxSize = 30;
    name->raycastTarget = false;
    if (current) {
        // The language in use: a gold star on the button's corner.
        // Tucked onto the corner far enough to stay off the line of text above the grid.
        auto* star = ui::CreateImage("Chosen", &button->transform(), {64, 64},
                                     {kButtonSize.x / 2 - 16, kButtonSize.y / 2 - 20}, "art/ui/star.svg");
        star->raycastTarget = false;
    }
    auto* lb = button->gameObject().AddComponent<LenguageButton>();
    lb->code = code;
    screen->lenguageButtons.push_back(lb);
    const engine::Ref<Lenguage> s(screen);
    button->onClick.Add([s, code] {
        // One choice per visit: after the first the curtain is already on its way.
        if (Transition::IsRunning()) return;
        if (auto* l = s.get()) l->CallbackLenguageButton(code);
    });
}

}  // namespace

void BuildLenguageScene(engine::Scene) {
    auto* canvas = ui::CreateCanvas("Lenguage", kSortingOrder);
    auto* root = &canvas->transform();

    // The backdrop takes the taps meant for the screen below.
    auto* tint = ui::CreateImage("Tint", root, {1334, 750}, {}, "", engine::Color(0.13f, 0.08f, 0.2f, 0.6f));
    tint->rectTransform()->SetAnchors({0, 0}, {1, 1});

    // A little smaller and lower than the screen's middle, so that the close button on its corner
    // stays clear of the star counter on the widest 16:9 screen.
    auto* panel = ui::CreateImage("Panel", root, {960, 672}, {0, -79}, "art/ui/panel.svg");
    auto* panelT = &panel->transform();
    panelT->SetLocalScale({0.85f, 0.85f, 1});
    Heading(panelT);

    auto* screen = panel->gameObject().AddComponent<Lenguage>();
    screen->subsceneParent = &canvas->gameObject();
    screen->narration = services::LoadClip("Narrations/en/language_choose");

    const std::string current = ManagerUser::UserInfo.Language;
    const auto& codes = BuildSwitches::Languages();
    for (size_t i = 0; i < codes.size(); ++i) LanguageButton(screen, panelT, i, codes[i], codes[i] == current);

    const engine::Ref<Lenguage> s(screen);
    auto* close = ui::CreateButton("CloseButton", panelT, {110, 110}, {470, 310}, "art/ui/btn_close.svg");
    close->onClick.Add([s] {
        if (auto* l = s.get()) l->CallbackClose();
    });
}

void RegisterLenguage() { engine::SceneManager::Register("Lenguage", BuildLenguageScene); }

}  // namespace Menu
