// The "Desplegable" scene: the drop-down in the top-left corner. The panel waits just off the left
// edge of the screen and slides right, out from under the options button, with the language and
// music buttons on it.
#include <functional>

#include "shell/dropdown/DesplegableScene.h"

#include "core/scenes/OverlayScenes.h"
#include "core/scenes/OverlayUi.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/dropdown/Desplegable.h"

namespace dropdown {
namespace {
constexpr engine::Vec2 kCorner{100, -90};  // the options button's centre from the top-left corner
constexpr float kOpenX = 445;              // how far the panel slides out
constexpr engine::Vec2 kButton{128, 128};

engine::GameObject* Rect(const char* name, engine::GameObject* parent, engine::Vec2 anchored, engine::Vec2 size) {
    auto* g = engine::GameObject::Create(name, &parent->transform());
    auto* r = engine::RectTransform::Of(*g);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(anchored);
    return g;
}

engine::GameObject* Picture(const char* name, engine::GameObject* parent, engine::Vec2 anchored, engine::Vec2 size,
                            const char* art) {
    auto* g = Rect(name, parent, anchored, size);
    auto* image = g->AddComponent<engine::Image>();
    image->LoadSprite(art);
    return g;
}

engine::GameObject* RoundButton(const char* name, engine::GameObject* parent, engine::Vec2 anchored, const char* art,
                                engine::Ref<Desplegable> d, void (Desplegable::*handler)()) {
    auto* g = Picture(name, parent, anchored, kButton, art);
    g->AddComponent<engine::Button>()->onClick.Add([d, handler] {
        if (auto* p = d.get()) (p->*handler)();
    });
    return g;
}
}  // namespace

engine::GameObject* BuildDesplegable() {
    auto* root = engine::GameObject::Create("Desplegable");
    // Placed over the screen first: children keep their place in their parent's rectangle as it is.
    root->AddComponent<engine::Canvas>()->UpdateLayout();
    overlayui::SetLayer(root, 100);
    auto* d = root->AddComponent<Desplegable>();

    auto* corner = Rect("Corner", root, {}, {0, 0});
    auto* cornerRect = engine::RectTransform::Of(*corner);
    cornerRect->SetAnchors({0, 1}, {0, 1});
    cornerRect->SetAnchoredPosition(kCorner);

    auto* panel = Rect("Panel", corner, {0, 0}, {0, 0});
    auto* background = Picture("PanelBackground", panel, {-300, 0}, {400, 136}, "art/ui/dropdown_panel.svg");
    background->GetComponent<engine::Image>()->raycastTarget = false;
    auto* opened = Rect("PanelOpened", corner, {kOpenX, 0}, {0, 0});
    opened->AddComponent<engine::Image>()->color = engine::Color::Clear();

    // Placed where they sit on the closed panel; start re-parents them onto it.
    auto* language = RoundButton("LanguageButton", corner, {-310, 0}, "art/ui/btn_language.svg", d,
                                 &Desplegable::CallbackLanguage);
    auto* languageText = Rect("LanguageText", language, {0, -50}, {120, 40});
    auto* label = languageText->AddComponent<engine::Text>();
    label->fontSize = 28;
    label->bold = true;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    auto* music = RoundButton("MusicButton", corner, {-185, 0}, "art/ui/btn_music_on.svg", d,
                              &Desplegable::CallbackSound);
    auto* options = RoundButton("OptionsButton", corner, {0, 0}, "art/ui/btn_options.svg", d,
                                &Desplegable::CallbackOptions);
    auto* back = RoundButton("BackButton", corner, {0, 0}, "art/ui/btn_back.svg", d, &Desplegable::CallbackBack);

    d->backgroundRectTransform = panel;
    d->backgroundRectTransformOpened = opened;
    d->languageButtonImage = language;
    d->soundButtonimage = music;
    d->desplegableTime = 0.3f;
    d->musicOnSprite = engine::Sprites::Load("art/ui/btn_music_on.svg", 128, 128);
    d->musicOffSprite = engine::Sprites::Load("art/ui/btn_music_off.svg", 128, 128);
    d->languageText = languageText;
    d->backButton = back;
    d->optionsButton = options;
    return root;
}

}  // namespace dropdown
