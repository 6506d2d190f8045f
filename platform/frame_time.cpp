#include "platform/frame_time.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// The longest span converted, about 146 years: a wait of any length (a damaged stored delay of
// 1e30 s) stays a wait that never ends in practice, and the clock plus it cannot overflow.
constexpr std::int64_t kMaxTicks = std::numeric_limits<std::int64_t>::max() / 2;

}  // namespace

std::int64_t FrameTime::ToTicks(double seconds) {
    if (!(seconds > 0.0)) return 0;  // negative and NaN
    if (seconds >= static_cast<double>(kMaxTicks / kTicksPerSecond)) return kMaxTicks;
    return static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}

std::int64_t FrameTime::FromFloatSeconds(float seconds) {
    if (!(seconds > 0.0f)) return 0;
    if (static_cast<double>(seconds) >= static_cast<double>(kMaxTicks / kTicksPerSecond)) return kMaxTicks;
    constexpr std::int64_t kTicksPerMicrosecond = kTicksPerSecond / 1'000'000;
    return std::llround(static_cast<double>(seconds) * 1e6) * kTicksPerMicrosecond;
}

void FrameTime::Advance(std::int64_t realDeltaTicks) {
    if (realDeltaTicks < 0) realDeltaTicks = 0;
    ++frameCount_;
    unscaledDeltaTicks_ = realDeltaTicks;
    unscaledTicks_ += realDeltaTicks;
    // The one place the time scale is applied. At scale 1 the product is exact, so scaled and real
    // time never drift apart.
    scaledDeltaTicks_ = timeScale_ == 1.0f
                            ? realDeltaTicks
                            : static_cast<std::int64_t>(std::llround(static_cast<double>(realDeltaTicks) *
                                                                     static_cast<double>(timeScale_)));
    scaledTicks_ += scaledDeltaTicks_;
    const std::int64_t backlogLimit = std::max(kTicksPerSecond, fixedDeltaTicks_);
    if (scaledTicks_ - fixedTicks_ > backlogLimit) fixedTicks_ = scaledTicks_ - backlogLimit;
}

float FrameTime::DeltaTime() const {
    return static_cast<float>(ToSeconds(inFixedStep_ ? fixedDeltaTicks_ : scaledDeltaTicks_));
}

void FrameTime::SetTimeScale(float scale) {
    assert(scale >= 0.0f && "SetTimeScale: the time scale cannot be negative (0 freezes scaled time)");
    timeScale_ = scale >= 0.0f ? scale : 0.0f;
}

void FrameTime::SetFixedDeltaTime(float seconds) {
    assert(seconds > 0.0f && "SetFixedDeltaTime: the fixed step must be positive");
    if (seconds > 0.0f) fixedDeltaTicks_ = FromFloatSeconds(seconds);
    if (fixedDeltaTicks_ <= 0) fixedDeltaTicks_ = 1;
}

bool FrameTime::BeginFixedStep() {
    if (scaledTicks_ - fixedTicks_ < fixedDeltaTicks_) return false;
    fixedTicks_ += fixedDeltaTicks_;
    inFixedStep_ = true;
    return true;
}

}  // namespace platform
