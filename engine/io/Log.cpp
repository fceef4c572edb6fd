#include "engine/io/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex gMutex;
Log::Sink gSink = nullptr;
FILE* gFile = nullptr;
std::string gPath;
long gFileSize = 0;
long gMaxFileSize = Log::kDefaultMaxFileSize;
bool gEcho = true;

// Caller holds the lock. The full file becomes the one old copy and a new file starts.
void Rotate() {
    if (gFile) std::fclose(gFile);
    gFile = nullptr;
    std::rename(gPath.c_str(), (gPath + ".old").c_str());
    gFile = std::fopen(gPath.c_str(), "w");
    gFileSize = 0;
}

void Open(const std::string& path) {
    if (gFile) std::fclose(gFile);
    gFile = nullptr;
    gPath = path;
    gFileSize = 0;
    if (path.empty()) return;
    gFile = std::fopen(path.c_str(), "a");
    if (!gFile) return;
    std::fseek(gFile, 0, SEEK_END);
    gFileSize = std::ftell(gFile);
    if (gFileSize >= gMaxFileSize) Rotate();
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(gMutex);
    if (gSink) gSink(level, text);
    if (gEcho) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (gFile) {
        if (gFileSize + long(text.size()) + 1 > gMaxFileSize && gFileSize > 0) Rotate();
        if (!gFile) return;
        // A line longer than the whole file may be is cut: the log never outgrows its bound.
        size_t n = std::min(text.size(), size_t(gMaxFileSize > 1 ? gMaxFileSize - 1 : 0));
        std::fwrite(text.data(), 1, n, gFile);
        std::fputc('\n', gFile);
        std::fflush(gFile);
        gFileSize += long(n) + 1;
    }
}

void Log::SetFile(const std::string& path) {
    std::lock_guard lock(gMutex);
    Open(path);
}

void Log::SetMaxFileSize(long bytes) {
    std::lock_guard lock(gMutex);
    gMaxFileSize = bytes > 0 ? bytes : kDefaultMaxFileSize;
}

void Log::SetEcho(bool on) { gEcho = on; }
void Log::SetSink(Sink sink) {
    std::lock_guard lock(gMutex);
    gSink = sink;
}

}  // namespace engine
