#pragma once
// Colour over a 0..1 parameter (colour keys and alpha keys, blended linearly), and a min/max value
// drawn once per particle: the two shapes the particle modules use.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Gradient {
    struct ColorKey { Color color; float time; };
    struct AlphaKey { float alpha; float time; };
    std::vector<ColorKey> colorKeys{{Color::White(), 0.f}, {Color::White(), 1.f}};
    std::vector<AlphaKey> alphaKeys{{1.f, 0.f}, {1.f, 1.f}};

    static Gradient TwoColors(Color from, Color to) {
        Gradient g;
        g.colorKeys = {{from, 0.f}, {to, 1.f}};
        g.alphaKeys = {{from.a, 0.f}, {to.a, 1.f}};
        return g;
    }
    Color Evaluate(float t) const;
};

/// A constant, or a random value between two constants chosen per particle.
struct MinMax {
    float min = 0, max = 0;
    MinMax() = default;
    MinMax(float constant) : min(constant), max(constant) {}
    MinMax(float a, float b) : min(a), max(b) {}
    bool constant() const { return min == max; }
    float Lerp(float t) const { return min + (max - min) * t; }
};

/// A colour or a random blend between two colours per particle.
struct MinMaxColor {
    Color min = Color::White(), max = Color::White();
    MinMaxColor() = default;
    MinMaxColor(Color c) : min(c), max(c) {}
    MinMaxColor(Color a, Color b) : min(a), max(b) {}
};

}  // namespace engine
