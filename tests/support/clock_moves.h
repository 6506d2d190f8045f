#pragma once
// The clock moves every daily feature is tested against: a first start, then the clock put at a
// second reading (local wall-clock time with its UTC offset). Feature tests list the moves they
// check in a table with what may be claimed and what is stored after the second start.
//
//     for (const Row& row : rows) { clock_moves::ToFirst(clock, row.move); ...; clock_moves::ToSecond(clock, row.move); ... }

#include "platform/date_time.h"
#include "platform/fake_clock.h"
#include "platform/time_span.h"

namespace clock_moves {

struct Move {
    const char* label;
    platform::DateTime first;  // local wall-clock readings
    platform::DateTime second;
    platform::TimeSpan firstOffset = platform::TimeSpan();
    platform::TimeSpan secondOffset = platform::TimeSpan();
    bool newDay = false;  // the second reading is on a later local date than the first
};

using platform::DateTime;
using platform::TimeSpan;

inline const Move kSameDay{"two starts on one day", DateTime(2024, 3, 15, 9, 0, 0), DateTime(2024, 3, 15, 21, 0, 0)};
inline const Move kNextDay{"next day, just past midnight", DateTime(2024, 3, 15, 23, 50, 0),
                           DateTime(2024, 3, 16, 0, 10, 0), {}, {}, true};
inline const Move kMonthLater{"same day number a month later", DateTime(2024, 2, 15, 10, 0, 0),
                              DateTime(2024, 3, 15, 10, 0, 0), {}, {}, true};
inline const Move kThirtyDays{"30 days later", DateTime(2024, 3, 15, 10, 0, 0), DateTime(2024, 4, 14, 10, 0, 0),
                              {}, {}, true};
inline const Move kYearEnd{"across a year end", DateTime(2024, 12, 31, 23, 0, 0), DateTime(2025, 1, 1, 1, 0, 0),
                           {}, {}, true};
inline const Move kLeapDay{"28 February to 29 February", DateTime(2024, 2, 28, 12, 0, 0),
                           DateTime(2024, 2, 29, 12, 0, 0), {}, {}, true};
inline const Move kAfterLeapDay{"29 February to 1 March", DateTime(2024, 2, 29, 20, 0, 0),
                                DateTime(2024, 3, 1, 8, 0, 0), {}, {}, true};
// Summer time begins in the night: 01:30 (+1) and two real hours later 04:30 (+2).
inline const Move kDaylightSaving{"across a daylight-saving change", DateTime(2024, 3, 31, 1, 30, 0),
                                  DateTime(2024, 3, 31, 4, 30, 0), TimeSpan(1, 0, 0), TimeSpan(2, 0, 0)};
// Summer time ends: 00:30 (+2) on the 27th, the next evening at +1.
inline const Move kDaylightSavingNextDay{"daylight-saving change, next day", DateTime(2024, 10, 26, 23, 30, 0),
                                         DateTime(2024, 10, 27, 20, 0, 0), TimeSpan(2, 0, 0), TimeSpan(1, 0, 0),
                                         true};
inline const Move kBackOneHour{"clock moved back 1 hour, across midnight", DateTime(2024, 3, 16, 0, 30, 0),
                               DateTime(2024, 3, 15, 23, 30, 0)};
inline const Move kBackOneDay{"clock moved back 1 day", DateTime(2024, 3, 16, 12, 0, 0),
                              DateTime(2024, 3, 15, 12, 0, 0)};

inline const Move kAll[] = {kSameDay, kNextDay,         kMonthLater,            kThirtyDays,  kYearEnd,
                            kLeapDay, kAfterLeapDay,    kDaylightSaving,        kDaylightSavingNextDay,
                            kBackOneHour, kBackOneDay};

inline void ToFirst(platform::FakeClock& clock, const Move& move) {
    clock.SetUtcOffset(move.firstOffset);
    clock.SetLocalNow(move.first);
}
inline void ToSecond(platform::FakeClock& clock, const Move& move) {
    clock.SetUtcOffset(move.secondOffset);
    clock.SetLocalNow(move.second);
}

}  // namespace clock_moves
