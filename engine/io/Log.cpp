/*
 * Sends each line to a list in memory and, when enabled, to standard error and a file. Write does
 * all three under one mutex, so lines from several threads do not mix; the query functions search
 * the list.
 */
#include "engine/io/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex gMutex;
std::vector<LogLine> gCaptured;
FILE* gFile = nullptr;
bool gEcho = true;
constexpr size_t kMaxCaptured = 200000;
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(gMutex);
    // Drops the older half at once, so the costly shift is rare: at 200,000 lines the first
    // 100,000 go, and the new one makes 100,001.
    if (gCaptured.size() >= kMaxCaptured) gCaptured.erase(gCaptured.begin(), gCaptured.begin() + kMaxCaptured / 2);
    gCaptured.push_back({level, std::string(text)});
    if (gEcho) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (gFile) {
        std::fwrite(text.data(), 1, text.size(), gFile);
        std::fputc('\n', gFile);
        // Flushed per line, so the last lines before a crash are in the file.
        std::fflush(gFile);
    }
}

void Log::SetFile(const std::string& path) {
    std::lock_guard lock(gMutex);
    if (gFile) std::fclose(gFile);
    // If the file cannot be opened gFile is null, which Write treats as no file.
    gFile = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::SetEcho(bool on) { gEcho = on; }
// The live list, not a copy: a later Write or ClearCaptured can invalidate iterators into it.
const std::vector<LogLine>& Log::Captured() { return gCaptured; }
void Log::ClearCaptured() { std::lock_guard lock(gMutex); gCaptured.clear(); }

bool Log::Contains(std::string_view text) { return Count(text) > 0; }
int Log::Count(std::string_view text) {
    int n = 0;
    for (auto& l : gCaptured) n += l.text == text;
    return n;
}
bool Log::ContainsFragment(std::string_view fragment) {
    for (auto& l : gCaptured)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
