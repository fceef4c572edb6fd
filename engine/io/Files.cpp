#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/Storage.h"

namespace fs = std::filesystem;

namespace engine::files {

bool Exists(const std::string& path) { std::error_code ec; return fs::exists(path, ec); }
bool IsDirectory(const std::string& path) { std::error_code ec; return fs::is_directory(path, ec); }
bool CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}
bool Remove(const std::string& path) {
    std::error_code ec;
    bool removed = fs::remove_all(path, ec) > 0 && !ec;
    if (removed) storage::Changed();
    return removed;
}
bool Rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) storage::Changed();
    return !ec;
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

int SystemCalls::Open(const char* path, int flags, int mode) { return ::open(path, flags, mode); }
long SystemCalls::Write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
int SystemCalls::Fsync(int fd) { return ::fsync(fd); }
int SystemCalls::Close(int fd) { return ::close(fd); }
int SystemCalls::Rename(const char* from, const char* to) { return ::rename(from, to); }

namespace {
SystemCalls gRealCalls;
SystemCalls* gCalls = &gRealCalls;
}  // namespace

void SetSystemCalls(SystemCalls* calls) { gCalls = calls ? calls : &gRealCalls; }

bool WriteAtomic(const std::string& path, const void* data, size_t size) {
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
        if (n <= 0) { sys.Close(fd); ::unlink(tmp.c_str()); return false; }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The data reaches the disk before the name points at it.
    if (sys.Fsync(fd) != 0) { sys.Close(fd); ::unlink(tmp.c_str()); return false; }
    if (sys.Close(fd) != 0) { ::unlink(tmp.c_str()); return false; }
    if (sys.Rename(tmp.c_str(), path.c_str()) != 0) { ::unlink(tmp.c_str()); return false; }
    // The rename itself must reach the disk too.
    int dfd = sys.Open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dfd >= 0) { sys.Fsync(dfd); sys.Close(dfd); }
    storage::Changed();
    return true;
}
bool WriteAtomic(const std::string& path, const std::string& text) { return WriteAtomic(path, text.data(), text.size()); }
bool WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes) { return WriteAtomic(path, bytes.data(), bytes.size()); }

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
