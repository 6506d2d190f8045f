#pragma once
// Clock: where "now" comes from. Rules and features receive a Clock instead of reading the wall
// clock, so a test can put them on any day and move time forward, to the next day or month, or
// backwards. The engine owns the app's clock (a SystemClock); tests use a FakeClock.
//
//     void RefreshDaily(const platform::Clock& clock) {
//       std::string today = clock.LocalNow().ToString("yyyyMMdd");
//       ...
//     }
//
// Local time is UTC plus the clock's offset at that instant.

#include "platform/date_time.h"
#include "platform/time_span.h"

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;

  // The current instant, kind Utc.
  virtual DateTime UtcNow() const = 0;
  // Local time minus UTC at the given UTC instant (e.g. +02:00 in summer in Berlin).
  virtual TimeSpan UtcOffsetAt(DateTime utc) const = 0;

  // The current local wall-clock time, kind Local.
  DateTime LocalNow() const { return ToLocal(UtcNow()); }
  // Local midnight of today, kind Local.
  DateTime Today() const { return LocalNow().Date(); }

  // A UTC (or unspecified) time as local time; a Local time is returned as it is.
  DateTime ToLocal(DateTime time) const;
  // A local (or unspecified) time as UTC; a Utc time is returned as it is.
  DateTime ToUtc(DateTime time) const;
};

}  // namespace platform
