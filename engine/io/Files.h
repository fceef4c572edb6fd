#pragma once
// File and folder operations. Every file the game rewrites goes through WriteAtomic, so that a crash
// or a power loss leaves the old file or the new one, never half of each.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::files {

bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);
/// Creates the folder and its parents; true if it exists afterwards.
bool CreateDirectories(const std::string& path);
bool Remove(const std::string& path);
/// Renames, replacing the target if it exists.
bool Rename(const std::string& from, const std::string& to);
std::optional<std::string> ReadText(const std::string& path);
std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path);
/// Writes to a temporary file in the same folder, flushes it to the disk, then renames it over path.
bool WriteAtomic(const std::string& path, const void* data, size_t size);
bool WriteAtomic(const std::string& path, const std::string& text);
bool WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes);
/// Names (not paths) of the entries of a folder, sorted.
std::vector<std::string> List(const std::string& folder);
std::string Join(const std::string& a, const std::string& b);
std::string FileName(const std::string& path);
std::string Stem(const std::string& path);
std::string Parent(const std::string& path);

}  // namespace engine::files
