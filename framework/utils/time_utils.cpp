/*
 * Runs delayed tasks as routines on a host component, reads the current engine's clock as time
 * since 1970, and formats durations as text. SecondsToHours and SecondsToMinutes share
 * SplitSeconds for rounding and range checks, while FormatSeconds and ConvertIntToTimeHH_MM_SS do
 * their own arithmetic. The clock readers mix two bases: SystemTimeInMilliseconds uses UTC, the
 * GetCurrentTime family the local wall clock.
 */
#include "framework/utils/time_utils.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "framework/internal/engine_services.h"
#include "platform/clock.h"
#include "platform/time_span.h"

namespace Tolm::Utils {
namespace {

// The bounds of a duration kept in 100 ns ticks in a signed 64-bit count, in milliseconds.
constexpr double kMaxDurationMilliseconds = 922337203685477.0;

// Apart from `days`, each part is a remainder within the next larger unit: hours stay within 23
// either way, minutes and seconds within 59.
struct DurationParts {
    int64_t days;
    int32_t hours;
    int32_t minutes;
    int32_t seconds;
};

// `value` seconds taken to the nearest millisecond (halves away from zero), split into parts
// that each carry the sign of the whole.
DurationParts SplitSeconds(float value, const char* caller) {
    // The later cast cuts toward zero, so adding half with the value's own sign rounds to the
    // nearest: 1.2346 s becomes 1235.1 and then 1235 ms.
    const double milliseconds = static_cast<double>(value) * 1000.0 + (value >= 0.0f ? 0.5 : -0.5);
    // This must come before the cast, because converting NaN or a double beyond 64 bits to an
    // integer is undefined.
    if (!std::isfinite(milliseconds) || std::fabs(milliseconds) > kMaxDurationMilliseconds) {
        throw std::out_of_range(std::string("TimeUtils::") + caller + ": the duration is not a finite number of seconds in range");
    }
    // For 90,061 s the total is 90,061,000 ms, which splits into 1 day, 1 hour, 1 minute and 1
    // second.
    const int64_t total = static_cast<int64_t>(milliseconds);
    return DurationParts{
        total / 86'400'000,
        static_cast<int32_t>(total / 3'600'000 % 24),
        static_cast<int32_t>(total / 60'000 % 60),
        static_cast<int32_t>(total / 1'000 % 60),
    };
}

// At least two digits, the sign in front ("05", "-05", "123").
std::string TwoDigits(int64_t value) {
    // The sign is put on after padding so that it does not count as a digit.
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

// Seconds from 1970-01-01 00:00 (no zone) to `time`, read as a wall-clock reading.
double SecondsSinceEpoch(const platform::DateTime& time) {
    return static_cast<double>(time.Ticks() - platform::DateTime::UnixEpochTicks) / platform::TimeSpan::TicksPerSecond;
}

}  // namespace

// Both checks run before anything is stored or started, so a refused call leaves `behaviour` as it
// was. `unscaleTime` selects the realtime wait.
void TimeUtils::Schedule(platform::Component* _behaviour, float delay, Task task, bool unscaleTime) {
    if (_behaviour == nullptr) throw std::invalid_argument("TimeUtils::Schedule: a host component is required");
    if (!task) throw std::invalid_argument("TimeUtils::Schedule: a task is required");
    behaviour = _behaviour;
    _behaviour->StartRoutine(unscaleTime ? DoTaskUnscale(std::move(task), delay) : DoTask(std::move(task), delay));
}

// The task is taken by value so that the routine's frame owns it across the wait; a reference
// would dangle once Schedule returned.
platform::Routine TimeUtils::DoTask(Task task, float delay) {
    co_yield platform::WaitForSeconds{delay};
    task();
}

platform::Routine TimeUtils::DoTaskUnscale(Task task, float delay) {
    co_yield platform::WaitForSecondsRealtime{delay};
    task();
}

double TimeUtils::SystemTimeInMilliseconds() {
    const platform::DateTime utc = internal::CurrentClock().UtcNow();
    return static_cast<double>(utc.Ticks() - platform::DateTime::UnixEpochTicks) / platform::TimeSpan::TicksPerMillisecond;
}

// Local time makes this differ from the UTC count in SystemTimeInMilliseconds by the zone's
// offset.
double TimeUtils::GetCurrentTime() { return SecondsSinceEpoch(internal::CurrentClock().LocalNow()); }

double TimeUtils::GetCurrentTimeInDays() { return GetCurrentTime() / 86400.0; }

double TimeUtils::GetCurrentTimeInMills() { return GetCurrentTime() * 1000.0; }

int32_t TimeUtils::GetSecondElalsed(const platform::DateTime& prevDate) {
    return (internal::CurrentClock().LocalNow() - prevDate).Seconds();
}

// Zero hours, minutes and seconds are still written, days only when not zero: 60 gives "0h 1m 0s".
// In a negative duration each nonzero part has its own sign, so -3661 gives "-1h -1m -1s".
std::string TimeUtils::SecondsToHours(float value) {
    const DurationParts parts = SplitSeconds(value, "SecondsToHours");
    const std::string hms =
        std::to_string(parts.hours) + "h " + std::to_string(parts.minutes) + "m " + std::to_string(parts.seconds) + "s";
    return parts.days != 0 ? std::to_string(parts.days) + "d " + hms : hms;
}

std::string TimeUtils::SecondsToMinutes(float value) {
    const DurationParts parts = SplitSeconds(value, "SecondsToMinutes");
    // With no minute part the colon is left out: 45 gives "45", 75 gives "01:15".
    if (parts.minutes == 0) return TwoDigits(parts.seconds);
    return TwoDigits(parts.minutes) + ":" + TwoDigits(parts.seconds);
}

std::string TimeUtils::FormatSeconds(float elapsed) {
    const float hundredths = elapsed * 100.0f;
    // Writing the range test negated also catches NaN, which fails every comparison. Both bounds
    // lie just outside what the 32-bit cast below can take.
    if (!(hundredths > -2147483648.0f && hundredths < 2147483648.0f)) {
        throw std::out_of_range("TimeUtils::FormatSeconds: the duration does not fit in hundredths of a second");
    }
    // The cast cuts any further fraction. For 75.5 s, h is 7550: 7550 / 6000 is 1 minute, the
    // remaining 1550 gives 15 seconds and 50 hundredths, so "01:15.50".
    const int32_t h = static_cast<int32_t>(hundredths);
    return TwoDigits(h / 6000) + ":" + TwoDigits(h % 6000 / 100) + "." + TwoDigits(h % 100);
}

std::string TimeUtils::ConvertIntToTimeHH_MM_SS(int32_t duration) {
    std::string text;
    int64_t remaining = duration;
    // Each pass takes whole units out of what the larger ones left: 3661 gives 1, then 1, then 1,
    // so "01:01:01". Hours have no upper limit, so 360,000 gives "100:00:00".
    for (const int64_t unit : {3600, 60, 1}) {
        const int64_t q = remaining / unit;
        remaining -= q * unit;
        if (!text.empty()) text += ':';
        if (q > 9) {
            text += std::to_string(q);
        } else if (q <= 0) {
            text += "00";
        } else {
            text += "0" + std::to_string(q);
        }
    }
    return text;
}

}  // namespace Tolm::Utils
