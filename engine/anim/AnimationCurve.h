#pragma once
// A curve of keyframes with tangents, evaluated as cubic Hermite segments between keys and held flat
// outside them. The game shapes its moves with these (flights, fades, the tutorial hand's travel).
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    /// Slopes (value per second) arriving at and leaving the key; an infinite out-tangent (or in-tangent
    /// of the next key) holds the value until the next key, as a stepped key does.
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// From (t0, v0) to (t1, v1), flat at both ends (ease in and out).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// The value v from t0 to t1 (the flat default of several scene curves).
    static AnimationCurve Constant(float t0, float t1, float v);

    /// The value at time t; the first key's value before it, the last key's after it, 0 with no key.
    float Evaluate(float t) const;

    /// Inserts a key in time order (a key at an existing time replaces it); returns its index.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    /// Gives every key the slopes of straight lines to its neighbours.
    void SetLinearTangents();
    /// Makes every key hold its value until the next one.
    void SetStepped();

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    bool empty() const { return keys_.empty(); }
    /// Time of the last key (0 with none).
    float endTime() const { return keys_.empty() ? 0.f : keys_.back().time; }

private:
    void Sort();
    std::vector<Keyframe> keys_;
};

}  // namespace engine
