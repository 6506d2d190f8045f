/*
 * Reads the system clock and the C library's time zone rules, giving both results in 100 ns ticks.
 */
#include "platform/system_clock.h"

#include <chrono>
#include <ctime>

namespace platform {

DateTime SystemClock::UtcNow() const {
  auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // One second is 1,000,000,000 ns, so it becomes 10,000,000 ticks.
  int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
  return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

TimeSpan SystemClock::UtcOffsetAt(DateTime utc) const {
  std::time_t seconds = static_cast<std::time_t>(utc.ToUnixTimeSeconds());
  std::tm local{};
  // An instant that cannot be converted gets a zero offset.
  if (localtime_r(&seconds, &local) == nullptr) return TimeSpan();
  return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

}  // namespace platform
