// The test harness's record of the log: every line since the last ClearCaptured, for tests to read.
// Only test binaries link this; the shipped game hands its lines to no sink.
#include <mutex>

#include "engine/io/Log.h"

namespace engine {
namespace {
constexpr size_t kMaxCaptured = 200000;

std::mutex& CaptureMutex() {
    static std::mutex m;
    return m;
}
std::vector<LogLine>& Lines() {
    static std::vector<LogLine> lines;
    return lines;
}

void Record(LogLevel level, std::string_view text) {
    std::lock_guard lock(CaptureMutex());
    auto& lines = Lines();
    // Bounded so that a long run stays small.
    if (lines.size() >= kMaxCaptured) lines.erase(lines.begin(), lines.begin() + kMaxCaptured / 2);
    lines.push_back({level, std::string(text)});
}

// Installed before any test runs, so that lines logged while a fixture builds are kept too.
const bool gInstalled = (Log::SetSink(Record), true);
}  // namespace

const std::vector<LogLine>& Log::Captured() { return Lines(); }
void Log::ClearCaptured() {
    std::lock_guard lock(CaptureMutex());
    Lines().clear();
}

bool Log::Contains(std::string_view text) { return Count(text) > 0; }
int Log::Count(std::string_view text) {
    int n = 0;
    for (auto& l : Lines()) n += l.text == text;
    return n;
}
bool Log::ContainsFragment(std::string_view fragment) {
    for (auto& l : Lines())
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
