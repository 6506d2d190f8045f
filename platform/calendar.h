#pragma once
// Calendar: the one day rule of every daily feature. A day is a full local date (year, month,
// day) on the injected clock; a reset happens when today's date is later than the stored one.
//
//     platform::DateTime last = calendar::FromDateNumber(Prefs::GetInt("last_day", 0));
//     if (calendar::IsNewDay(clock, last)) { ...reset...; Prefs::SetInt("last_day", calendar::TodayNumber(clock)); }
//     TimeSpan left = calendar::UntilNextMidnight(clock);
//
// A clock moved back: a stored day later than today counts as today (what was claimed stays
// claimed, and the feature opens again at the next local midnight, never later). A stored
// instant later than now counts as now (ClampToNow), so a cooldown never lasts longer than its
// own period.

#include <cstdint>
#include <optional>

#include "platform/clock.h"
#include "platform/date_time.h"
#include "platform/time_span.h"

namespace platform::calendar {

// Local midnight of `time`'s date (a UTC time is read on `clock` first), kind Local.
DateTime LocalDate(const Clock& clock, DateTime time);
// Today's local date on `clock` (midnight, kind Local).
inline DateTime Today(const Clock& clock) { return clock.Today(); }

// Whole calendar days from the date of `from` to the date of `to` (times of day ignored;
// 23:00 to 01:00 the next day is 1). Negative when `to` is an earlier date.
int DaysBetween(DateTime from, DateTime to);
// True when today's local date is later than the date of `lastDay`. A date later than today
// (the clock was moved back) is not a new day.
bool IsNewDay(DateTime lastDay, DateTime today);
inline bool IsNewDay(const Clock& clock, DateTime lastDay) { return IsNewDay(lastDay, clock.Today()); }
// The stored day as a day that may be kept: a date later than today becomes today.
DateTime ClampDay(DateTime storedDay, DateTime today);

// The local midnight that starts tomorrow (kind Local), and the real time until then (never
// negative; across a daylight-saving change the real span, not the wall-clock one).
DateTime NextLocalMidnight(const Clock& clock);
TimeSpan UntilNextMidnight(const Clock& clock);

// The date number yyyymmdd (20240315) and back; 0 and anything that names no date give nullopt.
int32_t DateNumber(DateTime day);
inline int32_t TodayNumber(const Clock& clock) { return DateNumber(clock.Today()); }
std::optional<DateTime> FromDateNumber(int32_t number);

// A stored instant as one that may be trusted: later than `now` becomes `now`.
inline DateTime ClampToNow(DateTime stored, DateTime now) { return stored > now ? now : stored; }
// The time left of a countdown to `target`, never negative.
inline TimeSpan Remaining(DateTime target, DateTime now) {
  return target > now ? target - now : TimeSpan();
}

}  // namespace platform::calendar
