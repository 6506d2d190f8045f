/*
 * Keeps the instant in UTC and the offset beside it, so local times lose the offset on entry.
 */
#include "platform/fake_clock.h"

namespace platform {

FakeClock::FakeClock() : FakeClock(DateTime(2024, 1, 1, 12, 0, 0)) {}

FakeClock::FakeClock(DateTime localNow, TimeSpan utcOffset)
    : utcTicks_(localNow.Ticks() - utcOffset.Ticks()), offsetTicks_(utcOffset.Ticks()) {}

DateTime FakeClock::UtcNow() const { return DateTime(utcTicks_.load(), DateTimeKind::Utc); }

void FakeClock::SetLocalNow(DateTime local) {
  // With an offset of +2 h, local 09:00 is stored as 07:00 UTC.
  utcTicks_.store(DateTime(local.Ticks() - offsetTicks_.load()).Ticks());
}

void FakeClock::SetUtcNow(DateTime utc) { utcTicks_.store(utc.Ticks()); }

void FakeClock::Advance(TimeSpan delta) { utcTicks_.store(UtcNow().Add(delta).Ticks()); }

}  // namespace platform
