/*
 * Turns a polyline into a flat triangle list: it drops repeated points, measures the distance to
 * each remaining one, then emits two triangles per segment and two more at each inner joint. Width
 * and the along value both follow that distance, not the point index, so a line with unevenly
 * spaced points still tapers evenly.
 */
#include "engine/render/LineGeometry.h"

namespace engine {

LineMesh BuildLineMesh(const std::vector<Vec2>& pointsIn, float startWidth, float endWidth, bool loop) {
    LineMesh m;
    std::vector<Vec2> pts;
    pts.reserve(pointsIn.size() + 1);
    for (Vec2 p : pointsIn)  // repeated points have no direction; drop them
        if (pts.empty() || (p - pts.back()).SqrLength() > 1e-12f) pts.push_back(p);
    // With only two points left, closing would just retrace the same segment.
    if (loop && pts.size() > 2) pts.push_back(pts.front());
    if (pts.size() < 2) return m;

    std::vector<float> len(pts.size(), 0.f);
    for (size_t i = 1; i < pts.size(); ++i) len[i] = len[i - 1] + Vec2::Distance(pts[i - 1], pts[i]);
    float total = len.back() > 0 ? len.back() : 1.f;
    // Halved because each side is offset from the centre line: widths 2 to 4 give 1.5 halfway
    // along.
    auto widthAt = [&](size_t i) { return math::LerpUnclamped(startWidth, endWidth, len[i] / total) * 0.5f; };

    auto push = [&](Vec2 p, float t) { m.positions.push_back(p); m.along.push_back(t); };
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vec2 d = (pts[i + 1] - pts[i]).Normalized();
        Vec2 n{-d.y, d.x};
        float w0 = widthAt(i), w1 = widthAt(i + 1), t0 = len[i] / total, t1 = len[i + 1] / total;
        Vec2 a = pts[i] + n * w0, b = pts[i] - n * w0, c = pts[i + 1] + n * w1, e = pts[i + 1] - n * w1;
        push(a, t0); push(b, t0); push(c, t1);
        push(c, t1); push(b, t0); push(e, t1);
        // Joint wedge towards the next segment (both sides; the inner one is hidden under the quads).
        if (i + 2 < pts.size()) {
            Vec2 d2 = (pts[i + 2] - pts[i + 1]).Normalized();
            Vec2 n2{-d2.y, d2.x};
            push(pts[i + 1], t1); push(pts[i + 1] + n * w1, t1); push(pts[i + 1] + n2 * w1, t1);
            push(pts[i + 1], t1); push(pts[i + 1] - n * w1, t1); push(pts[i + 1] - n2 * w1, t1);
        }
    }
    return m;
}

}  // namespace engine
