/*
 * Keeps the preferences as one JSON object in memory, read from disk by the first call that needs
 * it and shared by all getters and setters through Data(). A setter or delete changes that object,
 * then Save writes it out whole. Reload only drops the loaded mark, so the next access reads the
 * file anew.
 */
#include "engine/io/Prefs.h"

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {
nlohmann::json gPrefs;
bool gLoaded = false;

std::string PrefsPath() { return files::Join(paths::PersistentDataPath(), "prefs.json"); }

nlohmann::json& Data() {
    if (!gLoaded) {
        // Set before reading, so a missing or broken file is tried once and then counts as empty
        // until Reload.
        gLoaded = true;
        gPrefs = nlohmann::json::object();
        if (auto text = files::ReadText(PrefsPath())) {
            // With exceptions off, bad text gives a discarded value, which fails is_object just as
            // a valid array such as [1] does.
            auto parsed = nlohmann::json::parse(*text, nullptr, false);
            if (parsed.is_object()) gPrefs = std::move(parsed);
            else Log::Error("Preferences file is not valid JSON; starting with empty preferences");
        }
    }
    return gPrefs;
}
void Save() {
    if (files::ReadOnly()) return;  // a read-only run keeps what it changed in memory
    if (!files::WriteAtomic(PrefsPath(), Data().dump(2))) Log::Error("Could not write the preferences file");
}
}  // namespace

bool Prefs::HasKey(const std::string& key) { return Data().contains(key); }
int Prefs::GetInt(const std::string& key, int fallback) {
    auto& d = Data();
    auto it = d.find(key);
    // A stored 2.5 gives the fallback here, while GetFloat takes a stored 3 as 3.0.
    return it != d.end() && it->is_number_integer() ? it->get<int>() : fallback;
}
float Prefs::GetFloat(const std::string& key, float fallback) {
    auto& d = Data();
    auto it = d.find(key);
    return it != d.end() && it->is_number() ? it->get<float>() : fallback;
}
std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    auto& d = Data();
    auto it = d.find(key);
    return it != d.end() && it->is_string() ? it->get<std::string>() : fallback;
}
void Prefs::SetInt(const std::string& key, int value) { Data()[key] = value; Save(); }
void Prefs::SetFloat(const std::string& key, float value) { Data()[key] = value; Save(); }
void Prefs::SetString(const std::string& key, const std::string& value) { Data()[key] = value; Save(); }
void Prefs::DeleteKey(const std::string& key) { Data().erase(key); Save(); }
void Prefs::DeleteAll() { Data() = nlohmann::json::object(); Save(); }
void Prefs::Reload() { gLoaded = false; }

}  // namespace engine
