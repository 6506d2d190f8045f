// Tolm::Utils::TimeUtils: a one-shot delayed task on a host component, clock readings as time
// since 1970-01-01, second/hour/month/year conversions and duration texts.
//
//   TimeUtils::Schedule(this, 2.0f, [this] { StartCountdown(); });          // 2 s of game time
//   TimeUtils::Schedule(this, 1.0f, [] { ... }, /*unscaleTime=*/true);      // real time
//
// A scheduled task lives in a routine of its host: deactivating or destroying the host before
// the delay ends means the task never runs. Nothing returns a handle or cancels a task. The
// task never runs inside Schedule itself; a delay of 0 runs it on the next routine step.
//
// Year and month conversions divide by `secPerYear`, which is 0 until SetSecPerYear is
// called: until then YearsToSec gives 0 and the divisions give infinity (NaN for 0 / 0).
//
// Clock readings use the current engine's clock (a fake one in tests).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/date_time.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace Tolm::Utils {

class TimeUtils {
public:
    using Task = std::function<void()>;

    // Seconds per year for the year and month conversions; only SetSecPerYear changes it.
    static inline float secPerYear = 0.0f;
    // The host handed to the last Schedule call; kept after the call, never cleared.
    static inline platform::Ref<platform::Component> behaviour;

    // Stores the host in `behaviour` and starts DoTask (or DoTaskUnscale) on it; returns at once.
    // A missing host or task is a caller's mistake and throws std::invalid_argument. A host whose
    // object is inactive refuses the routine (the platform logs a warning) and the task never runs.
    static void Schedule(platform::Component* _behaviour, float delay, Task task, bool unscaleTime = false);

    // Waits `delay` seconds of game time (frozen at time scale 0), runs `task` once, ends.
    static platform::Routine DoTask(Task task, float delay);
    // Waits `delay` seconds of real time (the time scale does not matter), runs `task`, ends.
    static platform::Routine DoTaskUnscale(Task task, float delay);

    // Milliseconds from 1970-01-01 00:00 to the current UTC time.
    static double SystemTimeInMilliseconds();
    // Seconds from 1970-01-01 00:00 to the local wall-clock time read as a date without zone
    // (the local offset is included).
    static double GetCurrentTime();
    // The same span in days.
    static double GetCurrentTimeInDays();
    // The same span in milliseconds.
    static double GetCurrentTimeInMills();
    // The seconds component (-59..59) of the span from `prevDate` to the local now, not the
    // total number of seconds: 61 s ago gives 1.
    static int32_t GetSecondElalsed(const platform::DateTime& prevDate);

    static void SetSecPerYear(float value) { secPerYear = value; }
    static float YearsToSec(float years) { return secPerYear * years; }
    static float SecToYears(float value) { return value / secPerYear; }
    static float SecToMos(float value) { return value / secPerYear * 12.0f; }
    static float HoursToSeconds(float value) { return value * 3600.0f; }

    // "1d 1h 1m 1s" when the duration has days, else "1h 2m 5s": unpadded components of the
    // duration taken to the millisecond, the fraction of a second dropped; negative durations
    // give negative components. Non-finite or out-of-range values throw std::out_of_range.
    static std::string SecondsToHours(float value);
    // Minutes and seconds components only (hours and days dropped): "01:15" for 75, the seconds
    // alone "45" for 45 (and "00" for 3600). Throws like SecondsToHours.
    static std::string SecondsToMinutes(float value);
    // Stopwatch text "mm:ss.hh" from whole hundredths (truncated); minutes are not capped
    // (3600 gives "60:00.00") and each part keeps its own sign (-1.5 gives "00:-01.-50").
    // Throws std::out_of_range when the hundredths do not fit 32 bits.
    static std::string FormatSeconds(float elapsed);
    // "hh:mm:ss" with uncapped hours (100 hours give "100:00:00"); a part of 0 or less is "00",
    // so every negative duration gives "00:00:00".
    static std::string ConvertIntToTimeHH_MM_SS(int32_t duration);
};

}  // namespace Tolm::Utils
