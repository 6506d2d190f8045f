#pragma once
// SystemClock: the machine's real clock and local time zone (daylight saving included).
// Stateless and safe to call from any thread. Only the app uses it; tests use FakeClock.

#include "platform/clock.h"

namespace platform {

class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override;
  TimeSpan UtcOffsetAt(DateTime utc) const override;
};

}  // namespace platform
