#include "core/scenes/OverlayScenes.h"

#include "core/main/Services.h"
#include "core/scenes/Fade.h"
#include "core/scenes/OverlayUi.h"
#include "core/scenes/Transition.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Sprites.h"

namespace scenes {
namespace {
// Overlay positions are reference pixels from the top-left corner, y up.
constexpr engine::Vec2 kScreenCentre{667, -375};
}  // namespace

void RegisterOverlayScenes() {
    engine::SceneManager::Register("Transition", [](engine::Scene) { BuildTransition(); });
    engine::SceneManager::Register("Desplegable", [](engine::Scene) {
        dropdown::BuildDesplegable();
        // The flash rides with the drop-down: the root loads it at start-up on every run.
        BuildFade();
    });
}

engine::GameObject* BuildTransition() {
    auto* root = engine::GameObject::Create("Transition");
    auto* curtain = engine::GameObject::Create("Curtain", &root->transform());
    overlayui::SetAnchoredPosition(curtain, kScreenCentre);
    overlayui::SetSprite(curtain, engine::Sprites::Load("art/ui/curtain.svg", 1334, 750));
    overlayui::SetFillAmount(curtain, 0);

    // Clouds drift left across the sky while the curtain is up.
    struct Cloud { const char* art; engine::Vec2 start; float speed; };
    const Cloud clouds[] = {
        {"art/ui/cloud.svg", {330, 170}, 70},
        {"art/ui/cloud_small.svg", {-170, 230}, 45},
        {"art/ui/cloud_small.svg", {600, -10}, 55},
    };
    int i = 0;
    for (const Cloud& c : clouds) {
        auto* cloud = engine::GameObject::Create("Cloud" + std::to_string(i++), &curtain->transform());
        overlayui::SetSprite(cloud, engine::Sprites::Load(c.art));
        auto* mov = cloud->AddComponent<TransitionCloudsMov>();
        mov->startPos = c.start;
        mov->speed = c.speed;
        mov->rectTransform = cloud;
    }

    auto* t = root->AddComponent<Transition>();
    t->image = curtain;
    t->time = 0.5f;
    t->sfx = services::LoadClip("Sounds/transition_whoosh");
    overlayui::SetLayer(root, 100);
    return root;
}

engine::GameObject* BuildFade() {
    auto* root = engine::GameObject::Create("Fade");
    auto* standard = engine::GameObject::Create("FadeStandard", &root->transform());
    overlayui::SetAnchoredPosition(standard, kScreenCentre);
    overlayui::SetSprite(standard, engine::Sprites::Load("art/ui/fade_white.svg", 1334, 750));
    auto* additive = engine::GameObject::Create("FadeAdditive", &root->transform());
    overlayui::SetAnchoredPosition(additive, kScreenCentre);
    overlayui::SetSprite(additive, engine::Sprites::Load("art/ui/fade_white.svg", 1334, 750));
    auto* fade = root->AddComponent<Fade>();
    fade->imageStandard = standard;
    fade->imageAdditive = additive;
    overlayui::SetLayer(root, 90);
    return root;
}

}  // namespace scenes
