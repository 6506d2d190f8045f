// QuarnEngine::Ultis::TimeExtension: Unix time stamps as local date and time, and the network
// time service's answer.
//
//   platform::DateTime when = TimeExtension::UnixTimeStampToDateTime(1700000000.0, clock);
//   host->StartRoutine(TimeExtension::GetNetTime([](std::string body, std::string error) { ... }));
//
// The time service's answer is handed over as text, unparsed and unauthenticated: anyone on the
// way (or a changed address setting) can answer anything, so no reward or cooldown may trust it.
#pragma once

#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/date_time.h"
#include "platform/routine.h"

namespace QuarnEngine::Ultis {

class TimeExtension {
public:
    // 1970-01-01 00:00:00 UTC plus `unixTimeStamp` seconds (rounded to the millisecond), as
    // local time of `clock`.
    static platform::DateTime UnixTimeStampToDateTime(double unixTimeStamp, const platform::Clock& clock);
    // The same with the current engine's clock.
    static platform::DateTime UnixTimeStampToDateTime(double unixTimeStamp);

    // Asks the time service: GET <TimeServiceAddress()>/TimeAPI/GetCurrentTime (Content-Type JSON,
    // NetTimeTimeout() seconds, a 64 KiB cap) and calls `pResult` with (body, "") on a 2xx answer,
    // else ("", error text: the transport's failure or "HTTP <status>"). The routine waits by
    // yielding; stopped early by its host, it calls nothing.
    static platform::Routine GetNetTime(std::function<void(std::string result, std::string error)> pResult);

    // The service's scheme and host, https by default; tests point it at a loopback server.
    static void SetTimeServiceAddress(std::string address);
    static const std::string& TimeServiceAddress();
    // 5 s by default; tests shorten it.
    static void SetNetTimeTimeout(double seconds);
    static double NetTimeTimeout();
};

}  // namespace QuarnEngine::Ultis
