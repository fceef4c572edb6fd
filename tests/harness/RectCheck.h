#pragma once
// Rectangles in reference pixels as layout tests compare and print them.
#include <sstream>
#include <string>

#include "engine/core/Math.h"

namespace testing_support {

/// The two rectangles share some area (touching edges do not count).
inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

inline std::string Str(const engine::Rect& r) {
    std::ostringstream s;
    s << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
    return s.str();
}

}  // namespace testing_support
