#include "shell/gallery/AnimGallery.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

namespace gallery {
namespace {

using namespace engine;

constexpr float kFigureScale = 0.24f;  // a pet about 1.3 units tall
constexpr float kSpacing = 1.05f;
constexpr float kFeet = -1.1f;

SkeletonAnimation* Figure(Transform* parent, const char* name, const char* path, Vec3 at) {
    auto* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale({kFigureScale, kFigureScale, 1});
    return go->AddComponent<SkeletonAnimation>(path);
}

}  // namespace

void BuildAnimSection(Transform* parent) {
    // Track 0 loops the breathing idle.
    Figure(parent, "GallerySloth", "art/pets/sloth/skeleton.json", {-kSpacing, kFeet, 0})->initialAnimation = "idle";

    // "happy" then "ok", then back to "idle": the queue the activities use after every answer, started
    // again whenever idle has played twice.
    auto* cat = Figure(parent, "GalleryCat", "art/pets/cat/skeleton.json", {0, kFeet, 0});
    auto queue = [cat] {
        cat->state().SetAnimation(0, "happy", false);
        cat->state().AddAnimation(0, "ok", false);
        cat->state().AddAnimation(0, "idle", true);
    };
    queue();
    cat->state().onComplete.Add([cat, queue](TrackEntry& e) {
        if (e.animationName() == "idle" && e.TrackTime() >= 2 * e.AnimationEnd() - 1e-3f) queue();
    });

    // An animator clip hops the holder while the skeleton plays on top of it; clips set absolute local
    // values, so the holder sits at the origin of a spot of its own.
    auto* spot = GameObject::Create("GalleryUnicornSpot", parent);
    spot->transform().SetLocalPosition({kSpacing, kFeet, 0});
    auto* holder = GameObject::Create("GalleryUnicornBounce", &spot->transform());
    auto* animator = holder->AddComponent<Animator>();
    animator->LoadController("gallery_controller");
    Figure(&holder->transform(), "GalleryUnicorn", "art/pets/unicorn/skeleton.json", {0, 0, 0})->initialAnimation = "wet";
}

void BuildUiSkeletonSection(const GalleryCell& cell) {
    Canvas* canvas = ui::CreateCanvas("GalleryUiSkeletons", 10);
    Vec2 centre{cell.screenRect.x + cell.screenRect.w / 2 - 667.f, 375.f - (cell.screenRect.y + cell.screenRect.h / 2)};
    float w = cell.screenRect.w * 0.42f, h = cell.screenRect.h * 0.6f;

    // The egg of the finish screen: "open" once, then its idle.
    RectTransform* eggBox = ui::CreateRect("GalleryEgg", &canvas->transform(), {w, h}, centre + Vec2{-w * 0.55f, -10});
    auto* egg = eggBox->gameObject().AddComponent<SkeletonGraphic>("art/ui/egg/skeleton.json");
    egg->state().SetAnimation(0, "open", false);
    egg->state().AddAnimation(0, "idle", true, 0.5f);

    // The hub's pet with a picture in place of its figure (the photographed pet).
    RectTransform* petBox = ui::CreateRect("GalleryPetPicture", &canvas->transform(), {w, h}, centre + Vec2{w * 0.55f, -10});
    auto* pet = petBox->gameObject().AddComponent<SkeletonGraphic>("art/pets/sloth/skeleton.json", "idle");
    pet->overrideTexture = Sprites::Load("art/pets/sloth/head.svg", 200, 0)->texture;
}

void AddAnimGallerySections() {
    AddGallerySection("Skeletons", [](const GalleryCell& c) { BuildAnimSection(c.root); });
    AddGallerySection("UiSkeletons", BuildUiSkeletonSection);
}

}  // namespace gallery
