/*
 * Finds and lists game data by relative name across two roots, the shipped data folder and the
 * generated one. Names pass through IsSafeName before they are joined to a root, so a lookup
 * cannot climb out with "..".
 */
#include "engine/io/Resources.h"

#include <algorithm>
#include <map>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace engine::resources {

bool IsSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    size_t start = 0;
    // The <= makes a trailing slash count: for "a/" the second round starts at 2, the size, and
    // finds an empty part, which is refused. Only whole parts are compared, so "a..b" passes.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string part = name.substr(start, end - start);
        if (part == ".." || part == "." || part.empty()) return false;
        start = end + 1;
    }
    return name.find('\0') == std::string::npos;
}

std::optional<std::string> Find(const std::string& relativePath) {
    if (!IsSafeName(relativePath)) return std::nullopt;
    // The first hit is returned, so a file in data/ hides a generated one of the same name.
    for (const std::string& root : {paths::DataPath(), paths::GeneratedPath()}) {
        std::string p = files::Join(root, relativePath);
        if (files::Exists(p) && !files::IsDirectory(p)) return p;
    }
    return std::nullopt;
}

std::optional<std::string> LoadText(const std::string& name) {
    if (!IsSafeName(name)) return std::nullopt;
    // Only the last part of the name is tested, so a dot in a folder name does not stop ".json"
    // and then ".txt" from being tried.
    bool hasExt = files::FileName(name).find('.') != std::string::npos;
    auto p = Find(hasExt ? name : name + ".json");
    if (!p && !hasExt) p = Find(name + ".txt");
    if (!p) return std::nullopt;
    return files::ReadText(*p);
}

std::vector<std::string> ListText(const std::string& folder) {
    std::vector<std::string> out;
    if (!IsSafeName(folder)) return out;
    // Looks in data/ alone and returns names without ".json", ready for LoadText.
    for (auto& n : files::List(files::Join(paths::DataPath(), folder)))
        if (n.size() > 5 && n.ends_with(".json")) out.push_back(n.substr(0, n.size() - 5));
    return out;
}

std::vector<std::string> ListFolder(const std::string& folder) {
    // The generated root is visited second and its assignment replaces the data/ entry, the
    // reverse of the order in Find. The map also sorts the result by file name across both roots.
    std::map<std::string, std::string> byName;  // generated first wins over data/ for the same name
    if (!IsSafeName(folder)) return {};
    for (const std::string& root : {paths::DataPath(), paths::GeneratedPath()}) {
        std::string dir = files::Join(root, folder);
        for (auto& n : files::List(dir))
            if (!files::IsDirectory(files::Join(dir, n))) byName[n] = files::Join(dir, n);
    }
    std::vector<std::string> out;
    for (auto& [n, p] : byName) out.push_back(p);
    return out;
}

}  // namespace engine::resources
