/*
 * Turns fractional units into ticks, and ticks into text. FromUnits works in whole milliseconds,
 * so its results are multiples of 10,000 ticks, while ToString prints down to the single tick.
 */
#include "platform/time_span.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace platform {

TimeSpan TimeSpan::FromUnits(double value, int64_t millisecondsPerUnit) {
  if (std::isnan(value)) return TimeSpan();
  double millis = value * static_cast<double>(millisecondsPerUnit);
  // The cast below truncates toward zero, so adding a half first rounds: 2.5 ms becomes 3 and -2.5
  // ms becomes -3.
  millis += millis >= 0.0 ? 0.5 : -0.5;
  constexpr double kMaxMillis = static_cast<double>(std::numeric_limits<int64_t>::max() / TicksPerMillisecond);
  // Limits are tested before the cast, since converting a double outside the int64_t range is
  // undefined. Infinities end here too.
  if (millis >= kMaxMillis) return TimeSpan(std::numeric_limits<int64_t>::max() / TicksPerMillisecond * TicksPerMillisecond);
  if (millis <= -kMaxMillis) return TimeSpan(-(std::numeric_limits<int64_t>::max() / TicksPerMillisecond * TicksPerMillisecond));
  return TimeSpan(static_cast<int64_t>(millis) * TicksPerMillisecond);
}

std::string TimeSpan::ToString() const {
  // Work on the magnitude in unsigned arithmetic so the most negative value is safe.
  bool negative = ticks_ < 0;
  uint64_t t = negative ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
  uint64_t days = t / TicksPerDay;
  unsigned hours = static_cast<unsigned>(t / TicksPerHour % 24);
  unsigned minutes = static_cast<unsigned>(t / TicksPerMinute % 60);
  unsigned seconds = static_cast<unsigned>(t / TicksPerSecond % 60);
  unsigned fraction = static_cast<unsigned>(t % TicksPerSecond);
  char buf[64];
  int n = 0;
  if (negative) buf[n++] = '-';
  if (days != 0) n += std::snprintf(buf + n, sizeof(buf) - n, "%llu.", static_cast<unsigned long long>(days));
  n += std::snprintf(buf + n, sizeof(buf) - n, "%02u:%02u:%02u", hours, minutes, seconds);
  // Padded to seven digits, one per tick decimal: 100 ticks print as ".0000100".
  if (fraction != 0) std::snprintf(buf + n, sizeof(buf) - n, ".%07u", fraction);
  return buf;
}

}  // namespace platform
