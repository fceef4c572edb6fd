/*
 * Keeps one table of labels that is filled on first use and shared by every lookup. Get loads the
 * shared file and merges the activities' files into it, with LoadFrom parsing each of them.
 * Translations and Text both go through Find, whose pointer leads into the table and must not be
 * kept past a Reset or LoadFrom.
 */
#include "core/localisation/Labels.h"

#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/main/BuildSwitches.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace {

constexpr const char* kResource = "i18n/labels";

using Table = std::map<std::string, std::map<std::string, std::string>>;

// An empty optional means nothing has been loaded yet, which differs from a loaded table that
// holds no labels.
std::optional<Table>& Loaded() {
    static std::optional<Table> table;
    return table;
}

const Table& Get() {
    auto& table = Loaded();
    // A table set earlier by a direct LoadFrom counts as loaded, so the shipped files are then not
    // read.
    if (!table) {
        if (auto text = engine::resources::LoadText(kResource)) {
            // LoadFrom fills the same optional that `table` refers to. The shared file goes first
            // because a merge keeps the earlier definition of a key.
            Labels::LoadFrom(*text, kResource);
        } else {
            engine::Log::Error(std::string("File <") + kResource + "> not found.");
        }
        // Activities keep their own labels beside the shared file: i18n/<activity>.json.
        for (const std::string& stem : engine::resources::ListText("i18n")) {
            const std::string name = "i18n/" + stem;
            if (name == kResource) continue;
            if (auto text = engine::resources::LoadText(name)) Labels::LoadFrom(*text, name, true);
        }
        // A missing or broken file still leaves a table, so the error is written once, not per label.
        if (!table) table = Table{};
    }
    return *table;
}

const std::map<std::string, std::string>* Find(const std::string& key) {
    const Table& t = Get();
    auto it = t.find(key);
    if (it == t.end()) {
        engine::Log::Error("Label <" + key + "> not found.");
        return nullptr;
    }
    return &it->second;
}

}  // namespace

bool Labels::LoadFrom(std::string_view jsonText, const std::string& source, bool merge) {
    // The last argument turns exceptions off, so broken text comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error("File <" + source + "> is not a JSON object.");
        return false;
    }
    Table table;
    // The old table is moved out here, so no path below may return before it is stored back.
    if (merge && Loaded()) table = std::move(*Loaded());
    for (auto& [key, entry] : doc.items()) {
        if (!key.empty() && key[0] == '_') continue;  // notes for translators
        bool ok = entry.is_object();
        std::map<std::string, std::string> texts;
        if (ok) {
            for (auto& [code, text] : entry.items()) {
                // One value that is not text drops the whole label: with "en" as "Hi" and "de" as
                // 5, neither is kept.
                if (!text.is_string()) { ok = false; break; }
                texts[code] = text.get<std::string>();
            }
        }
        if (!ok) {
            engine::Log::Error("File <" + source + "> has a malformed \"" + key + "\" label.");
            continue;
        }
        if (merge && table.count(key)) {
            engine::Log::Error("File <" + source + "> defines the label \"" + key + "\" again.");
            continue;
        }
        table[key] = std::move(texts);
    }
    Loaded() = std::move(table);
    return true;
}

void Labels::Reset() { Loaded().reset(); }

std::vector<LabelTranslation> Labels::Translations(const std::string& key) {
    std::vector<LabelTranslation> out;
    const auto* texts = Find(key);
    if (!texts) return out;
    // Walking the game's list gives its order and leaves out codes it lacks, which Text can still
    // return.
    for (const std::string& code : BuildSwitches::Languages()) {
        auto it = texts->find(code);
        if (it != texts->end()) out.push_back({code, it->second});
    }
    return out;
}

std::string Labels::Text(const std::string& key, const std::string& code) {
    const auto* texts = Find(key);
    if (!texts) return {};
    // A text that is present but empty counts as found and does not fall back to English.
    if (auto it = texts->find(code); it != texts->end()) return it->second;
    if (auto it = texts->find("en"); it != texts->end()) return it->second;
    return {};
}

std::vector<std::string> Labels::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, texts] : Get()) keys.push_back(key);
    return keys;
}
