#include "platform/clock.h"

namespace platform {

DateTime Clock::ToLocal(DateTime time) const {
  if (time.Kind() == DateTimeKind::Local) return time;
  DateTime utc = time.WithKind(DateTimeKind::Utc);
  return utc.Add(UtcOffsetAt(utc)).WithKind(DateTimeKind::Local);
}

DateTime Clock::ToUtc(DateTime time) const {
  if (time.Kind() == DateTimeKind::Utc) return time;
  // The offset belongs to the UTC instant we are looking for: guess with the offset at the
  // local reading taken as UTC, then correct once (enough for daylight-saving steps).
  DateTime guess = time.WithKind(DateTimeKind::Utc).AddTicks(-UtcOffsetAt(time.WithKind(DateTimeKind::Utc)).Ticks());
  return time.WithKind(DateTimeKind::Utc).AddTicks(-UtcOffsetAt(guess).Ticks());
}

}  // namespace platform
