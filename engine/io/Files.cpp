#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>

#include "engine/io/Log.h"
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
void Flush();
// After the queue: a write asked for before the switch is carried out as it was asked.
void SetReadOnly(bool on) {
    Flush();
    gReadOnly = on;
}
bool ReadOnly() { return gReadOnly; }

// ---- The writer thread. A write hands it a copy of its bytes; it writes, flushes and renames in the
// order the writes were asked for, so the disk passes through the same states as when the frame
// wrote them itself (minus the ones a later save of the same file made pointless).

namespace {
bool WriteAtomicNow(const std::string& path, const void* data, size_t size);
bool WriteKeepingLastNow(const std::string& path, const std::string& bytes);
bool FinishJournalNow(const std::string& journal);

struct Job {
    enum Kind { Atomic, KeepingLast, Journal } kind;
    std::string path;   // the file, or the journal
    std::string bytes;  // its new bytes, or the journal's body
    std::vector<std::string> touches;  // every path the job may change
};

bool Under(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           (folder.back() == '/' || path[folder.size()] == '/');
}

class Writer {
public:
    ~Writer() { Stop(); }

    bool on() {
        std::lock_guard lock(mutex_);
        return running_;
    }
    void Start() {
        std::lock_guard lock(mutex_);
        if (running_) return;
        running_ = true;
        stopping_ = false;
        thread_ = std::thread([this] { Loop(); });
    }
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            if (!running_) return;
            stopping_ = true;
        }
        work_.notify_all();
        thread_.join();
        std::lock_guard lock(mutex_);
        running_ = false;
    }
    void Push(Job job) {
        {
            std::lock_guard lock(mutex_);
            // A save of the same file still waiting at the back of the queue is only superseded:
            // nothing was asked for between the two, so no other file's order changes.
            if (!queue_.empty() && job.kind != Job::Journal && queue_.back().kind == job.kind &&
                queue_.back().path == job.path)
                queue_.back() = std::move(job);
            else
                queue_.push_back(std::move(job));
        }
        work_.notify_one();
    }
    /// Until nothing is queued or being written (every path), or nothing that touches `path`.
    void Wait(const std::string* path = nullptr) {
        if (onWriter_) return;  // the writer's own reads while it carries out a journal
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [&] { return !Pending(path); });
    }

private:
    bool Touches(const Job& j, const std::string& path) const {
        for (const std::string& t : j.touches)
            if (t == path || Under(t, path)) return true;
        return false;
    }
    // Caller holds the lock.
    bool Pending(const std::string* path) const {
        if (!path) return busy_ || !queue_.empty();
        if (busy_ && Touches(current_, *path)) return true;
        for (const Job& j : queue_)
            if (Touches(j, *path)) return true;
        return false;
    }
    void Loop() {
        onWriter_ = true;
        std::unique_lock lock(mutex_);
        for (;;) {
            work_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) break;  // stopping, with everything written
            current_ = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            lock.unlock();
            const bool ok = Carry(current_);
            Report(current_.path, ok);
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
    }
    static bool Carry(const Job& j) {
        switch (j.kind) {
            case Job::Atomic: return WriteAtomicNow(j.path, j.bytes.data(), j.bytes.size());
            case Job::KeepingLast: return WriteKeepingLastNow(j.path, j.bytes);
            case Job::Journal:
                if (!WriteAtomicNow(j.path, j.bytes.data(), j.bytes.size())) return false;
                FinishJournalNow(j.path);
                return true;
        }
        return false;
    }
    // Said once per file: a full disk fails every save until it is not full, and the log must not
    // fill it more.
    void Report(const std::string& path, bool ok) {
        const bool was = failing_.count(path) > 0;
        if (!ok && !was) {
            failing_.insert(path);
            Log::Error("Could not write " + path);
        } else if (ok && was) {
            failing_.erase(path);
            Log::Info(path + " is written again");
        }
    }

    std::mutex mutex_;
    std::condition_variable work_, idle_;
    std::deque<Job> queue_;
    Job current_{};
    bool busy_ = false, running_ = false, stopping_ = false;
    std::thread thread_;
    std::set<std::string> failing_;  // only the writer thread
    static thread_local bool onWriter_;
};
thread_local bool Writer::onWriter_ = false;

