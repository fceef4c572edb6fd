/*
 * Converts between calendar fields and a single tick count that starts at 0001-01-01. Building a
 * date goes through DaysFromCivil, and each date getter goes back through CivilFromDays, while the
 * time getters need only remainders of the tick count. ParseIso8601 reads text and normalises it
 * to UTC. The kind is a label stored beside the ticks; nothing here converts between kinds.
 */
#include "engine/device/DateTime.h"

#include <cstdio>

namespace engine {
namespace {
// Days since 0001-01-01 of a proleptic Gregorian date, and back (H. Hinnant's civil algorithms,
// shifted from the 1970 epoch).
constexpr int64_t kDaysTo1970 = 719162;

int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the very end; January and February
    // belong to the year before.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted to round down and keep yoe
    // within 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Five months from March hold 153 days, which yields the month offsets without a table: April
    // gives (153 + 2) / 5 = 31.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468 + kDaysTo1970;
}

void CivilFromDays(int64_t days, int& y, int& m, int& d) {
    int64_t z = days - kDaysTo1970 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. On the last day of an era, 146096 - 100 + 4
    // - 1 = 145999, which gives year 399 and not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Undoes the March shift: January and February go back to the following calendar year.
    y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}
}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return {days * kTicksPerDay + (hour * 3600LL + minute * 60LL + second) * kTicksPerSecond, kind};
}

DateTime DateTime::FromUnixSeconds(double seconds, Kind kind) {
    return {kUnixEpochTicks + static_cast<int64_t>(seconds * kTicksPerSecond), kind};
}

std::optional<DateTime> DateTime::ParseIso8601(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, consumed = 0;
    // %n stores the characters read but is not counted in the result, hence 3. A date with no time
    // after it means midnight.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &consumed) != 3) return std::nullopt;
    size_t pos = static_cast<size_t>(consumed);
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        int c2 = 0;
        if (std::sscanf(text.c_str() + pos + 1, "%2d:%2d%n", &h, &mi, &c2) != 2) return std::nullopt;
        pos += 1 + static_cast<size_t>(c2);
        if (pos < text.size() && text[pos] == ':') {
            int c3 = 0;
            if (std::sscanf(text.c_str() + pos + 1, "%2d%n", &s, &c3) != 1) return std::nullopt;
            pos += 1 + static_cast<size_t>(c3);
            while (pos < text.size() && (text[pos] == '.' || (text[pos] >= '0' && text[pos] <= '9'))) ++pos;
        }
    }
    // Stays 0 for text without a zone, which is therefore read as UTC.
    int offsetMinutes = 0;
    if (pos < text.size()) {
        if (text[pos] == 'Z' && pos + 1 == text.size()) {
        } else if (text[pos] == '+' || text[pos] == '-') {
            int oh = 0, om = 0;
            if (std::sscanf(text.c_str() + pos + 1, "%2d:%2d", &oh, &om) < 1) return std::nullopt;
            offsetMinutes = (oh * 60 + om) * (text[pos] == '-' ? -1 : 1);
        } else {
            return std::nullopt;
        }
    }
    // Second 60 is let through for leap seconds and simply carries over: 23:59:60 becomes midnight
    // of the next day.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 || y < 1) return std::nullopt;
    DateTime t = FromParts(y, mo, d, h, mi, s, Kind::Utc);
    // Local time is ahead of UTC for a positive offset, so it is subtracted: 00:30+02:00 becomes
    // 22:30 on the previous day.
    t.ticks -= offsetMinutes * 60LL * kTicksPerSecond;
    return t;
}

int DateTime::Year() const { int y, m, d; CivilFromDays(ticks / kTicksPerDay, y, m, d); return y; }
int DateTime::Month() const { int y, m, d; CivilFromDays(ticks / kTicksPerDay, y, m, d); return m; }
int DateTime::Day() const { int y, m, d; CivilFromDays(ticks / kTicksPerDay, y, m, d); return d; }
int DateTime::Hour() const { return static_cast<int>((ticks % kTicksPerDay) / (3600 * kTicksPerSecond)); }
int DateTime::Minute() const { return static_cast<int>((ticks % (3600 * kTicksPerSecond)) / (60 * kTicksPerSecond)); }
int DateTime::Second() const { return static_cast<int>((ticks % (60 * kTicksPerSecond)) / kTicksPerSecond); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks / kTicksPerDay + 1) % 7); }

// Fractions of a second are dropped. Only UTC values get a suffix, so a value of another kind
// comes back from ParseIso8601 labelled as UTC.
std::string DateTime::ToIso8601() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%s", Year(), Month(), Day(), Hour(), Minute(),
                  Second(), kind == Kind::Utc ? "Z" : "");
    return buf;
}

}  // namespace engine
