/*
 * Keeps a list of 3D points, hands them to the painter as a flat line without their z, and reports
 * the box they cover. Drawing and bounds choose between world and object space by the same flag,
 * so the two must change together.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/RenderContext.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index >= 0 && index < positionCount()) positions_[size_t(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[size_t(index)] : Vec3{};
}

void LineRenderer::Draw(RenderContext& ctx) {
    if (positions_.size() < 2) return;
    std::vector<Vec2> pts;
    pts.reserve(positions_.size());
    for (const Vec3& p : positions_) pts.push_back({p.x, p.y});
    Affine model = useWorldSpace ? Affine{} : transform().LocalToWorld();
    ctx.painter().DrawLine(pts, startWidth * widthMultiplier, endWidth * widthMultiplier, colorGradient, model, loop);
}

std::optional<Rect> LineRenderer::WorldBounds() const {
    if (positions_.size() < 2) return std::nullopt;
    // Starts inside out, so that the first point sets all four edges.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec3& p : positions_) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Joints can reach out by half the widest width.
    float pad = std::max(startWidth, endWidth) * std::abs(widthMultiplier) * 0.5f;
    // Points (0, 0) and (4, 0) with a pad of 0.5 give x -0.5, y -0.5, width 5, height 1.
    Rect r(x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad);
    return useWorldSpace ? r : TransformRect(transform().LocalToWorld(), r);
}

}  // namespace engine
