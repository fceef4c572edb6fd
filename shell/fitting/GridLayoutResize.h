#pragma once
// Sizes a grid's cells from the width of its rectangle, keeping the authored cell shape; optionally
// grows the rectangle to hold every child (a scrolling list of entries).
#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
}  // namespace engine

class GridLayoutResize : public engine::Behaviour {
public:
    int rows = 1, cols = 1;
    bool resizeWidthChildren = false;
    bool vertical = false, horizontal = false;
    /// Its own rectangle and grid unless set.
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::GridLayoutGroup> layout;
    /// The authored cell: only its shape is kept.
    engine::Vec2 cellSize{100, 100};

    bool finished = false;
    /// cellSize.x / cellSize.y, taken when the grid wakes.
    float ra = 1;

    void Awake() override;
    void UpdateSize();
};
