// Merges the game's texts: the shared labels (i18n/labels.json) and narration lines
// (narrations/<code>.json) of SHARED_DATA with every activity folder's texts.json, into the files the
// game reads, at the same paths under OUT_DATA. A key defined twice, a malformed file, a language the
// game does not have, or a folder's narration line missing in one language stops the build with one
// line that names the file (both files, for a key defined twice).
//
//   moonpuffs_texts SHARED_DATA OUT_DATA [FOLDER/texts.json ...]
//
// A folder's texts.json:
//   { "labels":     { "game.memory": { "en": "Memory", "es": "Memoria", ... }, ... },
//     "narrations": { "en": { "memory_instruction": "Find the pairs!", ... }, "es": { ... }, ... } }
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

ordered_json Read(const fs::path& path) {
    std::ifstream f(path);
    if (!f) throw Failure(path.string() + ": cannot be read");
    try {
        return ordered_json::parse(f);
    } catch (const ordered_json::exception& e) {
        throw Failure(path.string() + ": not valid JSON: " + e.what());
    }
}

void Write(const fs::path& path, const ordered_json& j) {
    fs::create_directories(path.parent_path());
    const fs::path tmp = path.string() + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f << j.dump(1) << '\n';
        if (!f) throw Failure(path.string() + ": cannot be written");
    }
    fs::rename(tmp, path);
}

// Where each key came from, so that a second definition can name the first.
using Origins = std::map<std::string, std::string>;

void Claim(Origins& seen, const std::string& what, const std::string& key, const std::string& file) {
    auto [it, fresh] = seen.emplace(key, file);
    if (!fresh) throw Failure(what + " '" + key + "' is defined twice: in " + it->second + " and in " + file);
}

bool IsTextTable(const ordered_json& j) {
    if (!j.is_object()) return false;
    for (const auto& [k, v] : j.items())
        if (!v.is_string()) return false;
    return true;
}

struct Merged {
    ordered_json labels = ordered_json::object();
    std::map<std::string, ordered_json> narrations;  // code -> the whole file
    Origins labelOrigin, lineOrigin;
};

void ReadShared(const fs::path& data, Merged& m) {
    const fs::path labelsPath = data / "i18n" / "labels.json";
    m.labels = Read(labelsPath);
    if (!m.labels.is_object()) throw Failure(labelsPath.string() + ": not an object of labels");
    for (const auto& [key, value] : m.labels.items()) {
        if (key.starts_with('_')) continue;
        if (!IsTextTable(value)) throw Failure(labelsPath.string() + ": label '" + key + "' is not texts by language");
        m.labelOrigin.emplace(key, labelsPath.string());
    }
    std::set<fs::path> files;
    for (const auto& e : fs::directory_iterator(data / "narrations"))
        if (e.path().extension() == ".json") files.insert(e.path());
    for (const fs::path& p : files) {
        ordered_json file = Read(p);
        if (!file.is_object() || !file.contains("lines") || !IsTextTable(file["lines"]))
            throw Failure(p.string() + ": no \"lines\" object of texts");
        const std::string code = p.stem().string();
        for (const auto& [key, text] : file["lines"].items()) m.lineOrigin.emplace(code + "/" + key, p.string());
        m.narrations.emplace(code, std::move(file));
    }
    if (m.narrations.empty()) throw Failure((data / "narrations").string() + ": no narration files");
}

void AddFolder(const fs::path& path, Merged& m) {
    const std::string file = path.string();
    const ordered_json j = Read(path);
    if (!j.is_object()) throw Failure(file + ": not an object with \"labels\" and \"narrations\"");
    for (const auto& [k, v] : j.items())
        if (k != "labels" && k != "narrations" && !k.starts_with('_'))
            throw Failure(file + ": unknown entry '" + k + "' (expected \"labels\" and \"narrations\")");
    if (j.contains("labels")) {
        if (!j["labels"].is_object()) throw Failure(file + ": \"labels\" is not an object");
        for (const auto& [key, value] : j["labels"].items()) {
            if (!IsTextTable(value)) throw Failure(file + ": label '" + key + "' is not texts by language");
            Claim(m.labelOrigin, "label", key, file);
            m.labels[key] = value;
        }
    }
    if (!j.contains("narrations")) return;
    const ordered_json& lines = j["narrations"];
    if (!lines.is_object()) throw Failure(file + ": \"narrations\" is not an object of languages");
    std::set<std::string> keys;
    for (const auto& [code, table] : lines.items()) {
        if (!m.narrations.contains(code)) throw Failure(file + ": narrations in '" + code + "', a language the game does not have");
        if (!IsTextTable(table)) throw Failure(file + ": narrations of '" + code + "' are not texts by key");
        for (const auto& [key, text] : table.items()) keys.insert(key);
    }
    // Every language speaks every line: a missing one would be silence in that language.
    for (const auto& [code, shared] : m.narrations) {
        for (const std::string& key : keys) {
            if (!lines.contains(code) || !lines[code].contains(key))
                throw Failure(file + ": narration line '" + key + "' has no '" + code + "' text");
            Claim(m.lineOrigin, "narration line", code + "/" + key, file);
        }
    }
    for (auto& [code, shared] : m.narrations)
        for (const std::string& key : keys) shared["lines"][key] = lines[code][key];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SHARED_DATA OUT_DATA [FOLDER/texts.json ...]\n", argv[0]);
        return 2;
    }
    try {
        Merged m;
        ReadShared(argv[1], m);
        for (int i = 3; i < argc; ++i) AddFolder(argv[i], m);
        const fs::path out = argv[2];
        Write(out / "i18n" / "labels.json", m.labels);
        for (const auto& [code, file] : m.narrations) Write(out / "narrations" / (code + ".json"), file);
        std::printf("texts: %zu labels, %zu narration lines in %zu languages, from %d folders\n",
                    m.labelOrigin.size(), m.narrations.begin()->second["lines"].size(), m.narrations.size(), argc - 3);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "texts: %s\n", e.what());
        return 1;
    }
    return 0;
}
