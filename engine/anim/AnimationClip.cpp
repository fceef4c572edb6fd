/*
 * Loads keyframe clips from JSON and poses objects with them. Load reads and caches a clip by
 * name, FromJson validates the data, and SetCurve and AddEvent fill the clip while extending its
 * length. For playback, Bind resolves each curve's path to an object once, and Apply then
 * evaluates the curves at a time and writes the values. Bound objects and curves are matched by
 * index, so a binding has to be made again after curves are added. Events are stored in time order
 * here but not fired by Apply.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

struct PropertyName {
    const char* name;
    AnimatedProperty property;
};
// Names must match exactly. Two of them lead to the same Rotation property, so curves given under
// both names on one path replace each other in SetCurve.
constexpr PropertyName kProperties[] = {
    {"localPosition.x", AnimatedProperty::PositionX}, {"localPosition.y", AnimatedProperty::PositionY},
    {"localPosition.z", AnimatedProperty::PositionZ}, {"localScale.x", AnimatedProperty::ScaleX},
    {"localScale.y", AnimatedProperty::ScaleY},       {"localScale.z", AnimatedProperty::ScaleZ},
    {"localRotation", AnimatedProperty::Rotation},    {"localEulerAngles.z", AnimatedProperty::Rotation},
    {"color.r", AnimatedProperty::ColorR},            {"color.g", AnimatedProperty::ColorG},
    {"color.b", AnimatedProperty::ColorB},            {"color.a", AnimatedProperty::ColorA},
    {"fillAmount", AnimatedProperty::FillAmount},     {"active", AnimatedProperty::Active},
};

bool IsColor(AnimatedProperty p) {
    return p == AnimatedProperty::ColorR || p == AnimatedProperty::ColorG || p == AnimatedProperty::ColorB ||
           p == AnimatedProperty::ColorA;
}

void SetChannel(Color& c, AnimatedProperty p, float v) {
    switch (p) {
        case AnimatedProperty::ColorR: c.r = v; break;
        case AnimatedProperty::ColorG: c.g = v; break;
        case AnimatedProperty::ColorB: c.b = v; break;
        case AnimatedProperty::ColorA: c.a = v; break;
        default: break;
    }
}

// Position and scale are read, changed in one axis and written back, so axes without a curve keep
// their current value and several curves can drive one object in turn.
void ApplyValue(GameObject& go, AnimatedProperty p, float v) {
    Transform& t = go.transform();
    switch (p) {
        case AnimatedProperty::PositionX: { Vec3 q = t.localPosition(); q.x = v; t.SetLocalPosition(q); break; }
        case AnimatedProperty::PositionY: { Vec3 q = t.localPosition(); q.y = v; t.SetLocalPosition(q); break; }
        case AnimatedProperty::PositionZ: { Vec3 q = t.localPosition(); q.z = v; t.SetLocalPosition(q); break; }
        case AnimatedProperty::ScaleX: { Vec3 q = t.localScale(); q.x = v; t.SetLocalScale(q); break; }
        case AnimatedProperty::ScaleY: { Vec3 q = t.localScale(); q.y = v; t.SetLocalScale(q); break; }
        case AnimatedProperty::ScaleZ: { Vec3 q = t.localScale(); q.z = v; t.SetLocalScale(q); break; }
        case AnimatedProperty::Rotation: t.SetLocalRotation(v); break;
        case AnimatedProperty::FillAmount:
            // The AnimatedFill interface has priority, and a plain Image is the fallback. Clamping
            // matters because tangents can carry a curve past its key values.
            if (auto* f = go.GetComponent<AnimatedFill>()) f->SetAnimatedFill(std::clamp(v, 0.f, 1.f));
            else if (auto* img = go.GetComponent<Image>()) img->fillAmount = std::clamp(v, 0.f, 1.f);
            break;
        case AnimatedProperty::Active: {
            // The curve is a float, so 0.5 is the switching point: 0.5 itself is off. SetActive is
            // called only on a change, not on every sample.
            bool on = v > 0.5f;
            if (go.activeSelf() != on) go.SetActive(on);
            break;
        }
        default: break;  // colours are gathered per object by the caller
    }
}

// Holds a null pointer for a name whose load failed, so finding an entry does not mean there is a
// clip.
std::map<std::string, std::shared_ptr<const AnimationClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimationClip>> c;
    return c;
}

// Accepts keys as [time, value] pairs or as objects that may carry tangents, and the two forms can
// be mixed. On failure it sets the error and leaves the output curve untouched.
bool ReadKeys(const nlohmann::json& keys, const std::string& interpolation, AnimationCurve& out, std::string& error) {
    if (!keys.is_array() || keys.empty()) {
        error = "a curve needs keys";
        return false;
    }
    std::vector<Keyframe> ks;
    // Runs parallel to ks, so both must be appended together.
    std::vector<bool> ownTangents;
    for (const auto& k : keys) {
        Keyframe f;
        bool own = false;
        if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number()) {
            f.time = k[0].get<float>();
            f.value = k[1].get<float>();
        } else if (k.is_object() && k.contains("time") && k["time"].is_number() && k.contains("value") &&
                   k["value"].is_number()) {
            f.time = k["time"].get<float>();
            f.value = k["value"].get<float>();
            // Giving one tangent is enough to mark the key as having its own; the other then
            // becomes 0.
            if (k.contains("in") || k.contains("out")) {
                own = true;
                f.inTangent = k.value("in", 0.f);
                f.outTangent = k.value("out", 0.f);
            }
        } else {
            error = "a key is neither [time, value] nor {\"time\", \"value\"}";
            return false;
        }
        if (!std::isfinite(f.time) || !std::isfinite(f.value) || f.time < 0) {
            error = "a key has a bad time or value";
            return false;
        }
        ks.push_back(f);
        ownTangents.push_back(own);
    }
    AnimationCurve curve(ks);
    // "smooth" has no branch of its own that changes anything: it keeps the curve as constructed
    // from the keys.
    if (interpolation == "linear") curve.SetLinearTangents();
    else if (interpolation == "constant") curve.SetStepped();
    else if (interpolation != "smooth") {
        error = "unknown interpolation \"" + interpolation + "\"";
        return false;
    }
    // Keys that brought their own tangents keep them.
    std::vector<Keyframe> merged = curve.keys();
    bool any = false;
    for (size_t i = 0; i < ks.size(); ++i) {
        if (!ownTangents[i]) continue;
        any = true;
        // Matching by time rather than position avoids relying on the order in which the curve
        // holds its keys. If several keys share a time, the last one with its own tangents decides
        // for all of them.
        for (auto& m : merged)
            if (m.time == ks[i].time) { m.inTangent = ks[i].inTangent; m.outTangent = ks[i].outTangent; }
    }
    out = any ? AnimationCurve(merged) : curve;
    return true;
}

}  // namespace

std::optional<AnimatedProperty> ParseAnimatedProperty(const std::string& name) {
    for (const auto& p : kProperties)
        if (name == p.name) return p.property;
    return std::nullopt;
}

// Keeps one curve per path and property: a second one replaces the first. The length only grows,
// so replacing a 3 second curve with a 1 second one leaves it at 3.
void AnimationClip::SetCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve) {
    length = std::max(length, curve.endTime());
    for (auto& c : curves)
        if (c.path == path && c.property == property) { c.curve = std::move(curve); return; }
    curves.push_back({path, property, std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent e) {
    length = std::max(length, e.time);
    // upper_bound finds the place after events of equal time, so the list stays sorted and
    // simultaneous events keep the order they were added in.
    auto it = std::upper_bound(events.begin(), events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(it, std::move(e));
}

std::vector<Ref<GameObject>> AnimationClip::Bind(GameObject& root) const {
    std::vector<Ref<GameObject>> out;
    out.reserve(curves.size());
    for (const auto& c : curves) {
        if (c.path.empty()) { out.emplace_back(&root); continue; }
        Transform* t = root.transform().Find(c.path);
        // A path that is not found still takes a slot, as null; leaving it out would shift every
        // later object onto the wrong curve.
        out.emplace_back(t ? &t->gameObject() : nullptr);
    }
    return out;
}

void AnimationClip::Apply(const std::vector<Ref<GameObject>>& bound, float t) const {
    // Times past the end hold the final pose; wrapping for a looping clip is not done here. The
    // length must not be negative, since clamp needs ordered bounds.
    t = std::clamp(t, 0.f, length);
    // Colour channels of one object are gathered first so that it is tinted once.
    struct Tint { GameObject* go; AnimatedColor* target; Graphic* graphic; SpriteRenderer* sprite; Color color; };
    std::vector<Tint> tints;
    for (size_t i = 0; i < curves.size() && i < bound.size(); ++i) {
        GameObject* go = bound[i].get();
        if (!go) continue;
        const CurveBinding& c = curves[i];
        float v = c.curve.Evaluate(t);
        // Other properties take effect at once in curve order, while colours wait until all curves
        // have been evaluated.
        if (!IsColor(c.property)) { ApplyValue(*go, c.property, v); continue; }
        auto it = std::find_if(tints.begin(), tints.end(), [go](const Tint& x) { return x.go == go; });
        if (it == tints.end()) {
            Tint tint{go, go->GetComponent<AnimatedColor>(), go->GetComponent<Graphic>(), go->GetComponent<SpriteRenderer>(), {}};
            // Starting from the current tint preserves channels without a curve: a color.a curve
            // at 0.25 turns (1, 0, 0, 1) into (1, 0, 0, 0.25). An object with none of the three
            // targets is skipped.
            if (tint.target) tint.color = tint.target->animatedColor();
            else if (tint.graphic) tint.color = tint.graphic->color;
            else if (tint.sprite) tint.color = tint.sprite->color;
            else continue;
            tints.push_back(tint);
            // The push may have moved the vector's storage, so the iterator is taken afresh.
            it = tints.end() - 1;
        }
        SetChannel(it->color, c.property, v);
    }
    for (auto& x : tints) {
        // Uses the same priority as when the colour was read. The last branch can rely on a
        // sprite, because entries without any target were never stored.
        if (x.target) x.target->SetAnimatedColor(x.color);
        else if (x.graphic) x.graphic->color = x.color;
        else x.sprite->color = x.color;
    }
}

// Resolves every path again on each call; a caller sampling repeatedly can keep the result of Bind
// and call Apply.
void AnimationClip::SampleAnimation(GameObject& root, float t) const { Apply(Bind(root), t); }

// Curves, events and length are all optional. The first invalid entry abandons the whole clip: the
// result is null and the error says why.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j, const std::string& name, std::string& error) {
    if (!j.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->loop = j.value("loop", false);
    if (j.contains("curves")) {
        if (!j["curves"].is_array()) { error = "\"curves\" is not a list"; return nullptr; }
        for (const auto& c : j["curves"]) {
            if (!c.is_object() || !c.contains("property") || !c["property"].is_string()) {
                error = "a curve has no property";
                return nullptr;
            }
            auto prop = ParseAnimatedProperty(c["property"].get<std::string>());
            if (!prop) { error = "unknown property \"" + c["property"].get<std::string>() + "\""; return nullptr; }
            AnimationCurve curve;
            std::string interpolation = c.value("interpolation", std::string("linear"));
            // Missing keys are passed as a JSON null, which ReadKeys rejects with its usual
            // message.
            if (!ReadKeys(c.contains("keys") ? c["keys"] : nlohmann::json(), interpolation, curve, error)) return nullptr;
            clip->SetCurve(c.value("path", std::string()), *prop, std::move(curve));
        }
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) { error = "\"events\" is not a list"; return nullptr; }
        for (const auto& e : j["events"]) {
            if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("function") ||
                !e["function"].is_string()) {
                error = "an event needs a time and a function";
                return nullptr;
            }
            AnimationEvent ev;
            ev.time = e["time"].get<float>();
            ev.functionName = e["function"].get<std::string>();
            ev.stringParameter = e.value("string", std::string());
            ev.floatParameter = e.value("float", 0.f);
            ev.intParameter = e.value("int", 0);
            if (!std::isfinite(ev.time) || ev.time < 0) { error = "an event has a bad time"; return nullptr; }
            clip->AddEvent(std::move(ev));
        }
    }
    // Read last so that it overrides the length gathered from curves and events. It may cut a clip
    // short: with a last key at 2 and a length of 1.5, Apply never samples beyond 1.5. The negated
    // comparison also rejects NaN.
    if (j.contains("length")) {
        if (!j["length"].is_number() || !(j["length"].get<float>() >= 0)) { error = "bad length"; return nullptr; }
        clip->length = j["length"].get<float>();
    }
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& name) {
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    std::shared_ptr<const AnimationClip> clip;
    const std::string path = "anim/" + name;
    auto text = resources::LoadText(path);
    if (!text) {
        Log::Error("Animation clip not found: " + path);
    } else {
        // The false argument turns off parse exceptions; bad text comes back as a discarded value,
        // which must be tested before FromJson sees it.
        auto j = nlohmann::json::parse(*text, nullptr, false);
        std::string error;
        clip = j.is_discarded() ? nullptr : FromJson(j, name, error);
        if (j.is_discarded()) error = "not valid JSON";
        if (!clip) Log::Error("Animation clip could not be read: " + path + " (" + error + ")");
    }
    // Failures are stored as null too, so later calls return null without reading the file again
    // until ClearCache.
    Cache()[name] = clip;  // a bad file is reported once
    return clip;
}

// Clips still held by a caller survive through their shared pointers. The next Load of a name
// reads its file again, including names that failed before.
void AnimationClip::ClearCache() { Cache().clear(); }

}  // namespace engine
