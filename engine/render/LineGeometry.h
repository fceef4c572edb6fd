#pragma once
// Thick polylines as triangles: each segment a quad, joints filled with a wedge so that bends show no
// gap. Points are in any 2D space; width is in the same units.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct LineMesh {
    std::vector<Vec2> positions;  ///< triangle list, 3 per triangle
    std::vector<float> along;     ///< 0..1 position along the line for each vertex (for colour gradients)
};

LineMesh BuildLineMesh(const std::vector<Vec2>& points, float startWidth, float endWidth, bool loop = false);

}  // namespace engine
