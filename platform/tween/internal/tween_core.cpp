/*
 * Runs the clock, the state flags and the callbacks shared by single tweens and sequences. Advance
 * uses up the delay, starts the tween once, moves it through Goto to the virtual Render, then
 * fires the callbacks and settles completion. A callback may kill or restart the tween, so the
 * state is checked again between these steps.
 */
#include "platform/tween/internal/tween_core.h"

#include <cmath>
#include <exception>

#include "platform/log.h"
#include "platform/math/mathf.h"

namespace platform::internal {

float TweenCore::FullDuration() const {
  if (Endless()) return Mathf::Infinity;
  return duration * static_cast<float>(loops < 1 ? 1 : loops);
}

float TweenCore::Eased(float t) const {
  return easeCurve ? easeCurve->Evaluate(t) : EaseValue(ease, t, easeParam, easePeriod);
}

// With duration 2 and 3 loops, 5 gives cycle 2 and t 0.5. The very end, 6, gives cycle 2 and t 1
// rather than a fourth cycle at 0; a yoyo of 2 loops ends with t mirrored to 0, on its start
// value.
void TweenCore::Split(float at, int& cycle, float& t) const {
  int lastCycle = Endless() ? 0 : (loops < 1 ? 0 : loops - 1);
  if (duration <= 0.0f) {
    cycle = lastCycle;
    t = 1.0f;
  } else if (!Endless() && at >= FullDuration()) {
    cycle = lastCycle;
    t = 1.0f;
  } else {
    float whole = std::floor(at / duration);
    cycle = static_cast<int>(whole);
    t = Mathf::Clamp01((at - whole * duration) / duration);
  }
  if (loopType == LoopType::Yoyo && cycle % 2 == 1) t = 1.0f - t;
}

// Unlike Split, the end counts the last cycle as done: 3 loops of 1 s give 3 at position 3. A step
// from 0.9 to 2.1 therefore completes 2 cycles.
int TweenCore::CyclesDone(float at) const {
  if (!Endless() && at >= FullDuration()) return loops < 1 ? 1 : loops;
  if (duration <= 0.0f) return 0;
  return static_cast<int>(std::floor(at / duration));
}

void TweenCore::Fire(const std::function<void()>& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error("exception in a tween callback");
    Log::Exception(e);
  }
}

void TweenCore::FireStepCompletes(float previous, float now) {
  int steps = CyclesDone(now) - CyclesDone(previous);
  for (int i = 0; i < steps && !killed; ++i) Fire(onStepComplete);
}

void TweenCore::StartUp(bool fireCallback) {
  started = true;
  OnStartUp();
  if (fireCallback) Fire(onStart);
}

void TweenCore::Goto(float newPosition, bool rewind) {
  float full = FullDuration();
  if (newPosition > full) newPosition = full;
  if (newPosition < 0.0f) newPosition = 0.0f;
  float previous = position;
  position = newPosition;
  Render(previous, newPosition, rewind);
  // Set only after Render, because a sequence reads the flag there to recognise its first step.
  rendered = true;
}

void TweenCore::Advance(float dt) {
  if (killed || !playing || complete || dt <= 0.0f) return;
  if (delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed < delay) return;
    // Time beyond the delay goes into the tween: delay 0.5, elapsed 0.4 and a step of 0.3 leave
    // 0.2 to play.
    dt = delayElapsed - delay;
    delayElapsed = delay;
  }
  if (!started) {
    StartUp(true);
    if (killed) return;
  }
  float previous = position;
  // Read after StartUp, which may change the duration of a speed-based tween or a sequence.
  float full = FullDuration();
  float next = position + dt;
  if (next > full) next = full;
  Goto(next, false);
  if (killed) return;
  Fire(onUpdate);
  if (killed) return;
  FireStepCompletes(previous, next);
  if (killed || Endless() || next < full) return;
  // Set before the callback, so a Restart inside it clears the flag and prevents the automatic
  // kill below.
  complete = true;
  playing = false;
  Fire(onComplete);
  // The completion callback may have restarted or killed it.
  if (complete && autoKill && !killed) Kill(false);
}

void TweenCore::Complete() {
  if (killed || complete || Endless()) return;
  if (!started) {
    delayElapsed = delay;
    StartUp(true);
    if (killed) return;
  }
  float previous = position;
  Goto(FullDuration(), false);
  Fire(onUpdate);
  if (killed) return;
  FireStepCompletes(previous, FullDuration());
  if (killed) return;
  complete = true;
  playing = false;
  Fire(onComplete);
}

void TweenCore::Kill(bool completeFirst) {
  if (killed) return;
  if (completeFirst && !complete) Complete();
  if (killed) return;
  // Set before the nested kills and onKill, so a Kill called from a callback returns at once.
  killed = true;
  playing = false;
  KillNested(false);
  Fire(onKill);
}

void TweenCore::KillSilently() {
  if (killed) return;
  killed = true;
  playing = false;
  KillNested(true);
}

void TweenCore::Restart(bool includeDelay) {
  if (killed) return;
  complete = false;
  playing = true;
  if (includeDelay) delayElapsed = 0.0f;
  // `started` stays set, so the start values from the first run are kept and onStart does not fire
  // again.
  if (started && position != 0.0f) Goto(0.0f, true);
  position = 0.0f;
  rendered = false;  // the next step plays from the very start again (callbacks at 0 included)
}

}  // namespace platform::internal
