/*
 * Works out a grid's cell size from its rectangle's width and column count, with Awake fixing the
 * shape ratio and UpdateSize applying it on each call.
 */
#include "shell/fitting/GridLayoutResize.h"

#include <sstream>

#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace {
std::string Text(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

void GridLayoutResize::Awake() {
    if (!rt) rt = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(gameObject()));
    if (!layout) layout = engine::Ref<engine::GridLayoutGroup>(gameObject().GetComponent<engine::GridLayoutGroup>());
    // A zero height falls back to a square shape, which avoids dividing by zero.
    ra = cellSize.y != 0 ? cellSize.x / cellSize.y : 1.f;
    engine::Log::Warning("GridLayoutResize");
    engine::Log::Info(Text(cellSize.x));
    engine::Log::Info(Text(cellSize.y));
    engine::Log::Info(Text(ra));
    UpdateSize();
}

void GridLayoutResize::UpdateSize() {
    engine::RectTransform* r = rt.get();
    engine::GridLayoutGroup* g = layout.get();
    if (!r || !g || cols <= 0 || ra == 0) return;
    // Each column's share includes one spacing: 330 wide with 3 columns and a spacing of 10 gives
    // 330 / 3 - 10 = 100.
    const float w = r->size().x / float(cols) - g->spacing.x;
    g->cellSize = {w, w / ra};
    if (resizeWidthChildren) {
        // Real division: a last row that is not full still counts in part (trays use one column).
        const float n = float(transform().children().size());
        engine::Vec2 size = r->sizeDelta();
        // Uses the cell size set just above: 5 children in 2 columns, cells 100 high and spacing
        // 10, give 110 * 5 / 2 = 275.
        if (vertical) size.y = (g->cellSize.y + g->spacing.y) * n / float(cols);
        if (horizontal && rows > 0) size.x = (g->cellSize.x + g->spacing.x) * n / float(rows);
        r->SetSizeDelta(size);
    }
    finished = true;
}
