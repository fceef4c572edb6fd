#pragma once
// Shipped resources by name, as the game asks for them: "Collections" is data/Collections.json,
// "Maze/3" is data/Maze/3.json; audio folders ("Narrations/en") are looked up in the generated tree
// first and then in data/. Names never leave the data folders: ".." and absolute names are refused.
#include <optional>
#include <string>
#include <vector>

namespace engine::resources {

/// True if the name is a plain relative resource name (no "..", no leading "/", no backslash).
bool IsSafeName(const std::string& name);
/// Text of data/<name>.json (or data/<name> when the name has an extension); nothing if missing.
std::optional<std::string> LoadText(const std::string& name);
/// Full path of a shipped file (data/ first, then generated/), or nothing.
std::optional<std::string> Find(const std::string& relativePath);
/// Names (without extension) of the text resources in data/<folder>, sorted.
std::vector<std::string> ListText(const std::string& folder);
/// Full paths of the files of a resource folder in generated/ and data/, sorted by name.
std::vector<std::string> ListFolder(const std::string& folder);

}  // namespace engine::resources
