/*
 * Works out day changes by comparing dates with the time of day stripped, and the time to midnight
 * by subtracting UTC instants, so a daylight-saving change does not skew it.
 */
#include "platform/calendar.h"

namespace platform::calendar {

DateTime LocalDate(const Clock& clock, DateTime time) {
  return clock.ToLocal(time).Date().WithKind(DateTimeKind::Local);
}

int DaysBetween(DateTime from, DateTime to) { return (to.Date() - from.Date()).Days(); }

bool IsNewDay(DateTime lastDay, DateTime today) { return DaysBetween(lastDay, today) > 0; }

DateTime ClampDay(DateTime storedDay, DateTime today) {
  return DaysBetween(storedDay, today) < 0 ? today.Date() : storedDay.Date();
}

DateTime NextLocalMidnight(const Clock& clock) {
  return clock.Today().AddDays(1).WithKind(DateTimeKind::Local);
}

TimeSpan UntilNextMidnight(const Clock& clock) {
  return Remaining(clock.ToUtc(NextLocalMidnight(clock)), clock.UtcNow());
}

int32_t DateNumber(DateTime day) { return day.DateNumber(); }

std::optional<DateTime> FromDateNumber(int32_t number) {
  if (number <= 0) return std::nullopt;
  // 20240315 splits into 2024, 3 and 15; whether the three parts name a real date is left to
  // TryCreate.
  return DateTime::TryCreate(number / 10000, number / 100 % 100, number % 100, 0, 0, 0, 0, DateTimeKind::Local);
}

}  // namespace platform::calendar
