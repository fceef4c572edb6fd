#pragma once
// The gift's calendar: days are whole local calendar dates, so that a month's end, a time zone or
// the hour of the visit never decides whether today's gift is due.
#include <cstdint>
#include <string>

#include "engine/device/DateTime.h"

namespace daily {

/// Local calendar days from the date of lastDate to today's local date (negative when the clock went
/// back). A lastDate that was never set counts as yesterday, so a new profile gets its first gift.
int DaysSince(const engine::DateTime& lastDate, const engine::DateTime& localNow);
/// The local calendar date as a day count (days since year 1).
int64_t DayNumber(const engine::DateTime& local);
/// Whether a gift was paid on that local date already (kept in the preferences, the last few dates),
/// so that a clock put forward or back never pays one date twice.
bool PaidOn(int64_t day);
void RecordPaid(int64_t day);
/// The local date-time of a stored moment: a UTC one in the device's zone, any other as written.
engine::DateTime LocalOf(const engine::DateTime& stored);
/// Today is the last day of its month.
bool IsLastDayOfMonth(const engine::DateTime& localNow);
/// Seconds left until the next local midnight, counted as the gift's countdown counts them.
float SecondsToMidnight(const engine::DateTime& localNow);
/// "02:45:00": the countdown's first text.
std::string PaddedTime(float seconds);
/// "2:45:0": the countdown's text on every later frame.
std::string PlainTime(float seconds);
/// The date-time in the default text form, "3/15/2027 10:00:00 AM".
std::string DefaultText(const engine::DateTime& t);

}  // namespace daily