Writer& TheWriter() {
    static Writer writer;
    return writer;
}
// Paths of the kind the writer compares: as given, never made absolute.
std::vector<std::string> KeptPaths(const std::string& path) { return {path, path + ".tmp", LastGood(path), LastGood(path) + ".tmp"}; }
}  // namespace

void SetWritingInBackground(bool on) {
#ifdef __EMSCRIPTEN__
    (void)on;  // the browser build has no threads: its writes land in memory anyway
#else
    if (on) TheWriter().Start();
    else TheWriter().Stop();
#endif
}
bool WritingInBackground() { return TheWriter().on(); }
void Flush() { TheWriter().Wait(); }

bool Exists(const std::string& path) {
    TheWriter().Wait(&path);
    std::error_code ec;
    return fs::exists(path, ec);
}
bool IsDirectory(const std::string& path) {
    TheWriter().Wait(&path);
    std::error_code ec;
    return fs::is_directory(path, ec);
}
bool CreateDirectories(const std::string& path) {
    std::error_code ec;
    if (!gReadOnly) fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}
bool Remove(const std::string& path) {
    if (gReadOnly) return false;
    Flush();  // a queued write must not bring the file back afterwards
    std::error_code ec;
    bool removed = fs::is_directory(fs::symlink_status(path, ec)) ? fs::remove_all(path, ec) > 0 && !ec
                                                                  : gCalls->Unlink(path.c_str()) == 0;
    if (removed) storage::Changed();
    return removed;
}
bool Rename(const std::string& from, const std::string& to) {
    Flush();
    const bool renamed = !gReadOnly && gCalls->Rename(from.c_str(), to.c_str()) == 0;
    if (renamed) storage::Changed();
    return renamed;
}

std::optional<std::string> ReadText(const std::string& path) {
    TheWriter().Wait(&path);
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path) {
    TheWriter().Wait(&path);
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

namespace {
bool WriteAtomicNow(const std::string& path, const void* data, size_t size) {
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

bool WriteKeepingLastNow(const std::string& path, const std::string& bytes) {
    if (!WriteAtomicNow(path, bytes.data(), bytes.size())) return false;
    // Only after the replace has worked: the copy is always a generation that was written whole.
    const std::string last = LastGood(path);
    WriteAtomicNow(last, bytes.data(), bytes.size());
    return true;
}
}  // namespace

bool WriteAtomic(const std::string& path, const void* data, size_t size) {
    if (gReadOnly) return false;
    if (!TheWriter().on()) return WriteAtomicNow(path, data, size);
    TheWriter().Push({Job::Atomic, path, std::string(static_cast<const char*>(data), size), {path, path + ".tmp"}});
    return true;
}
bool WriteAtomic(const std::string& path, const std::string& text) { return WriteAtomic(path, text.data(), text.size()); }
bool WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes) { return WriteAtomic(path, bytes.data(), bytes.size()); }

bool WriteKeepingLast(const std::string& path, const std::string& bytes) {
    if (gReadOnly) return false;
    if (!TheWriter().on()) return WriteKeepingLastNow(path, bytes);
    TheWriter().Push({Job::KeepingLast, path, bytes, KeptPaths(path)});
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
    if (TheWriter().on()) {
        std::vector<std::string> touches = {journal, journal + ".tmp"};
        for (const FileWrite& w : writes)
            for (std::string& p : KeptPaths(w.path)) touches.push_back(std::move(p));
        TheWriter().Push({Job::Journal, journal, std::move(body), std::move(touches)});
        return true;
    }
    if (!WriteAtomicNow(journal, body.data(), body.size())) return false;
    // From here the change has happened: what follows only carries it out, here or at the next start.
    FinishJournalNow(journal);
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
    Flush();
    return FinishJournalNow(journal);
}

namespace {
bool FinishJournalNow(const std::string& journal) {
    if (gReadOnly || !Exists(journal)) return false;
    auto writes = ReadJournal(journal);
    bool done = true;
    if (writes)
        for (const FileWrite& w : *writes) done = WriteKeepingLastNow(w.path, w.bytes) && done;
    // A journal kept after a failed write is tried again at the next start.
    if (!writes || done) Remove(journal);
    return writes && done;
}
}  // namespace

std::vector<std::string> List(const std::string& folder) {
    TheWriter().Wait(&folder);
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
// Empty for a bare name such as "prefs.json", which is why WriteAtomic falls back to "." for the
// folder.
std::string Parent(const std::string& path) { return fs::path(path).parent_path().string(); }

}  // namespace engine::files
