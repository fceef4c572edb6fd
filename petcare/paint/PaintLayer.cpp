/*
 * Builds paint out of sprite masks parented to a layer object, and answers questions about which
 * children still count. AddDab creates a mask child and ties it to the layer's own sorting order,
 * while MakeMasked switches the layer's renderer to show only inside masks; paint needs both. The
 * counting and lookup functions skip children already marked for destruction, so their results are
 * right in the same frame as a removal.
 */
#include "petcare/paint/PaintLayer.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace paint {

bool FarEnough(const std::optional<engine::Vec2>& last, engine::Vec2 point, float gap) {
    // Each axis is tested alone, so the untouched zone is a square: with gap 0.2, a move of (0.15,
    // 0.15) is not due although it is about 0.21 long.
    if (!last) return true;
    return std::fabs(point.x - last->x) > gap || std::fabs(point.y - last->y) > gap;
}

engine::GameObject* AddDab(engine::GameObject& layer, engine::Vec2 world, const engine::SpritePtr& dab) {
    auto* g = engine::GameObject::Create("Dab", &layer.transform());
    g->layer = layer.layer;
    g->transform().SetPosition({world.x, world.y, 0});
    // Dabs keep their own size whatever the layer's scale.
    engine::Vec3 s = layer.transform().lossyScale();
    // The local scale is the inverse of the layer's world scale: a layer at 2 gives 0.5, and 2 *
    // 0.5 is 1. A zero axis falls back to 1 to avoid dividing by zero.
    g->transform().SetLocalScale({s.x != 0 ? 1 / s.x : 1, s.y != 0 ? 1 / s.y : 1, 1});
    auto* mask = g->AddComponent<engine::SpriteMask>();
    mask->sprite = dab;
    if (auto* r = layer.GetComponent<engine::SpriteRenderer>()) {
        // The range (order - 1, order] holds this layer's renderer alone.
        mask->isCustomRangeActive = true;
        mask->backSortingLayer = mask->frontSortingLayer = r->sortingLayer;
        mask->backSortingOrder = r->sortingOrder - 1;
        mask->frontSortingOrder = r->sortingOrder;
    }
    return g;
}

int DabCount(const engine::GameObject& layer) {
    int n = 0;
    for (engine::Transform* ch : layer.transform().children())
        if (!ch->gameObject().IsMarkedForDestroy() && ch->gameObject().GetComponent<engine::SpriteMask>()) ++n;
    return n;
}

void RemoveDabs(engine::GameObject& layer) {
    for (engine::Transform* ch : layer.transform().children())
        if (ch->gameObject().GetComponent<engine::SpriteMask>()) engine::Destroy(&ch->gameObject());
}

int LiveChildCount(const engine::Transform& holder) {
    int n = 0;
    for (engine::Transform* ch : holder.children())
        if (!ch->gameObject().IsMarkedForDestroy()) ++n;
    return n;
}

engine::Transform* LiveChild(const engine::Transform& holder, int index) {
    for (engine::Transform* ch : holder.children()) {
        if (ch->gameObject().IsMarkedForDestroy()) continue;
        // The index drops only on live children. With a destroyed child, then A, then B, index 1
        // passes A (1 to 0) and returns B. A negative index never meets 0 and ends in null.
        if (index-- == 0) return ch;
    }
    return nullptr;
}

engine::Transform* TopLayer(const engine::Transform& holder) {
    engine::Transform* top = nullptr;
    for (engine::Transform* ch : holder.children())
        if (!ch->gameObject().IsMarkedForDestroy()) top = ch;
    return top;
}

void MakeMasked(engine::SpriteRenderer& renderer) {
    renderer.maskInteraction = engine::MaskInteraction::VisibleInsideMask;
}

}  // namespace paint
