#pragma once
// A clip: curves over time on properties of an object and of its descendants (by a path of child
// names, "" for the object itself), plus keyframe events. Built in code or read from data/anim/*.json:
//
//   {"length": 0.5, "loop": false,
//    "curves": [{"path": "Icon", "property": "localScale.x", "interpolation": "smooth",
//                "keys": [[0, 1], [0.25, 1.3], [0.5, 1]]},
//               {"property": "color.a", "keys": [{"time": 0, "value": 0, "in": 0, "out": 2}, {"time": 0.5, "value": 1}]}],
//    "events": [{"time": 0.5, "function": "PlaySound", "string": "", "float": 0, "int": 0}]}
//
// Properties: localPosition.x/y/z, localScale.x/y/z, localRotation, color.r/g/b/a (of the AnimatedColor
// on the object), fillAmount (AnimatedFill), active. Keys given as [time, value] pairs take their
// tangents from "interpolation": "linear" (default), "smooth" (flat at each key) or "constant"
// (stepped); object keys may give their own "in"/"out" tangents. "length" defaults to the last key or
// event time.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/Animatable.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/object/Object.h"

namespace engine {

class GameObject;

enum class AnimatedProperty {
    PositionX, PositionY, PositionZ, ScaleX, ScaleY, ScaleZ, Rotation,
    ColorR, ColorG, ColorB, ColorA, FillAmount, Active,
};

/// "localPosition.x" -> PositionX, ...; nothing for an unknown name.
std::optional<AnimatedProperty> ParseAnimatedProperty(const std::string& name);

struct CurveBinding {
    std::string path;
    AnimatedProperty property;
    AnimationCurve curve;
};

class AnimationClip {
public:
    std::string name;
    /// Seconds; a looping clip wraps at it.
    float length = 0;
    bool loop = false;
    std::vector<CurveBinding> curves;
    /// Sorted by time.
    std::vector<AnimationEvent> events;

    /// Adds or replaces the curve of a property; the length grows to cover it.
    void SetCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve);
    /// Inserts in time order; the length grows to cover it.
    void AddEvent(AnimationEvent e);

    /// Poses root (and the descendants the curves name) at time t of the clip (clamped to 0..length).
    void SampleAnimation(GameObject& root, float t) const;
    /// The object each curve drives under root (null where its path names nothing), for Apply.
    std::vector<Ref<GameObject>> Bind(GameObject& root) const;
    /// Poses bound objects at time t; objects freed since Bind are skipped.
    void Apply(const std::vector<Ref<GameObject>>& bound, float t) const;

    /// data/anim/<name>.json, cached by name. A missing or broken file logs one error line and gives
    /// nothing.
    static std::shared_ptr<const AnimationClip> Load(const std::string& name);
    /// A clip from its JSON form; nothing (and the reason in error) if it does not hold one.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, const std::string& name, std::string& error);
    static void ClearCache();
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
