/*
 * Turns moments into whole local dates and countdown figures for the daily gift. A stored moment
 * passes through LocalOf before its day is compared, while the current time must already be local
 * when the caller passes it in. No state is kept, and both countdown formats share Split, so they
 * clamp and wrap alike.
 */
#include "rewards/daily/DailyCalendar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/device/Device.h"

namespace daily {

using engine::DateTime;

DateTime LocalOf(const DateTime& stored) {
    if (stored.kind == DateTime::Kind::Utc) return engine::Device::ToLocal(stored);
    return {stored.ticks, DateTime::Kind::Local};
}

int DaysSince(const DateTime& lastDate, const DateTime& localNow) {
    if (lastDate.ticks == 0) return 1;
    // Whole-day division drops the hour: a visit at 23:59 and one at 00:01 the next day are 1 day
    // apart.
    const int64_t today = localNow.ticks / DateTime::kTicksPerDay;
    const int64_t last = LocalOf(lastDate).ticks / DateTime::kTicksPerDay;
    return static_cast<int>(today - last);
}

bool IsLastDayOfMonth(const DateTime& localNow) { return localNow.AddDays(1).Day() == 1; }

float SecondsToMidnight(const DateTime& localNow) {
    const int hour = 23 - localNow.Hour();
    const int minute = 59 - localNow.Minute();
    // Counts from 60 because hours and minutes already stop at 23 and 59: 22:15:30 leaves 1:44:30,
    // or 6270 seconds.
    const int second = 60 - localNow.Second();
    return float(hour * 3600 + minute * 60 + second);
}

namespace {
struct Span {
    int h, m, s;
};
Span Split(float seconds) {
    // Negative time reads as zero, and a full 86400 seconds wraps to 00:00:00.
    const int total = std::max(0, static_cast<int>(std::floor(seconds)));
    return {(total / 3600) % 24, (total / 60) % 60, total % 60};
}
}  // namespace

std::string PaddedTime(float seconds) {
    const Span t = Split(seconds);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.h, t.m, t.s);
    return buf;
}

std::string PlainTime(float seconds) {
    const Span t = Split(seconds);
    return std::to_string(t.h) + ":" + std::to_string(t.m) + ":" + std::to_string(t.s);
}

std::string DefaultText(const DateTime& t) {
    const int h12 = t.Hour() % 12 == 0 ? 12 : t.Hour() % 12;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", t.Month(), t.Day(), t.Year(), h12, t.Minute(),
                  t.Second(), t.Hour() < 12 ? "AM" : "PM");
    return buf;
}

}  // namespace daily
