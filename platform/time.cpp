/*
 * Forwards each static time call to the time keeper of the current engine and holds no state of
 * its own.
 */
#include "platform/time.h"

#include "platform/engine.h"

namespace platform {

namespace {
// The engine is looked up on each call rather than cached, so values follow whichever engine is
// current. The reference lets the setters change that engine's own time keeper, not a copy.
FrameTime& T() { return Engine::Current().Time(); }
}  // namespace

float Time::DeltaTime() { return T().DeltaTime(); }
float Time::UnscaledDeltaTime() { return T().UnscaledDeltaTime(); }
float Time::TimeSinceStart() { return T().TimeSinceStart(); }
double Time::TimeAsDouble() { return T().TimeAsDouble(); }
float Time::UnscaledTime() { return T().UnscaledTime(); }
double Time::UnscaledTimeAsDouble() { return T().UnscaledTimeAsDouble(); }
float Time::RealtimeSinceStartup() { return T().RealtimeSinceStartup(); }
float Time::TimeScale() { return T().TimeScale(); }
void Time::SetTimeScale(float scale) { T().SetTimeScale(scale); }
std::uint64_t Time::FrameCount() { return T().FrameCount(); }
float Time::FixedDeltaTime() { return T().FixedDeltaTime(); }
void Time::SetFixedDeltaTime(float seconds) { T().SetFixedDeltaTime(seconds); }
int Time::TargetFrameRate() { return T().TargetFrameRate(); }
void Time::SetTargetFrameRate(int fps) { T().SetTargetFrameRate(fps); }

}  // namespace platform
