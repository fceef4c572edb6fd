/*
 * Turns the active children into a grid of equal cells and writes a size and local position to
 * each. ApplyLayout drives it: GridSize derives columns and rows from the child count and the
 * constraint, PreferredSize turns them into an extent, and the optional resize of the own
 * rectangle comes before the cells are placed in it.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Must use the same activeSelf test as the loop in ApplyLayout, or cell indices could run past the
// counted grid.
int GridLayoutGroup::ActiveChildren() const {
    int n = 0;
    for (Transform* ch : transform().children()) n += ch->gameObject().activeSelf() ? 1 : 0;
    return n;
}

void GridLayoutGroup::GridSize(int& cols, int& rows) const {
    int n = ActiveChildren();
    int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        cols = count;
        // Rounds up so that a part-filled row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
        // rows.
        rows = std::max(1, (n + cols - 1) / cols);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        cols = std::max(1, (n + rows - 1) / rows);
    } else {
        Vec2 s = RectTransform::Of(gameObject())->size();
        auto fit = [](float avail, float cell, float gap) {
            // The last cell needs no gap, so one is added to the space: 320 with cells of 100 and
            // gaps of 10 gives 330 / 110 = 3. The 0.001 keeps float rounding from losing an exact
            // fit; the lower bound prevents division by zero.
            return std::max(1, int(std::floor((avail + gap + 0.001f) / std::max(0.001f, cell + gap))));
        };
        if (startAxis == Axis::Horizontal) {
            cols = std::min(std::max(1, n), fit(s.x - paddingLeft - paddingRight, cellSize.x, spacing.x));
            rows = std::max(1, (n + cols - 1) / cols);
        } else {
            rows = std::min(std::max(1, n), fit(s.y - paddingTop - paddingBottom, cellSize.y, spacing.y));
            cols = std::max(1, (n + rows - 1) / rows);
        }
    }
}

Vec2 GridLayoutGroup::PreferredSize() const {
    int cols, rows;
    GridSize(cols, rows);
    return {paddingLeft + paddingRight + float(cols) * cellSize.x + float(cols - 1) * spacing.x,
            paddingTop + paddingBottom + float(rows) * cellSize.y + float(rows - 1) * spacing.y};
}

void GridLayoutGroup::ApplyLayout() {
    RectTransform* own = RectTransform::Of(gameObject());
    int cols, rows;
    GridSize(cols, rows);
    if (fitContent) {
        Vec2 want = PreferredSize();
        if (own->size() != want) own->SetSize(want);
    }
    Rect r = own->rect();
    Vec2 block{float(cols) * cellSize.x + float(cols - 1) * spacing.x, float(rows) * cellSize.y + float(rows - 1) * spacing.y};
    float innerW = r.w - paddingLeft - paddingRight, innerH = r.h - paddingTop - paddingBottom;
    // Top-left of the block in local space (y up).
    float left = r.x + paddingLeft + (innerW - block.x) * childAlignment.x;
    // With 180 units to spare, an alignment of 1 keeps the block at the top and 0.5 lowers it by
    // 90.
    float top = r.y + r.h - paddingTop - (innerH - block.y) * (1 - childAlignment.y);
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    int i = 0;
    for (Transform* ch : transform().children()) {
        if (!ch->gameObject().activeSelf()) continue;
        int col, row;
        if (startAxis == Axis::Horizontal) { col = i % cols; row = i / cols; }
        else { row = i % rows; col = i / rows; }
        ++i;
        // Mirrored after counting: with 3 columns, column 0 becomes 2.
        if (fromRight) col = cols - 1 - col;
        if (fromBottom) row = rows - 1 - row;
        RectTransform* c = RectTransform::Of(ch->gameObject());
        float cx = left + float(col) * (cellSize.x + spacing.x) + cellSize.x * 0.5f;
        float cy = top - float(row) * (cellSize.y + spacing.y) - cellSize.y * 0.5f;
        // Cells are sized and placed directly: anchors at the centre so the place is the local position.
        if (c->anchorMin() != c->anchorMax()) c->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        if (c->sizeDelta() != cellSize) c->SetSizeDelta(cellSize);
        // The position set is the pivot's, not the cell centre's: a pivot x of 0 in a cell 100
        // wide gives cx - 50.
        Vec2 pv = c->pivot();
        Vec3 lp = ch->localPosition();
        ch->SetLocalPosition({cx + (pv.x - 0.5f) * cellSize.x, cy + (pv.y - 0.5f) * cellSize.y, lp.z});
    }
}

}  // namespace engine
