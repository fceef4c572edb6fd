/*
 * Holds a value curve as a list of keys in time order and reads it at any time. The constructors
 * sort and AddKey inserts in place, because Evaluate finds its segment by binary search and blends
 * the two keys around t. Slopes are stored in the keys, and the two tangent setters overwrite them
 * for the whole curve.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { Sort(); }
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

void AnimationCurve::Sort() {
    // Stable, so keys sharing a time keep the order they were given in; the last of them starts
    // the segment that follows.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
    return AnimationCurve{{t0, v0, 0, slope}, {t1, v1, slope, 0}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve{{t0, v, 0, 0}, {t1, v, 0, 0}};
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0.f;
    if (std::isnan(t) || t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The segment whose end is the first key after t.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    // Checked before the blend, where an infinite slope would give infinity or NaN instead of a
    // held value.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    float s = (t - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Slopes are per second while s runs from 0 to 1, hence the factor dt below. EaseInOut(0, 0,
    // 1, 1) at 0.25 has flat tangents, leaving h01 = 0.15625 as the result.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float x) { return k.time < x; });
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        it = keys_.insert(it, key);
    }
    return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::SetLinearTangents() {
    for (size_t i = 0; i < keys_.size(); ++i) {
        auto slope = [&](size_t a, size_t b) {
            float dt = keys_[b].time - keys_[a].time;
            return dt > 0 ? (keys_[b].value - keys_[a].value) / dt : 0.f;
        };
        keys_[i].inTangent = i > 0 ? slope(i - 1, i) : 0.f;
        keys_[i].outTangent = i + 1 < keys_.size() ? slope(i, i + 1) : 0.f;
    }
}

void AnimationCurve::SetStepped() {
    for (auto& k : keys_) k.outTangent = std::numeric_limits<float>::infinity();
}

}  // namespace engine
