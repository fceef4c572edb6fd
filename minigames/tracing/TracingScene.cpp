// The scene "Tracing": the salon backdrop, the host on the left, the letter in the middle with its
// checkpoints, the paint dots over it and the progress bar along the top.
#include <array>
#include <string>

#include "core/activity/Activity.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "minigames/tracing/Controller.h"
#include "shell/hand/Hand.h"
#include "shell/kit/SceneKit.h"
#include "shell/progress/ProgressBarUI.h"

namespace Tracing {
namespace {

const std::string kArt = "art/minigames/tracing/";
/// The checkpoint markers' art, by PointerType.
constexpr std::array<const char*, 3> kMarkers{"marker_start.svg", "marker_continue.svg", "marker_end.svg"};

void Tune(Controller& c) {
    c.iterations = 3;
    c.starsReward = 10;
    c.winReward = 50;
    c.items = LettersFor(ManagerUser::UserInfo.Language);
    const int dotPx = int(22 * c.letterScale * 100.f * 0.8f);
    c.brush = engine::Sprites::Load(kArt + "paint_dot.svg", dotPx, dotPx);
    for (size_t i = 0; i < kMarkers.size(); ++i) c.markers[i] = engine::Sprites::Load(kArt + kMarkers[i], 100, 100);
    c.dotCheckpoint = services::LoadClip("Sounds/pointer_ping");
    c.pointerSound = services::LoadClip("Sounds/pop");
}

}  // namespace

void BuildScene(const activity::Definition& def) {
    auto [root, controller] = kit::Open<Controller>(def, {.backdrop = "art/worlds/salon.svg"});
    Tune(*controller);
    controller->pivot = &kit::Part("Pivot", &root->transform())->transform();
    controller->pivot->SetPosition({1.1f, -0.45f, 0});
    controller->brushParent = &kit::Part("Brush", &root->transform())->transform();

    controller->anim = kit::Host({.position = {-4.6f, -3.5f, 0}, .scale = 0.95f}, &root->transform());
    controller->moonpuff = &controller->anim->gameObject();

    engine::Canvas* canvas = engine::ui::CreateCanvas("TracingCanvas", 0, &root->transform());
    controller->bar = ProgressBarUI::Create(&canvas->transform(), {0, 330}, "Progress", "ProgressFill");
    // It only traces, so the ease its travels get here never shows.
    controller->hand = Hand::CreateOnCanvas(&canvas->transform());
}

}  // namespace Tracing
