#pragma once
// The state behind a Tween handle (tween.h): settings, clock and callbacks of one tween or
// sequence. Internal to the tween library.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/curve.h"
#include "platform/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_options.h"

namespace platform::internal {

class SequenceCore;

class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // ---- settings ----
  float duration = 0.0f;  // one cycle in seconds (the speed, until start-up, when speedBased)
  float delay = 0.0f;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  float easeParam = kEaseDefault;
  float easePeriod = 0.0f;
  std::shared_ptr<const Curve> easeCurve;
  bool ignoreTimeScale = false;
  TweenUpdate update = TweenUpdate::Normal;
  bool speedBased = false;
  bool relative = false;
  bool autoKill = true;
  Ref<Object> target;
  bool hasTarget = false;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // ---- state ----
  SequenceCore* parent = nullptr;
  float delayElapsed = 0.0f;
  float position = 0.0f;  // seconds into the cycles, 0..FullDuration()
  bool started = false;
  bool playing = true;
  bool complete = false;
  bool killed = false;
  bool rendered = false;

  // duration * loops; infinite for endless loops.
  float FullDuration() const;
  bool Endless() const { return loops < 0; }
  // The target was set and is gone.
  bool TargetLost() const { return hasTarget && !target; }
  // Eased progress of t (0..1) by the curve or the ease.
  float Eased(float t) const;
  // Cycle index and progress (0..1, mirrored on the backward cycles of a yoyo) at `at`.
  void Split(float at, int& cycle, float& t) const;

  // A top-level step of `dt` seconds: delay, start-up, progress, callbacks, completion.
  void Advance(float dt);
  // Moves to `newPosition` (clamped) and shows the value there; a rewind fires no callbacks.
  void Goto(float newPosition, bool rewind);
  // Start-up: start values are taken now (not when the tween was made).
  void StartUp(bool fireCallback);
  void Complete();
  void Kill(bool completeFirst);
  // Gone without any callback (its target was destroyed).
  void KillSilently();
  void Restart(bool includeDelay);

  // True when this tween (or, for a sequence, one of its tweens) animates `object`.
  virtual bool Targets(const Object* object) const { return hasTarget && target.Get() == object; }

 protected:
  // Takes the start values.
  virtual void OnStartUp() {}
  // Shows the state at `now`, coming from `previous` (both 0..FullDuration()).
  virtual void Render(float previous, float now, bool rewind) = 0;
  // Kills the tweens inside a sequence; `silent` skips their kill callbacks.
  virtual void KillNested(bool silent) { (void)silent; }

  static void Fire(const std::function<void()>& callback);
  void FireStepCompletes(float previous, float now);

 public:
  // Cycles finished by position `at`.
  int CyclesDone(float at) const;

  friend class SequenceCore;
};

}  // namespace platform::internal
