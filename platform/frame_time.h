#pragma once
// FrameTime: the engine's time keeper. Game code reads it through the static Time facade (time.h).
//
// Time is kept as integer nanosecond ticks and the float/double seconds are derived from them, so
// real and game time at scale 1 stay exactly equal over any run. The time scale is applied in one
// place, Advance: the scaled delta of a frame is the real delta times the scale. Everything scaled
// (waits, delayed calls, the fixed step) reads the scaled ticks; nothing multiplies by the scale
// itself.

#include <cstdint>

namespace platform {

class FrameTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 1'000'000'000;

    // Seconds -> ticks (rounded to the nearest tick; negative and NaN become 0).
    static std::int64_t ToTicks(double seconds);
    // Seconds given in single precision (waits, delays) -> ticks, rounded to the nearest microsecond:
    // 0.3f is 0.300000012 s, and a wait of 0.3f must end after three frames of 0.1 s, as written.
    static std::int64_t FromFloatSeconds(float seconds);
    static double ToSeconds(std::int64_t ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

    // Starts a new frame of `realDeltaTicks`: the frame count goes up, unscaled time by the delta,
    // scaled time by the delta times the time scale.
    void Advance(std::int64_t realDeltaTicks);

    // Scaled delta of this frame (the fixed delta while a fixed step runs).
    float DeltaTime() const;
    float UnscaledDeltaTime() const { return static_cast<float>(ToSeconds(unscaledDeltaTicks_)); }
    // Scaled seconds since start-up, as of this frame (the fixed-step time while a fixed step runs).
    float TimeSinceStart() const { return static_cast<float>(TimeAsDouble()); }
    double TimeAsDouble() const { return ToSeconds(inFixedStep_ ? fixedTicks_ : scaledTicks_); }
    float UnscaledTime() const { return static_cast<float>(UnscaledTimeAsDouble()); }
    double UnscaledTimeAsDouble() const { return ToSeconds(unscaledTicks_); }
    // Real seconds since start-up: the sum of the real deltas stepped (equal to the unscaled time).
    float RealtimeSinceStartup() const { return UnscaledTime(); }

    float TimeScale() const { return timeScale_; }
    // 0 freezes scaled time: scaled waits, delayed calls and the fixed step stop. Negative is refused.
    void SetTimeScale(float scale);

    // Frames begun so far (the first frame is frame 1; 0 before any step).
    std::uint64_t FrameCount() const { return frameCount_; }

    float FixedDeltaTime() const { return static_cast<float>(ToSeconds(fixedDeltaTicks_)); }
    // Must be positive.
    void SetFixedDeltaTime(float seconds);

    // Frames per second the app's loop aims for; -1 (the default) means as fast as it can.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Raw ticks, for schedulers.
    std::int64_t ScaledTicks() const { return scaledTicks_; }
    std::int64_t UnscaledTicks() const { return unscaledTicks_; }
    std::int64_t ScaledDeltaTicks() const { return scaledDeltaTicks_; }
    std::int64_t UnscaledDeltaTicks() const { return unscaledDeltaTicks_; }
    std::int64_t FixedDeltaTicks() const { return fixedDeltaTicks_; }

    // Fixed steps: after Advance, the engine runs one step per whole fixed delta of scaled time that
    // has accumulated. Each returns true and moves the fixed-step clock forward. At most one second of
    // fixed steps runs per frame: a longer gap (a stall, a huge test step) is dropped, so it cannot
    // hang the frame.
    bool BeginFixedStep();
    void EndFixedStep() { inFixedStep_ = false; }
    bool InFixedStep() const { return inFixedStep_; }

private:
    std::int64_t scaledTicks_ = 0;
    std::int64_t unscaledTicks_ = 0;
    std::int64_t scaledDeltaTicks_ = 0;
    std::int64_t unscaledDeltaTicks_ = 0;
    std::int64_t fixedTicks_ = 0;  // scaled time reached by fixed steps
    std::int64_t fixedDeltaTicks_ = 20'000'000;
    std::uint64_t frameCount_ = 0;
    float timeScale_ = 1.0f;
    int targetFrameRate_ = -1;
    bool inFixedStep_ = false;
};

}  // namespace platform
