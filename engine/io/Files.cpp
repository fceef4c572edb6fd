#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/io/Storage.h"

namespace fs = std::filesystem;

namespace engine::files {

int SystemCalls::Open(const char* path, int flags, int mode) { return ::open(path, flags, mode); }
long SystemCalls::Write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
int SystemCalls::Fsync(int fd) { return ::fsync(fd); }
int SystemCalls::Close(int fd) { return ::close(fd); }
int SystemCalls::Rename(const char* from, const char* to) { return ::rename(from, to); }
int SystemCalls::Unlink(const char* path) { return ::unlink(path); }

namespace {
SystemCalls gRealCalls;
SystemCalls* gCalls = &gRealCalls;
bool gReadOnly = false;
}  // namespace

void SetSystemCalls(SystemCalls* calls) { gCalls = calls ? calls : &gRealCalls; }
void SetReadOnly(bool on) { gReadOnly = on; }
bool ReadOnly() { return gReadOnly; }

bool Exists(const std::string& path) { std::error_code ec; return fs::exists(path, ec); }
bool IsDirectory(const std::string& path) { std::error_code ec; return fs::is_directory(path, ec); }
bool CreateDirectories(const std::string& path) {
    std::error_code ec;
    if (!gReadOnly) fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}
bool Remove(const std::string& path) {
    if (gReadOnly) return false;
    std::error_code ec;
    bool removed = fs::is_directory(fs::symlink_status(path, ec)) ? fs::remove_all(path, ec) > 0 && !ec
                                                                  : gCalls->Unlink(path.c_str()) == 0;
    if (removed) storage::Changed();
    return removed;
}
bool Rename(const std::string& from, const std::string& to) {
    const bool renamed = !gReadOnly && gCalls->Rename(from.c_str(), to.c_str()) == 0;
    if (renamed) storage::Changed();
    return renamed;
}

std::optional<std::string> ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool WriteAtomic(const std::string& path, const void* data, size_t size) {
    if (gReadOnly) return false;
    SystemCalls& sys = *gCalls;
    std::string dir = Parent(path);
    if (!dir.empty()) CreateDirectories(dir);
    std::string tmp = path + ".tmp";
    int fd = sys.Open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = static_cast<const char*>(data);
    size_t left = size;
    while (left > 0) {
        long n = sys.Write(fd, p, left);
        if (n <= 0) { sys.Close(fd); sys.Unlink(tmp.c_str()); return false; }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The data reaches the disk before the name points at it.
    if (sys.Fsync(fd) != 0) { sys.Close(fd); sys.Unlink(tmp.c_str()); return false; }
    if (sys.Close(fd) != 0) { sys.Unlink(tmp.c_str()); return false; }
    if (sys.Rename(tmp.c_str(), path.c_str()) != 0) { sys.Unlink(tmp.c_str()); return false; }
    // The rename itself must reach the disk too.
    int dfd = sys.Open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dfd >= 0) { sys.Fsync(dfd); sys.Close(dfd); }
    storage::Changed();
    return true;
}
bool WriteAtomic(const std::string& path, const std::string& text) { return WriteAtomic(path, text.data(), text.size()); }
bool WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes) { return WriteAtomic(path, bytes.data(), bytes.size()); }

bool WriteKeepingLast(const std::string& path, const std::string& bytes) {
    if (!WriteAtomic(path, bytes)) return false;
    // Only after the replace has worked: the copy is always a generation that was written whole.
    WriteAtomic(LastGood(path), bytes);
    return true;
}

// ---- Journal: magic, count, then per file its name (relative to the journal's folder) and bytes,
// and a checksum of all of it. Lengths are little-endian 32-bit.

namespace {
constexpr std::string_view kJournalMagic = "MPJ1";

uint64_t Fnv1a(std::string_view data) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : data) h = (h ^ c) * 1099511628211ull;
    return h;
}
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}
bool GetU32(std::string_view in, size_t& at, uint32_t& v) {
    if (at > in.size() || in.size() - at < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(in[at + size_t(i)])) << (8 * i);
    at += 4;
    return true;
}
// A name inside the journal's folder: relative, without a step up. A damaged or planted journal can
// never make the game write anywhere else.
bool SafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    fs::path p{std::string(name)};
    for (const auto& part : p)
        if (part == ".." || part == ".") return false;
    return true;
}
}  // namespace

bool WriteTogether(const std::string& journal, const std::vector<FileWrite>& writes) {
    if (gReadOnly) return false;
    const fs::path root = fs::path(journal).parent_path();
    std::string body(kJournalMagic);
    PutU32(body, uint32_t(writes.size()));
    for (const FileWrite& w : writes) {
        std::string name = fs::path(w.path).lexically_relative(root).generic_string();
        if (!SafeName(name)) return false;
        PutU32(body, uint32_t(name.size()));
        body += name;
        PutU32(body, uint32_t(w.bytes.size()));
        body += w.bytes;
    }
    uint64_t sum = Fnv1a(body);
    PutU32(body, uint32_t(sum));
    PutU32(body, uint32_t(sum >> 32));
    if (!WriteAtomic(journal, body)) return false;
    // From here the change has happened: what follows only carries it out, here or at the next start.
    FinishJournal(journal);
    return true;
}

std::optional<std::vector<FileWrite>> ReadJournal(const std::string& journal) {
    auto text = ReadText(journal);
    if (!text) return std::nullopt;
    std::string_view in(*text);
    if (in.size() < kJournalMagic.size() + 12 || in.substr(0, kJournalMagic.size()) != kJournalMagic)
        return std::nullopt;
    std::string_view body = in.substr(0, in.size() - 8);
    size_t at = body.size();
    uint32_t lo = 0, hi = 0;
    if (!GetU32(in, at, lo) || !GetU32(in, at, hi) || ((uint64_t(hi) << 32) | lo) != Fnv1a(body))
        return std::nullopt;
    at = kJournalMagic.size();
    uint32_t count = 0;
    if (!GetU32(body, at, count)) return std::nullopt;
    const std::string root = Parent(journal);
    std::vector<FileWrite> out;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t n = 0;
        if (!GetU32(body, at, n) || body.size() - at < n) return std::nullopt;
        std::string name(body.substr(at, n));
        at += n;
        if (!GetU32(body, at, n) || body.size() - at < n) return std::nullopt;
        if (!SafeName(name)) return std::nullopt;
        out.push_back({Join(root, name), std::string(body.substr(at, n))});
        at += n;
    }
    if (at != body.size()) return std::nullopt;
    return out;
}

bool FinishJournal(const std::string& journal) {
    if (gReadOnly || !Exists(journal)) return false;
    auto writes = ReadJournal(journal);
    bool done = true;
    if (writes)
        for (const FileWrite& w : *writes) done = WriteKeepingLast(w.path, w.bytes) && done;
    // A journal kept after a failed write is tried again at the next start.
    if (!writes || done) Remove(journal);
    return writes && done;
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(folder, ec)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string Join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (a.back() == '/') return a + b;
    return a + "/" + b;
}
std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }
std::string Stem(const std::string& path) { return fs::path(path).stem().string(); }
std::string Parent(const std::string& path) { return fs::path(path).parent_path().string(); }

}  // namespace engine::files
