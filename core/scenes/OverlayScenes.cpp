#include "core/scenes/OverlayScenes.h"

#include "core/main/Services.h"
#include "core/scenes/Fade.h"
#include "core/scenes/OverlayUi.h"
#include "core/scenes/Transition.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace scenes {
namespace {
engine::GameObject* Canvas(const char* name, int layer) {
    auto* root = engine::GameObject::Create(name);
    // Placed over the screen first: children keep their place in their parent's rectangle as it is.
    root->AddComponent<engine::Canvas>()->UpdateLayout();
    // SetLayer writes to the Canvas component, so it has to follow AddComponent.
    overlayui::SetLayer(root, layer);
    return root;
}

/// A full-screen image of `art` (none: a plain rectangle in the image's colour).
engine::Image* FullScreen(const char* name, engine::GameObject* parent, const char* art) {
    auto* g = engine::GameObject::Create(name, &parent->transform());
    engine::RectTransform::Of(*g)->Stretch();
    auto* image = g->AddComponent<engine::Image>();
    if (art) image->sprite = engine::Sprites::Load(art, 1334, 750);
    return image;
}
}  // namespace

engine::GameObject* BuildTransition() {
    auto* root = Canvas("Transition", 300);
    // The curtain also catches taps, so nothing underneath is pressed while the scene changes.
    engine::Image* curtain = FullScreen("Curtain", root, "art/ui/curtain.svg");
    curtain->type = engine::Image::Type::Filled;
    curtain->fillMethod = engine::Image::FillMethod::Horizontal;
    curtain->fillOrigin = engine::Image::Left;
    // A fill of 0 leaves the screen uncovered. SetFillAmount also sets the alpha of the image's
    // children, but the clouds do not exist yet, so each gets its zero alpha in the loop below.
    overlayui::SetFillAmount(&curtain->gameObject(), 0);

    // Clouds drift left across the sky while the curtain is up.
    struct Cloud { const char* art; engine::Vec2 start, size; float speed; };
    const Cloud clouds[] = {
        {"art/ui/cloud.svg", {330, 170}, {420, 220}, 70},
        {"art/ui/cloud_small.svg", {-170, 230}, {0, 0}, 45},
        {"art/ui/cloud_small.svg", {600, -10}, {0, 0}, 55},
    };
    int i = 0;
    for (const Cloud& c : clouds) {
        auto* cloud = engine::GameObject::Create("Cloud" + std::to_string(i++), &curtain->transform());
        auto* image = cloud->AddComponent<engine::Image>();
        image->sprite = engine::Sprites::Load(c.art);
        // Clouds take no taps themselves, leaving them to the curtain.
        image->raycastTarget = false;
        // The size comes from the sprite, so the sprite must be assigned first.
        image->SetNativeSize();
        image->color.a = 0;
        auto* mov = cloud->AddComponent<TransitionCloudsMov>();
        mov->startPos = c.start;
        mov->speed = c.speed;
        mov->rectTransform = cloud;
    }

    auto* t = root->AddComponent<Transition>();
    // The behaviour sits on the root while the filled image is its child, so it needs this
    // reference to reach the curtain.
    t->image = &curtain->gameObject();
    t->time = 0.5f;
    t->sfx = services::LoadClip("Sounds/transition_whoosh");
    return root;
}

engine::GameObject* BuildFade() {
    auto* root = Canvas("Fade", 200);
    // Plain colour: a screen-sized white picture would hold 4 MB to be tinted.
    engine::Image* standard = FullScreen("FadeStandard", root, nullptr);
    engine::Image* additive = FullScreen("FadeAdditive", root, nullptr);
    standard->raycastTarget = additive->raycastTarget = false;
    auto* fade = root->AddComponent<Fade>();
    fade->imageStandard = &standard->gameObject();
    fade->imageAdditive = &additive->gameObject();
    return root;
}

}  // namespace scenes
