// Played seconds of a level: measured on the engine's steady real time (unscaled, never moved by
// the wall clock, a time-zone or daylight-saving change), and added to stored points without
// leaving the 32-bit range.
#pragma once

#include <cstdint>

// Whole real seconds since `startSeconds` (an earlier Time::UnscaledTimeAsDouble), 0..INT32_MAX.
int32_t SteadySecondsSince(double startSeconds);
// `points` + `seconds`, capped at INT32_MAX (a negative part counts as 0).
int32_t AddPlayedSeconds(int32_t points, int32_t seconds);
