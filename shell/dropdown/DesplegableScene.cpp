// The "Desplegable" scene: the drop-down in the top-left corner. The panel hides to the left, under
// the options button, and slides right to show the language and music buttons.
#include "core/main/Services.h"
#include "core/scenes/OverlayScenes.h"
#include "core/scenes/OverlayUi.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprites.h"
#include "shell/dropdown/Desplegable.h"

namespace dropdown {
namespace {
constexpr engine::Vec2 kCorner{100, -90};  // the options button's centre from the top-left corner
constexpr float kOpenX = 445;              // how far the panel slides out

engine::GameObject* Make(const char* name, engine::GameObject* parent, engine::Vec2 anchored, const char* art = nullptr,
                         int w = 0, int h = 0) {
    auto* g = engine::GameObject::Create(name, &parent->transform());
    overlayui::SetAnchoredPosition(g, anchored);
    if (art) overlayui::SetSprite(g, engine::Sprites::Load(art, w, h));
    return g;
}
}  // namespace

engine::GameObject* BuildDesplegable() {
    auto* root = engine::GameObject::Create("Desplegable");
    auto* corner = Make("Corner", root, kCorner);
    // Closed, the panel lies just off the left edge of the screen.
    auto* panel = Make("Panel", corner, {0, 0});
    Make("PanelBackground", panel, {-300, 0}, "art/ui/dropdown_panel.svg");
    auto* opened = Make("PanelOpened", corner, {kOpenX, 0});
    // Placed where they sit on the closed panel; start re-parents them onto it.
    auto* language = Make("LanguageButton", corner, {-310, 0}, "art/ui/btn_language.svg");
    auto* languageText = Make("LanguageText", language, {0, -44});
    auto* music = Make("MusicButton", corner, {-185, 0}, "art/ui/btn_music_on.svg");
    auto* options = Make("OptionsButton", corner, {0, 0}, "art/ui/btn_options.svg");
    auto* back = Make("BackButton", corner, {0, 0}, "art/ui/btn_back.svg");

    auto* d = root->AddComponent<Desplegable>();
    d->backgroundRectTransform = panel;
    d->backgroundRectTransformOpened = opened;
    d->languageButtonImage = language;
    d->soundButtonimage = music;
    d->desplegableTime = 0.3f;
    d->musicOnSprite = engine::Sprites::Load("art/ui/btn_music_on.svg");
    d->musicOffSprite = engine::Sprites::Load("art/ui/btn_music_off.svg");
    d->languageText = languageText;
    d->backButton = back;
    d->optionsButton = options;
    overlayui::SetLayer(root, 80);
    return root;
}

}  // namespace dropdown
