#pragma once
// Lays the active children of its object out in a grid of equal cells: filled from a start corner,
// along rows (or columns) first, with a fixed column or row count or as many as fit.
#include "engine/ui/Canvas.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    /// Inner margins: left, right, top, bottom.
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    /// Where the block of cells sits when the rectangle is larger: 0..1 on each axis (0, 1 = top left).
    Vec2 childAlignment{0, 1};
    /// Resize the own rectangle to hold every cell (content of a scroll view).
    bool fitContent = false;

    void ApplyLayout() override;
    /// Columns and rows for the current children.
    void GridSize(int& cols, int& rows) const;
    /// The size that holds every cell, padding included.
    Vec2 PreferredSize() const;

private:
    int ActiveChildren() const;
};

}  // namespace engine
