// The scene "Tracing": the salon backdrop, the host on the left, the letter in the middle with its
// checkpoints, the paint dots over it and the progress bar along the top.
#include <string>

#include "core/activity/Activity.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "minigames/tracing/Controller.h"
#include "shell/fitting/Backgrounds.h"
#include "shell/hand/Hand.h"
#include "shell/progress/ProgressBarUI.h"

namespace Tracing {
namespace {

using engine::GameObject;
namespace ui = engine::ui;
const std::string kArt = "art/minigames/tracing/";

}  // namespace

void BuildScene(const activity::Definition&) {
    services::EnsureRoot();

    auto* background = GameObject::Create("Background")->AddComponent<engine::SpriteRenderer>();
    background->sprite = engine::Sprites::Load("art/worlds/salon.svg", 1334, 750);
    background->sortingOrder = -100;
    background->gameObject().AddComponent<::Background>();  // covers the screen, whatever its shape

    auto* root = GameObject::Create("Tracing");
    auto* controller = root->AddComponent<Controller>();
    activity::Apply("Tracing", *controller);
    controller->iterations = 3;
    controller->starsReward = 10;
    controller->winReward = 50;
    controller->items = LettersFor(ManagerUser::UserInfo.Language);
    const int dotPx = int(22 * controller->letterScale * 100.f * 0.8f);
    controller->brush = engine::Sprites::Load(kArt + "paint_dot.svg", dotPx, dotPx);
    controller->startMarker = engine::Sprites::Load(kArt + "marker_start.svg", 100, 100);
    controller->continueMarker = engine::Sprites::Load(kArt + "marker_continue.svg", 100, 100);
    controller->endMarker = engine::Sprites::Load(kArt + "marker_end.svg", 100, 100);
    controller->dotCheckpoint = services::LoadClip("Sounds/pointer_ping");
    controller->pointerSound = services::LoadClip("Sounds/pop");

    auto* pivot = GameObject::Create("Pivot", &root->transform());
    pivot->transform().SetPosition({1.1f, -0.45f, 0});
    controller->pivot = &pivot->transform();
    controller->brushParent = &GameObject::Create("Brush", &root->transform())->transform();

    auto* host = GameObject::Create("Puff", &root->transform());
    host->transform().SetPosition({-4.6f, -3.5f, 0});
    host->transform().SetLocalScale({0.95f, 0.95f, 1});
    auto* figure = host->AddComponent<engine::SkeletonAnimation>("art/characters/puff/skeleton.json", "idle");
    figure->sortingOrder = 5;
    controller->moonpuff = host;
    controller->anim = figure;

    engine::Canvas* canvas = ui::CreateCanvas("TracingCanvas", 0, &root->transform());
    engine::Transform* ct = &canvas->transform();
    auto* bar = ProgressBarUI::Create(ct, {0, 330}, "Progress", "ProgressFill");
    controller->bar = bar;

    auto* handView = ui::CreateImage("Hand", ct, {135, 180}, {});
    handView->rectTransform()->SetPivot({0.42f, 0.98f});
    handView->raycastTarget = false;
    auto* hand = handView->gameObject().AddComponent<Hand>();
    hand->image = handView;
    controller->hand = hand;
}

}  // namespace Tracing
