/*
 * Turns date-times into whole local days, remembers which days were paid and writes the countdown
 * texts. DaysSince brings the stored moment to local time with LocalOf, cuts both moments down to
 * day numbers and subtracts them. The paid days live in one preference string, which PaidOn and
 * RecordPaid both read through PaidDays. The two countdown formats share Split, so they differ
 * only in padding.
 */
#include "shell/daily/DailyCalendar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <sstream>
#include <vector>

#include "engine/device/Device.h"
#include "engine/io/Prefs.h"

namespace daily {

using engine::DateTime;

DateTime LocalOf(const DateTime& stored) {
    if (stored.kind == DateTime::Kind::Utc) return engine::Device::ToLocal(stored);
    return {stored.ticks, DateTime::Kind::Local};
}

// Dates are compared, not elapsed hours: from 23:50 on the 9th to 00:10 on the 10th is 1, though
// only twenty minutes passed.
int DaysSince(const DateTime& lastDate, const DateTime& localNow) {
    if (lastDate.ticks == 0) return 1;
    const int64_t today = DayNumber(localNow);
    const int64_t last = DayNumber(LocalOf(lastDate));
    // Far dates (a clock set decades off) stay within an int.
    return static_cast<int>(std::clamp<int64_t>(today - last, -1000000, 1000000));
}

int64_t DayNumber(const DateTime& local) { return local.ticks / DateTime::kTicksPerDay; }

namespace {
constexpr const char* kPaidKey = "DailyPaidDays";
constexpr size_t kPaidKept = 40;  // more than a month: any jump of the clock a child makes

// Reading stops at the first piece that is not a number and keeps the days before it.
std::vector<int64_t> PaidDays() {
    std::vector<int64_t> days;
    std::istringstream in(engine::Prefs::GetString(kPaidKey));
    for (int64_t d; in >> d;) days.push_back(d);
    return days;
}
}  // namespace

bool PaidOn(int64_t day) {
    auto days = PaidDays();
    return std::find(days.begin(), days.end(), day) != days.end();
}

void RecordPaid(int64_t day) {
    auto days = PaidDays();
    if (std::find(days.begin(), days.end(), day) != days.end()) return;
    days.push_back(day);
    // New days go to the end, so trimming from the front drops those recorded earliest: with 41
    // entries, one goes.
    if (days.size() > kPaidKept) days.erase(days.begin(), days.end() - kPaidKept);
    std::string text;
    for (int64_t d : days) text += (text.empty() ? "" : " ") + std::to_string(d);
    engine::Prefs::SetString(kPaidKey, text);
}

bool IsLastDayOfMonth(const DateTime& localNow) { return localNow.AddDays(1).Day() == 1; }

// Seconds count from 60 while minutes and hours stop at 59 and 23, so the parts add up exactly:
// 21:15:00 gives 2 h, 44 min and 60 s, which is 9900. The result runs from 1 to 86400.
float SecondsToMidnight(const DateTime& localNow) {
    const int hour = 23 - localNow.Hour();
    const int minute = 59 - localNow.Minute();
    const int second = 60 - localNow.Second();
    return float(hour * 3600 + minute * 60 + second);
}

namespace {
struct Span {
    int h, m, s;
};
// Fractions are dropped and a countdown that has run below zero stays at zero. Hours wrap at 24.
Span Split(float seconds) {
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
    // Hours 0 and 12 both read 12 on a twelve-hour clock; 13 becomes 1.
    const int h12 = t.Hour() % 12 == 0 ? 12 : t.Hour() % 12;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", t.Month(), t.Day(), t.Year(), h12, t.Minute(),
                  t.Second(), t.Hour() < 12 ? "AM" : "PM");
    return buf;
}

}  // namespace daily
