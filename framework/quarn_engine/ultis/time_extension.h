// QuarnEngine::Ultis::TimeExtension: Unix time stamps as local date and time.
//
//   platform::DateTime when = TimeExtension::UnixTimeStampToDateTime(1700000000.0, clock);
#pragma once

#include "platform/clock.h"
#include "platform/date_time.h"

namespace QuarnEngine::Ultis {

class TimeExtension {
public:
    // 1970-01-01 00:00:00 UTC plus `unixTimeStamp` seconds (rounded to the millisecond), as
    // local time of `clock`.
    static platform::DateTime UnixTimeStampToDateTime(double unixTimeStamp, const platform::Clock& clock);
    // The same with the current engine's clock.
    static platform::DateTime UnixTimeStampToDateTime(double unixTimeStamp);
};

}  // namespace QuarnEngine::Ultis
