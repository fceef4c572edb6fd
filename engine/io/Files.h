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
    virtual int Unlink(const char* path);
};
/// Uses these calls from now on; null puts the real ones back.
void SetSystemCalls(SystemCalls* calls);

/// While on, every operation that would change the disk fails and changes nothing (a read-only run
/// such as the profile dump).
void SetReadOnly(bool on);
bool ReadOnly();

/// While on, WriteAtomic, WriteKeepingLast and WriteTogether hand a copy of their bytes to a writer
/// thread and return true at once, so a frame never waits for the disk; the writer keeps their order,
/// and a save of a file that is still waiting at the back of the queue replaces it. A failed write
/// is logged by the writer. Reads, listings, removals and renames first wait for the writes they
/// could see. Off finishes every queued write first.
void SetWritingInBackground(bool on);
bool WritingInBackground();
/// Waits until every queued write has reached the disk (no-op when nothing is queued).
void Flush();

/// The last good copy of a file written with WriteKeepingLast.
inline std::string LastGood(const std::string& path) { return path + ".last"; }
/// WriteAtomic, then the same bytes as LastGood(path): a second generation that a later read falls
/// back to when the file itself has been damaged. True when the file itself was replaced.
bool WriteKeepingLast(const std::string& path, const std::string& bytes);

/// One file of a change that several files make together.
struct FileWrite {
    std::string path;
    std::string bytes;
};
/// Replaces every file of `writes` as one change. All of them go first into the journal, whose
/// rename is the moment the change happens; then each file is replaced (keeping its last good copy)
/// and the journal removed. A run stopped after the journal's rename leaves it for FinishJournal, so
/// the next start sees all of the change or none of it. Every path lies below the journal's folder.
bool WriteTogether(const std::string& journal, const std::vector<FileWrite>& writes);
/// The writes of a committed journal not yet finished (paths made whole again); none when there is no
/// journal, or it is damaged (then it was never committed: its change did not happen).
std::optional<std::vector<FileWrite>> ReadJournal(const std::string& journal);
/// Carries out what a committed journal holds, then removes it; a damaged one is only removed.
/// True when a change was finished.
bool FinishJournal(const std::string& journal);

/// Names (not paths) of the entries of a folder, sorted.
std::vector<std::string> List(const std::string& folder);
std::string Join(const std::string& a, const std::string& b);
std::string FileName(const std::string& path);
std::string Stem(const std::string& path);
std::string Parent(const std::string& path);

}  // namespace engine::files
