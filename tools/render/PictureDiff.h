#pragma once
// How far a picture drawn by the fast renderer is from the same frame drawn by the reference path.
// A pixel differs when the other picture has no colour within 40 per channel at that place or up to 2
// pixels away (smoothing and a pixel of rounding pass; a missing or misplaced sprite does not). It is
// checked both ways, so a thin line that only one of them draws counts too. The share is that of 2 x 2
// cells holding a differing pixel.
#include <cstdint>
#include <vector>

namespace picture_diff {

inline constexpr int kTolerance = 40;
inline constexpr int kReach = 2;
/// The share of differing cells a frame may have, in percent.
inline constexpr double kLimitPercent = 0.5;

/// Pixels as 32-bit words whose low three bytes are the colour channels (alpha is ignored).
struct View {
    int w = 0, h = 0;
    const uint32_t* px = nullptr;
    uint32_t at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
};

inline bool Near(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = int((a >> shift) & 0xff) - int((b >> shift) & 0xff);
        if (d > kTolerance || d < -kTolerance) return false;
    }
    return true;
}

/// True when `other` has no colour near `a`'s pixel (x, y) within the reach.
inline bool Differs(const View& a, const View& other, int x, int y) {
    const uint32_t c = a.at(x, y);
    if (Near(c, other.at(x, y))) return false;
    for (int yy = y - kReach; yy <= y + kReach; ++yy) {
        if (yy < 0 || yy >= a.h) continue;
        for (int xx = x - kReach; xx <= x + kReach; ++xx)
            if (xx >= 0 && xx < a.w && Near(c, other.at(xx, yy))) return false;
    }
    return true;
}

struct Result {
    long differing = 0, cells = 0;
    std::vector<uint8_t> cell;  ///< 1 for each differing 2 x 2 cell, row by row
    int cellsWide = 0;
    double percent() const { return cells ? 100.0 * double(differing) / double(cells) : 0.0; }
};

/// Both pictures must have the same size.
inline Result Compare(const View& fast, const View& ref) {
    Result r;
    r.cellsWide = (fast.w + 1) / 2;
    const int ch = (fast.h + 1) / 2;
    r.cells = long(r.cellsWide) * ch;
    r.cell.assign(size_t(r.cells), 0);
    for (int y = 0; y < fast.h; ++y)
        for (int x = 0; x < fast.w; ++x) {
            uint8_t& c = r.cell[size_t(y / 2) * size_t(r.cellsWide) + size_t(x / 2)];
            if (!c && (Differs(fast, ref, x, y) || Differs(ref, fast, x, y))) c = 1, ++r.differing;
        }
    return r;
}

}  // namespace picture_diff
