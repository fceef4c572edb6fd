#include "engine/render/SpriteMask.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/Drawable.h"

namespace engine {
namespace {
std::vector<SpriteMask*> gMasks;

// Sorting positions compare layer first, then order.
bool Before(int layerA, int orderA, int layerB, int orderB) {
    return layerA != layerB ? layerA < layerB : orderA < orderB;
}
}  // namespace

SpriteMask::SpriteMask() { gMasks.push_back(this); }
SpriteMask::~SpriteMask() { std::erase(gMasks, this); }
const std::vector<SpriteMask*>& SpriteMask::all() { return gMasks; }

bool SpriteMask::Affects(int layer, int order) const {
    if (!isCustomRangeActive) return true;
    // After the back position, up to and including the front one.
    return Before(backSortingLayer, backSortingOrder, layer, order) &&
           !Before(frontSortingLayer, frontSortingOrder, layer, order);
}

Rect SpriteMask::bounds() const {
    if (!sprite) {
        Vec3 p = transform().position();
        return {p.x, p.y, 0, 0};
    }
    return TransformRect(transform().LocalToWorld(), sprite->localBounds());
}

}  // namespace engine
