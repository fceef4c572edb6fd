#pragma once
// The debug log: three levels, the game's own texts with no prefix, written to standard error and to
// a plain-text file in the persistent data folder. Tests record the lines through a sink; the capture
// itself lives in the test harness, so the shipped game keeps no copy of its log.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    /// Opens (appends to) the log file; an empty path closes it. The file is bounded: when a line would
    /// take it past its size it becomes path + ".old" (replacing the older copy) and a new file starts.
    static void SetFile(const std::string& path);
    static constexpr long kDefaultMaxFileSize = 1 << 20;
    /// The bound of the file (tests use a small one); 0 or less puts the default back.
    static void SetMaxFileSize(long bytes);
    /// Standard error on or off (tests turn it off to keep their output short).
    static void SetEcho(bool on);

    /// Also hands every line to `sink`, under the log's lock (the test harness records them); null for none.
    using Sink = void (*)(LogLevel level, std::string_view text);
    static void SetSink(Sink sink);

#ifdef MOONPUFFS_LOG_CAPTURE
    // Defined by the test harness, which sets MOONPUFFS_LOG_CAPTURE and installs its sink at start-up.
    /// Captured lines since the last ClearCaptured (bounded so a long run stays small).
    static const std::vector<LogLine>& Captured();
    static void ClearCaptured();
    /// True if some captured line equals text exactly.
    static bool Contains(std::string_view text);
    /// True if some captured line contains the fragment.
    static bool ContainsFragment(std::string_view fragment);
    /// Number of captured lines equal to text.
    static int Count(std::string_view text);
#endif
};

}  // namespace engine
