#pragma once
// A calendar date and time counted in 100 ns ticks since 0001-01-01 00:00, as .NET counts them, with
// its kind (the profile stores both).
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct DateTime {
    enum class Kind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

    int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400LL * kTicksPerSecond;
    /// Ticks of 1970-01-01 00:00.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;

    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              Kind kind = Kind::Unspecified);
    static DateTime FromUnixSeconds(double seconds, Kind kind);
    /// "2026-12-23", "2026-12-23T10:00:00", "...Z" or with "+01:00"; the result is UTC.
    static std::optional<DateTime> ParseIso8601(const std::string& text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// 0 = Sunday .. 6 = Saturday.
    int DayOfWeek() const;
    double UnixSeconds() const { return double(ticks - kUnixEpochTicks) / kTicksPerSecond; }
    DateTime AddSeconds(double s) const { return {ticks + int64_t(s * kTicksPerSecond), kind}; }
    DateTime AddDays(int d) const { return {ticks + d * kTicksPerDay, kind}; }
    std::string ToIso8601() const;
};

}  // namespace engine
