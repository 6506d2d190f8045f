#pragma once
// Time: static access to the current engine's time keeper (FrameTime), for game code.
//
//     float step = speed * platform::Time::DeltaTime();
//     platform::Time::SetTimeScale(0);   // freezes scaled waits, delayed calls, scaled tweens
//
// See frame_time.h for the meaning of each value.

#include <cstdint>

namespace platform {

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeSinceStart();
    static double TimeAsDouble();
    static float UnscaledTime();
    static double UnscaledTimeAsDouble();
    static float RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t FrameCount();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace platform
