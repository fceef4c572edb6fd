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
/// The system calls behind WriteAtomic. The real ones are used unless a test puts its own in front
/// (to see that the data is written, flushed and only then renamed into place).
class SystemCalls {
public:
    virtual ~SystemCalls() = default;
    virtual int Open(const char* path, int flags, int mode);
    virtual long Write(int fd, const void* data, size_t size);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
};
/// Uses these calls from now on; null puts the real ones back.
void SetSystemCalls(SystemCalls* calls);

/// Names (not paths) of the entries of a folder, sorted.
std::vector<std::string> List(const std::string& folder);
std::string Join(const std::string& a, const std::string& b);
std::string FileName(const std::string& path);
std::string Stem(const std::string& path);
std::string Parent(const std::string& path);

}  // namespace engine::files
