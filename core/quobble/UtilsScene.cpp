// The Utils helpers that walk scene objects.
#include "core/quobble/Utils.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"

namespace Quobble {

bool Utils::CheckActiveHerarchy(const engine::Transform* t) {
    // A null transform, or one without a parent, skips the loop and counts as active.
    for (; t && t->parent(); t = t->parent())
        if (!t->gameObject().activeSelf()) return false;
    return true;
}

engine::Transform* Utils::GetLastActive(const engine::Transform* t) {
    if (!t) return nullptr;
    // Counting down makes the first active child found the answer: with children 0 to 3 and only 1
    // and 2 active, child 2 is returned.
    for (int i = t->childCount() - 1; i >= 0; --i) {
        engine::Transform* child = t->GetChild(i);
        if (child && child->gameObject().activeSelf()) return child;
    }
    return nullptr;
}

std::shared_ptr<engine::Texture> Utils::GetSubtexture(const engine::Sprite& sprite) { return sprite.GetSubtexture(); }

void Utils::ChangeLayerRecursive(engine::GameObject* go, int layer) {
    if (!go) return;
    // The recursion reads no active flag, so inactive children get the layer too.
    go->layer = layer;
    for (engine::Transform* child : go->transform().children()) ChangeLayerRecursive(&child->gameObject(), layer);
}

}  // namespace Quobble
