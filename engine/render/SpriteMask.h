#pragma once
// A sprite mask: its sprite's shape (alpha above the cutoff) decides where masked sprite renderers
// show. The mask itself is never drawn. By default a mask affects every masked renderer; with a custom
// range only those sorted after (back layer, back order) and up to (front layer, front order).
#include <vector>

#include "engine/object/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteMask : public Component {
public:
    SpriteMask();
    ~SpriteMask() override;

    SpritePtr sprite;
    /// 0..1: mask pixels with alpha above this count as covered.
    float alphaCutoff = 0.2f;
    bool isCustomRangeActive = false;
    int backSortingLayer = 0, backSortingOrder = 0;
    int frontSortingLayer = 0, frontSortingOrder = 0;

    /// Whether it masks a renderer at this sorting position (it must also be active and enabled).
    bool Affects(int sortingLayer, int sortingOrder) const;
    /// World-space box of the mask's sprite.
    Rect bounds() const;

    /// Every mask, in creation order.
    static const std::vector<SpriteMask*>& all();
};

}  // namespace engine
