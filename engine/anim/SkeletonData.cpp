/*
 * Reads a figure from JSON text into indexed tables. Parse builds bones, attachments, slots and
 * animations in that order, since slots and animations refer by name to earlier parts and store
 * the index they find. The small readers throw Bad at the first fault, and Parse turns that into
 * an error text and a null result. Load and LoadFile add file reading and logging, and Load also
 * keeps its results in a shared cache.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

// Thrown inside Parse only, with the reason for the log line.
struct Bad {
    std::string why;
};

// A missing or null value gives the fallback, but a value of the wrong type is refused rather than
// ignored. The finite test catches numbers too large for a float, such as 1e39.
float Num(const json& o, const char* key, float fallback) {
    if (!o.contains(key) || o[key].is_null()) return fallback;
    if (!o[key].is_number()) throw Bad{std::string("\"") + key + "\" is not a number"};
    float v = o[key].get<float>();
    if (!std::isfinite(v)) throw Bad{std::string("\"") + key + "\" is not finite"};
    return v;
}

std::string Str(const json& o, const char* key) {
    if (!o.contains(key) || !o[key].is_string() || o[key].get<std::string>().empty())
        throw Bad{std::string("missing \"") + key + "\""};
    return o[key].get<std::string>();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Null means white, and six digits get full opacity added: "ff8000" becomes "ff8000ff", which
// gives 1, 0.502 (128 / 255), 0 and 1. Other lengths are refused, as are characters that are not
// hex digits.
Color ParseColor(const json& v) {
    if (v.is_null()) return Color::White();
    if (!v.is_string()) throw Bad{"a colour is not a string"};
    std::string s = v.get<std::string>();
    if (s.size() == 6) s += "ff";
    if (s.size() != 8) throw Bad{"colour \"" + s + "\" is not RRGGBBAA"};
    float ch[4];
    for (int i = 0; i < 4; ++i) {
        int hi = HexDigit(s[2 * i]), lo = HexDigit(s[2 * i + 1]);
        if (hi < 0 || lo < 0) throw Bad{"colour \"" + s + "\" is not RRGGBBAA"};
        ch[i] = float(hi * 16 + lo) / 255.f;
    }
    return {ch[0], ch[1], ch[2], ch[3]};
}

// An absent curve means linear. Names are matched exactly, so a misspelt one fails the whole
// figure instead of quietly moving linearly.
CurveType ParseCurve(const json& k) {
    if (!k.contains("curve") || k["curve"].is_null()) return CurveType::Linear;
    if (!k["curve"].is_string()) throw Bad{"a curve is not a name"};
    std::string c = k["curve"].get<std::string>();
    if (c == "linear") return CurveType::Linear;
    if (c == "stepped") return CurveType::Stepped;
    if (c == "smooth") return CurveType::Smooth;
    throw Bad{"unknown curve \"" + c + "\""};
}

// Returns a reference so that the list is not copied. It points into o, which must outlive the
// caller's loop, or to the static empty array, so an absent list loops zero times. The contains
// test comes first because operator[] on a const object must not be given a missing key.
const json& List(const json& o, const char* key) {
    static const json empty = json::array();
    if (!o.contains(key) || o[key].is_null()) return empty;
    if (!o[key].is_array()) throw Bad{std::string("\"") + key + "\" is not a list"};
    return o[key];
}

// Also checks that the key is an object. Braced initialisers are evaluated left to right, so in
// the key lists below this call guards the Num and ParseCurve calls that follow it.
float KeyTime(const json& k) {
    if (!k.is_object()) throw Bad{"a key is not an object"};
    float t = Num(k, "time", 0);
    if (t < 0) throw Bad{"a key has a negative time"};
    return t;
}

template <class K>
void SortKeys(std::vector<K>& keys) {
    // Files may list keys in any order; the stable sort keeps keys with equal times in file order.
    std::stable_sort(keys.begin(), keys.end(), [](const K& a, const K& b) { return a.time < b.time; });
}

// Needs the bones, slots and attachments of d already filled in, since names are resolved to
// indexes here; an unknown name fails the whole figure.
SkeletalAnimation ParseAnimation(const std::string& name, const json& a, const SkeletonData& d) {
    if (!a.is_object()) throw Bad{"animation " + name + " is not an object"};
    SkeletalAnimation anim;
    anim.name = name;
    float last = 0;
    // Passes a key's time through while noting the latest one, which becomes the duration if the
    // file gives none.
    auto seen = [&](float t) { last = std::max(last, t); return t; };
    if (a.contains("bones") && !a["bones"].is_null()) {
        if (!a["bones"].is_object()) throw Bad{"animation " + name + ": \"bones\" is not an object"};
        for (const auto& [boneName, tl] : a["bones"].items()) {
            BoneTimeline bt;
            bt.bone = d.FindBone(boneName);
            if (bt.bone < 0) throw Bad{"animation " + name + " moves an unknown bone " + boneName};
            if (!tl.is_object()) throw Bad{"animation " + name + ": timeline of " + boneName + " is not an object"};
            for (const auto& k : List(tl, "rotate")) bt.rotate.push_back({seen(KeyTime(k)), Num(k, "angle", 0), ParseCurve(k)});
            for (const auto& k : List(tl, "translate"))
                bt.translate.push_back({seen(KeyTime(k)), {Num(k, "x", 0), Num(k, "y", 0)}, ParseCurve(k)});
            // A missing scale factor is 1, not 0, so a key that names one axis leaves the other
            // unscaled.
            for (const auto& k : List(tl, "scale"))
                bt.scale.push_back({seen(KeyTime(k)), {Num(k, "x", 1), Num(k, "y", 1)}, ParseCurve(k)});
            SortKeys(bt.rotate);
            SortKeys(bt.translate);
            SortKeys(bt.scale);
            anim.bones.push_back(std::move(bt));
        }
    }
    if (a.contains("slots") && !a["slots"].is_null()) {
        if (!a["slots"].is_object()) throw Bad{"animation " + name + ": \"slots\" is not an object"};
        for (const auto& [slotName, tl] : a["slots"].items()) {
            SlotTimeline st;
            st.slot = d.FindSlot(slotName);
            if (st.slot < 0) throw Bad{"animation " + name + " changes an unknown slot " + slotName};
            if (!tl.is_object()) throw Bad{"animation " + name + ": timeline of " + slotName + " is not an object"};
            for (const auto& k : List(tl, "attachment")) {
                // A key with no name, or a null one, keeps -1 and shows nothing; a name that is
                // given must exist. A key that is not an object skips this block and is refused by
                // KeyTime below.
                int att = -1;
                if (k.is_object() && k.contains("name") && !k["name"].is_null()) {
                    if (!k["name"].is_string()) throw Bad{"animation " + name + ": an attachment key's name is not text"};
                    att = d.FindAttachment(k["name"].get<std::string>());
                    if (att < 0) throw Bad{"animation " + name + " shows an unknown attachment " + k["name"].get<std::string>()};
                }
                st.attachment.push_back({seen(KeyTime(k)), att});
            }
            for (const auto& k : List(tl, "color"))
                st.color.push_back({seen(KeyTime(k)), ParseColor(k.contains("color") ? k["color"] : json()), ParseCurve(k)});
            SortKeys(st.attachment);
            SortKeys(st.color);
            anim.slots.push_back(std::move(st));
        }
    }
    for (const auto& e : List(a, "events")) {
        if (!e.is_object()) throw Bad{"animation " + name + ": an event is not an object"};
        anim.events.push_back({seen(KeyTime(e)), Str(e, "name")});
    }
    SortKeys(anim.events);
    // With keys at 0 and 0.4 and an event at 0.6 the duration is 0.6. A stated number wins, even
    // when it is shorter than the last key.
    anim.duration = a.contains("duration") ? Num(a, "duration", 0) : last;
    if (anim.duration < 0) throw Bad{"animation " + name + " has a negative duration"};
    return anim;
}

std::map<std::string, SkeletonDataPtr>& Cache() {
    static std::map<std::string, SkeletonDataPtr> c;
    return c;
}

SkeletonDataPtr ParseOrLog(const std::string& text, const std::string& label) {
    std::string error;
    auto d = SkeletonData::Parse(text, error);
    if (!d) {
        Log::Error("Skeleton file could not be read: " + label + " (" + error + ")");
        return nullptr;
    }
    d->path = label;
    return d;
}

}  // namespace

// A linear search giving the index, or -1. Parse also uses it on the half-built list, both to
// refuse repeated names and to find parents.
int SkeletonData::FindBone(const std::string& bone) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == bone) return int(i);
    return -1;
}

int SkeletonData::FindSlot(const std::string& slot) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slot) return int(i);
    return -1;
}

int SkeletonData::FindAttachment(const std::string& attachment) const {
    for (size_t i = 0; i < attachments.size(); ++i)
        if (attachments[i].name == attachment) return int(i);
    return -1;
}

const SkeletalAnimation* SkeletonData::FindAnimation(const std::string& animation) const {
    auto it = animations.find(animation);
    return it == animations.end() ? nullptr : &it->second;
}

// The figure is handed out whole or not at all: d is returned only after the last check, and a
// failure leaves its reason in error. json::exception is caught besides Bad for type errors raised
// by the library itself, such as a "name" that is a number.
std::shared_ptr<SkeletonData> SkeletonData::Parse(const std::string& text, std::string& error) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not valid JSON";
        return nullptr;
    }
    try {
        if (!j.is_object()) throw Bad{"not a JSON object"};
        auto d = std::make_shared<SkeletonData>();
        d->name = j.value("name", std::string());
        d->width = Num(j, "width", 0);
        d->height = Num(j, "height", 0);
        for (const auto& b : List(j, "bones")) {
            if (!b.is_object()) throw Bad{"a bone is not an object"};
            BoneData bd;
            bd.name = Str(b, "name");
            if (d->FindBone(bd.name) >= 0) throw Bad{"two bones are called " + bd.name};
            if (b.contains("parent") && !b["parent"].is_null()) {
                if (!b["parent"].is_string()) throw Bad{"bone " + bd.name + ": parent is not a name"};
                // The bone is not in the list yet, so a parent listed later, or the bone itself,
                // is not found. This keeps the order that lets Skeleton::UpdateWorldTransform work
                // in one pass.
                bd.parent = d->FindBone(b["parent"].get<std::string>());
                if (bd.parent < 0) throw Bad{"bone " + bd.name + " comes before its parent " + b["parent"].get<std::string>()};
            } else if (!d->bones.empty()) {
                throw Bad{"bone " + bd.name + " has no parent; only the first bone is the root"};
            }
            bd.x = Num(b, "x", 0);
            bd.y = Num(b, "y", 0);
            bd.rotation = Num(b, "rotation", 0);
            bd.scaleX = Num(b, "scaleX", 1);
            bd.scaleY = Num(b, "scaleY", 1);
            d->bones.push_back(std::move(bd));
        }
        if (d->bones.empty()) throw Bad{"no bones"};
        if (j.contains("attachments") && !j["attachments"].is_null()) {
            if (!j["attachments"].is_object()) throw Bad{"\"attachments\" is not an object"};
            // The library keeps object members sorted by name, so attachment indexes follow the
            // names and not the file's order. Bones and slots come from lists, where the order
            // carries meaning.
            for (const auto& [attName, a] : j["attachments"].items()) {
                if (!a.is_object()) throw Bad{"attachment " + attName + " is not an object"};
                AttachmentData ad;
                ad.name = attName;
                ad.image = Str(a, "image");
                ad.x = Num(a, "x", 0);
                ad.y = Num(a, "y", 0);
                ad.width = Num(a, "width", 0);
                ad.height = Num(a, "height", 0);
                ad.rotation = Num(a, "rotation", 0);
                // The size must be stated, as missing values default to 0; drawing uses it both to
                // rasterise the image and to stretch it into place.
                if (ad.width <= 0 || ad.height <= 0) throw Bad{"attachment " + attName + " has no size"};
                if (a.contains("pivot") && !a["pivot"].is_null()) {
                    const auto& p = a["pivot"];
                    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                        throw Bad{"attachment " + attName + ": pivot is not [x, y]"};
                    ad.pivot = {p[0].get<float>(), p[1].get<float>()};
                }
                d->attachments.push_back(std::move(ad));
            }
        }
        for (const auto& s : List(j, "slots")) {
            if (!s.is_object()) throw Bad{"a slot is not an object"};
            SlotData sd;
            sd.name = Str(s, "name");
            if (d->FindSlot(sd.name) >= 0) throw Bad{"two slots are called " + sd.name};
            sd.bone = d->FindBone(Str(s, "bone"));
            if (sd.bone < 0) throw Bad{"slot " + sd.name + " is on an unknown bone"};
            if (s.contains("attachment") && !s["attachment"].is_null()) {
                if (!s["attachment"].is_string()) throw Bad{"slot " + sd.name + ": attachment is not a name"};
                sd.attachment = d->FindAttachment(s["attachment"].get<std::string>());
                if (sd.attachment < 0) throw Bad{"slot " + sd.name + " shows an unknown attachment"};
            }
            sd.color = ParseColor(s.contains("color") ? s["color"] : json());
            d->slots.push_back(std::move(sd));
        }
        if (j.contains("animations") && !j["animations"].is_null()) {
            if (!j["animations"].is_object()) throw Bad{"\"animations\" is not an object"};
            for (const auto& [animName, a] : j["animations"].items()) d->animations[animName] = ParseAnimation(animName, a, *d);
        }
        return d;
    } catch (const Bad& b) {
        error = b.why;
    } catch (const json::exception& e) {
        error = e.what();
    }
    return nullptr;
}

SkeletonDataPtr SkeletonData::Load(const std::string& resourcePath) {
    // A found entry may be null: that is a load that failed, and it is not tried again until
    // ClearCache.
    if (auto it = Cache().find(resourcePath); it != Cache().end()) return it->second;
    SkeletonDataPtr d;
    auto text = resources::LoadText(resourcePath);
    if (!text) Log::Error("Skeleton file not found: " + resourcePath);
    else d = ParseOrLog(*text, resourcePath);
    Cache()[resourcePath] = d;  // a bad file is reported once
    return d;
}

SkeletonDataPtr SkeletonData::LoadFile(const std::string& fullPath) {
    auto text = files::ReadText(fullPath);
    if (!text) {
        Log::Error("Skeleton file not found: " + fullPath);
        return nullptr;
    }
    return ParseOrLog(*text, fullPath);
}

// Figures still in use live on through their own shared pointers; the next Load of a path reads
// the file again.
void SkeletonData::ClearCache() { Cache().clear(); }

}  // namespace engine
