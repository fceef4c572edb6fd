#pragma once
// A small key-value store that survives restarts (the preferences file "prefs.json" in the persistent
// data folder). Every Set writes the whole file atomically, so a value set is a value kept.
#include <string>

namespace engine {

class Prefs {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Forgets what was read, so the next call reads the file again (after the data folder changes).
    static void Reload();
};

}  // namespace engine
