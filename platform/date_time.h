#pragma once
// DateTime: a calendar date and time of day as 100-nanosecond ticks since 0001-01-01 00:00:00
// in the proleptic Gregorian calendar, plus a kind (UTC, local, or unspecified). The kind is a
// label only: comparisons and differences use the ticks. Converting between UTC and local time
// needs an offset, which the Clock provides (Clock::ToLocal / ToUtc).
//
//     DateTime today = clock.LocalNow().Date();
//     std::string key = today.ToString("yyyyMMdd");                  // "20240315"
//     auto last = DateTime::ParseExact(stored, "yyyyMMdd");           // std::nullopt if bad
//     int days = DateTime::WholeDaysBetween(*last, today);
//
// Formats are the invariant culture's: digits 0-9, "/" and ":" as written, English month and day
// names, AM/PM. ToString() with no format is "MM/dd/yyyy HH:mm:ss". Arithmetic that would leave
// the representable range (years 1 to 9999) saturates at MinValue / MaxValue.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time_span.h"

namespace platform {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00

  // 0001-01-01 00:00:00, unspecified kind.
  constexpr DateTime() = default;
  // Ticks are clamped to 0..MaxTicks.
  explicit constexpr DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), kind_(kind) {}
  // From calendar parts. Parts outside the calendar (month 13, 31 April, hour 24...) are a
  // programming error: asserts, and gives MinValue in release builds. Use TryCreate for input.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
  static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int millisecond = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }

  static bool IsLeapYear(int year);
  // Days in the month (28..31); 0 for a year or month outside the calendar.
  static int DaysInMonth(int year, int month);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  // The same instant with another kind label (no conversion).
  constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  platform::DayOfWeek DayOfWeek() const {
    return static_cast<platform::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
  }
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
  // Midnight of the same day, same kind.
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
  // year * 10000 + month * 100 + day, e.g. 20240315.
  int DateNumber() const;

  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddTicks(int64_t ticks) const;
  // The double-valued adds round to the nearest millisecond, like TimeSpan::From*.
  DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
  DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
  DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
  DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
  DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }
  // Calendar months; the day is capped at the new month's length (Jan 31 + 1 month = Feb 28/29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  // Whole days from `from` to `to`, truncated toward zero (23 h is 0 days, -25 h is -1).
  static int WholeDaysBetween(DateTime from, DateTime to) { return (to - from).Days(); }

  // Unix time: seconds / milliseconds since 1970-01-01 00:00:00 (floored for earlier instants).
  int64_t ToUnixTimeSeconds() const;
  int64_t ToUnixTimeMilliseconds() const;
  static DateTime FromUnixTimeSeconds(int64_t seconds);  // UTC kind
  static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);  // UTC kind

  // Formats with a standard format ("d", "D", "t", "T", "g", "G", "s", "u", "M", "Y", "f", "F")
  // or a custom pattern of yyyy yy y MMMM MMM MM M dddd ddd dd d HH H hh h mm m ss s f..fffffff
  // F..FFFFFFF tt t, with ':' '/' and other characters as written, 'quoted' or "quoted" text,
  // and \ escapes. Examples: "yyyyMMdd", "yyyy-MM-dd HH:mm:ss", "M/d/yyyy hh:mm:ss tt".
  std::string ToString(std::string_view format) const;
  std::string ToString() const { return ToString("G"); }

  // Parses text that matches `format` exactly (the same patterns as ToString, no extra spaces).
  // Single-letter numeric fields take one or two digits; yyyy takes exactly four. nullopt for
  // text that does not match or names no real date.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format,
                                            DateTimeKind kind = DateTimeKind::Unspecified);
  // Parses the forms this type writes: ToString()'s "MM/dd/yyyy HH:mm:ss" (one-digit fields and a
  // 12-hour clock with AM/PM accepted), dates alone, "yyyy-MM-dd[ HH:mm:ss]" and the sortable
  // "yyyy-MM-ddTHH:mm:ss"; surrounding white space is ignored.
  static std::optional<DateTime> Parse(std::string_view text, DateTimeKind kind = DateTimeKind::Unspecified);

  friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
  friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
  friend DateTime operator-(DateTime a, TimeSpan b) { return a.AddTicks(-b.Ticks()); }
  // Compare instants by ticks only (the kind is ignored).
  friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
  friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

 private:
  struct Civil {
    int year;
    int month;
    int day;
    int dayOfYear;
  };
  Civil ToCivil() const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace platform
