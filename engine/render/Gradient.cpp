/*
 * Looks up colour and alpha separately through one piecewise-linear search, then puts the alpha
 * result over the colour's own.
 */
#include "engine/render/Gradient.h"

namespace engine {
namespace {
template <class K, class V, class Get>
V Sample(const std::vector<K>& keys, float t, V fallback, Get get, V (*lerp)(V, V, float)) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        // Keys must be in ascending time: the first one at or after t ends the search. With keys
        // at 0.2 and 0.6, t = 0.3 gives u = 0.25.
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            float u = span > 0 ? (t - keys[i - 1].time) / span : 1.f;
            return lerp(get(keys[i - 1]), get(keys[i]), u);
        }
    }
    return get(keys.back());
}
Color LerpColor(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
float LerpFloat(float a, float b, float t) { return math::LerpUnclamped(a, b, t); }
}  // namespace

Color Gradient::Evaluate(float t) const {
    Color c = Sample(colorKeys, t, Color::White(), [](const ColorKey& k) { return k.color; }, &LerpColor);
    c.a = Sample(alphaKeys, t, 1.f, [](const AlphaKey& k) { return k.alpha; }, &LerpFloat);
    return c;
}

}  // namespace engine
