#include "shell/gallery/AnimGallery.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"

namespace gallery {
namespace {

using namespace engine;

SkeletonAnimation* Figure(Transform* parent, const char* name, const char* path, Vec3 at) {
    auto* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale({0.36f, 0.36f, 1});
    return go->AddComponent<SkeletonAnimation>(path);
}

}  // namespace

void BuildAnimSection(Transform* parent) {
    // Track 0 loops the breathing idle.
    Figure(parent, "GallerySloth", "art/pets/sloth/skeleton.json", {-1.6f, 0, 0})->initialAnimation = "idle";

    // "happy" then "ok", then back to "idle": the queue the activities use after every answer, looped
    // here by queueing it again whenever idle has played twice.
    auto* cat = Figure(parent, "GalleryCat", "art/pets/cat/skeleton.json", {0, 0, 0});
    auto queue = [cat] {
        cat->state().SetAnimation(0, "happy", false);
        cat->state().AddAnimation(0, "ok", false);
        cat->state().AddAnimation(0, "idle", true);
    };
    queue();
    cat->state().onComplete.Add([cat, queue](TrackEntry& e) {
        if (e.animationName() == "idle" && e.TrackTime() >= 2 * e.AnimationEnd() - 1e-3f) queue();
    });

    // An animator clip bounces the object while the skeleton plays on top of it.
    auto* holder = GameObject::Create("GalleryUnicornBounce", parent);
    holder->transform().SetLocalPosition({1.6f, 0, 0});
    auto* animator = holder->AddComponent<Animator>();
    animator->LoadController("gallery_controller");
    auto* unicorn = Figure(&holder->transform(), "GalleryUnicorn", "art/pets/unicorn/skeleton.json", {0, 0, 0});
    unicorn->initialAnimation = "wet";
}

}  // namespace gallery
