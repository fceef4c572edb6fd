/*
 * Loads the JSON files that seed a new profile. Each public loader gets the parsed object from
 * LoadObject, then lets ReadArray replace the one array in a default-built record, converting
 * element by element. A missing file, text that is not an object or a single bad element makes the
 * loader return nothing, after an error is logged.
 */
#include "core/profile/SeedReaders.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"

namespace {

using nlohmann::json;

// The file's object, or nothing (with the log line) when it is missing or not a JSON object.
std::optional<json> LoadObject(const std::string& filename) {
    engine::Log::Info("Loading: " + filename);
    std::optional<std::string> text = engine::resources::LoadText(filename);
    if (!text) {
        engine::Log::Error("File <" + filename + "> not found.");
        return std::nullopt;
    }
    // The false turns off exceptions: broken text comes back as a discarded value, which the next
    // test catches.
    json j = json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Error("File <" + filename + "> is not a JSON object.");
        return std::nullopt;
    }
    return j;
}

// The array under key, if present and every element passes; false when present but malformed.
template <class T, class Convert>
bool ReadArray(const json& obj, const char* key, const std::string& filename, std::vector<T>& out, Convert convert) {
    auto it = obj.find(key);
    // An absent key counts as success and leaves out alone, so the record's defaults stay.
    if (it == obj.end()) return true;
    bool ok = it->is_array();
    // Filled separately, so out never holds half of a malformed array. On success it replaces out
    // entirely, length included: five elements in the file give five, not the default count.
    std::vector<T> values;
    if (ok) {
        for (const json& e : *it) {
            std::optional<T> v = convert(e);
            if (!v) { ok = false; break; }
            values.push_back(*v);
        }
    }
    if (!ok) {
        engine::Log::Error("File <" + filename + "> has a malformed \"" + key + "\" array.");
        return false;
    }
    out = std::move(values);
    return true;
}

// Accepts only whole-number JSON values: 3.0 and "3" are refused. So is 2147483648, one above the
// int32_t range, instead of being wrapped.
std::optional<int32_t> ToInt32(const json& e) {
    if (!e.is_number_integer()) return std::nullopt;
    auto v = e.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(v);
}

}  // namespace

std::optional<ItemStateClass> ItemStateClass::LoadItemStates(const std::string& filename) {
    // Stored before the load, so the name is remembered even if the file turns out to be missing
    // or malformed.
    engine::Prefs::SetString("currentState", filename);
    auto j = LoadObject(filename);
    if (!j) return std::nullopt;
    ItemStateClass r;
    if (!ReadArray<ItemState>(*j, "state", filename, r.state, [](const json& e) -> std::optional<ItemState> {
            auto v = ToInt32(e);
            if (!v) return std::nullopt;
            return static_cast<ItemState>(*v);
        }))
        return std::nullopt;
    return r;
}

std::optional<Consumable::Json> Consumable::Json::LoadConsumables(const std::string& filename) {
    auto j = LoadObject(filename);
    if (!j) return std::nullopt;
    Json r;
    if (!ReadArray<int32_t>(*j, "consumables", filename, r.consumables, ToInt32)) return std::nullopt;
    return r;
}

std::optional<JsonFruit> JsonFruit::LoadItemFruits(const std::string& filename) {
    engine::Prefs::SetString("Fruits", filename);
    auto j = LoadObject(filename);
    if (!j) return std::nullopt;
    JsonFruit r;
    if (!ReadArray<bool>(*j, "fruits", filename, r.fruits, [](const json& e) -> std::optional<bool> {
            // Only true and false pass; a 0 or 1 makes the whole array malformed.
            if (!e.is_boolean()) return std::nullopt;
            return e.get<bool>();
        }))
        return std::nullopt;
    return r;
}
