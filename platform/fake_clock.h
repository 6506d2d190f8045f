#pragma once
// FakeClock: a clock for tests that stands still until moved. It keeps a UTC instant and a fixed
// local offset (no daylight saving), so "local midnight" is predictable.
//
//     platform::FakeClock clock(platform::DateTime(2024, 3, 15, 9, 0, 0));  // local 2024-03-15 09:00
//     clock.NextDay();                          // 2024-03-16 09:00
//     clock.Advance(platform::TimeSpan::FromHours(-30));  // backwards
//
// Reads and moves are atomic, so a service thread may read it while a test moves it.

#include <atomic>
#include <cstdint>

#include "platform/clock.h"

namespace platform {

class FakeClock final : public Clock {
 public:
  // Starts at 2024-01-01 12:00:00 local time with offset 0.
  FakeClock();
  // Starts at `localNow` (its kind is ignored: read as local wall-clock time) with `utcOffset`.
  explicit FakeClock(DateTime localNow, TimeSpan utcOffset = TimeSpan());

  DateTime UtcNow() const override;
  TimeSpan UtcOffsetAt(DateTime) const override { return TimeSpan(offsetTicks_.load()); }

  // Puts the clock at a local wall-clock time / a UTC instant (earlier than now is fine).
  void SetLocalNow(DateTime local);
  void SetUtcNow(DateTime utc);
  // Changes the local offset; the UTC instant stays, the local reading moves.
  void SetUtcOffset(TimeSpan offset) { offsetTicks_.store(offset.Ticks()); }
  // Moves by `delta` (negative moves back).
  void Advance(TimeSpan delta);
  // Same local time of day on the next / a later day.
  void NextDay() { AdvanceDays(1); }
  void AdvanceDays(int days) { Advance(TimeSpan(static_cast<int64_t>(days) * TimeSpan::TicksPerDay)); }
  // Same local day of month and time one calendar month later (capped at the month's end).
  void NextMonth() { SetLocalNow(LocalNow().AddMonths(1)); }
  // Local midnight that starts the next day.
  void ToNextMidnight() { SetLocalNow(LocalNow().Date().AddDays(1)); }

 private:
  std::atomic<int64_t> utcTicks_;
  std::atomic<int64_t> offsetTicks_;
};

}  // namespace platform
