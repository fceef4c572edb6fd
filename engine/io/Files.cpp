#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace engine::files {

bool Exists(const std::string& path) { std::error_code ec; return fs::exists(path, ec); }
bool IsDirectory(const std::string& path) { std::error_code ec; return fs::is_directory(path, ec); }
bool CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}
bool Remove(const std::string& path) { std::error_code ec; return fs::remove_all(path, ec) > 0 && !ec; }
bool Rename(const std::string& from, const std::string& to) { std::error_code ec; fs::rename(from, to, ec); return !ec; }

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
    std::string dir = Parent(path);
    if (!dir.empty()) CreateDirectories(dir);
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = static_cast<const char*>(data);
    size_t left = size;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) { ::close(fd); ::unlink(tmp.c_str()); return false; }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) { ::unlink(tmp.c_str()); return false; }
    if (::rename(tmp.c_str(), path.c_str()) != 0) { ::unlink(tmp.c_str()); return false; }
    // The rename itself must reach the disk too.
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) { ::fsync(dfd); ::close(dfd); }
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
