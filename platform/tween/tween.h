#pragma once
// Tween and Sequence: handles of the platform's tween library, which animates values over time
// with an ease: positions, rotations, scales, colours, UI values, or any value through a getter and
// a setter (tweens.h and transform_tweens.h make them).
//
//     Tween t = Tweens::LocalMove(card->transform(), {0, 0, -1}, 1.0f)
//                   .SetEase(Ease::OutQuad).SetDelay(0.2f).OnComplete([] { ... });
//     Sequence s = Tweens::NewSequence();
//     s.Append(Tweens::Scale(card->transform(), 1.15f, 0.55f)).Join(Tweens::LocalMoveY(card->transform(), 0, 1))
//      .AppendInterval(0.1f).AppendCallback([] { ... });
//
// Life of a tween: it is made playing and first advances in the next tween pass of the frame (the
// Update pass, or Late / Fixed, see SetUpdate); a tween made inside a tween callback waits for the
// next frame. It waits its delay, then starts: the start value is read at that moment (not when
// the tween was made), OnStart runs, and it moves through its cycles, showing the eased value
// after every step (OnUpdate), OnStepComplete at the end of every cycle, and at the end shows its
// exact end value, runs OnComplete and is killed (OnKill), unless SetAutoKill(false).
//
// Time: by default a tween advances by the frame's scaled time, so at time scale 0 it freezes
// where it is; SetIgnoreTimeScale(true) makes it advance by real time. Fixed-step tweens advance
// by the fixed delta on every fixed step (none at time scale 0).
//
// A target (an Object, set by the transform and UI tweens) ties the tween to that object: when the
// object is destroyed the tween is dropped at its next step without any callback, and
// Tweens::Kill(target) finds it. A Sequence places tweens and callbacks on a time line and plays
// them as one tween; the tweens in it are driven by the sequence alone (their own delay counts as
// the start of their slot) and must join it before they start.
//
// Handles are cheap to copy; every operation on an empty handle or a killed tween does nothing.
// Options set after a tween has started apply from then on.

#include <functional>
#include <memory>

#include "platform/curve.h"
#include "platform/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_options.h"

namespace platform {

namespace internal {
class TweenCore;
class SequenceCore;
}  // namespace internal

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<internal::TweenCore> core) : core_(std::move(core)) {}

  // ---- options (each returns the handle, for chaining) ----
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // `overshoot`: the back overshoot, flash count or elastic amplitude; `period`: elastic period.
  Tween& SetEase(Ease ease, float overshoot, float period = 0.0f);
  // Shapes the progress by a curve over 0..1 instead of an ease.
  Tween& SetEase(Curve curve);
  // `loops` cycles (-1: endless; 0 counts as 1).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetIgnoreTimeScale(bool ignore = true);
  Tween& SetUpdate(TweenUpdate update);
  Tween& SetUpdate(TweenUpdate update, bool ignoreTimeScale);
  // Reads the duration as a speed (units per second); the duration follows from the distance at
  // start-up. Ignored inside a sequence.
  Tween& SetSpeedBased(bool speedBased = true);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // With false the tween stays (complete, not playing) after its end until killed; Restart replays it.
  Tween& SetAutoKill(bool autoKill);
  // Ties the tween to `target` (see above); null unties it.
  Tween& SetTarget(Object* target);

  // ---- callbacks (one of each kind; a later one replaces the earlier) ----
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnStepComplete(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  // ---- control (ignored for a tween inside a sequence: control the sequence) ----
  void Pause();
  void Play();
  // Back to the start values and playing again (waiting the delay again when asked).
  void Restart(bool includeDelay = true);
  // Jumps to the end: end value, OnStepComplete for the cycles left, OnComplete; then killed unless
  // auto-kill is off. Endless tweens cannot complete (ignored).
  void Complete();
  // Stops it where it stands (OnKill runs), or first completes it.
  void Kill(bool complete = false);

  // ---- state ----
  // Not empty and not killed.
  bool IsActive() const;
  // Active and advancing (not paused, not complete).
  bool IsPlaying() const;
  bool IsComplete() const;
  // Started: the delay has passed.
  bool IsStarted() const;
  // One cycle's duration (known for a speed-based tween once it has started).
  float Duration() const;
  // Seconds played into the cycles (the delay not included).
  float Elapsed() const;
  // Cycles finished.
  int CompletedLoops() const;
  float Delay() const;

  explicit operator bool() const { return IsActive(); }
  // Same tween.
  friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }

  const std::shared_ptr<internal::TweenCore>& Core() const { return core_; }

 protected:
  // The core, or null for an empty or nested handle (control goes through the sequence).
  internal::TweenCore* Controllable() const;

  std::shared_ptr<internal::TweenCore> core_;
};

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<internal::SequenceCore> core);

  // Adds `tween` at the end of the time line.
  Sequence& Append(const Tween& tween);
  // Adds `tween` at the start of the last appended (or joined, prepended, inserted) tween.
  Sequence& Join(const Tween& tween);
  // Moves everything later by the tween's length and adds it at 0.
  Sequence& Prepend(const Tween& tween);
  // Adds `tween` at `atSeconds`, whatever else plays there.
  Sequence& Insert(float atSeconds, const Tween& tween);
  // Empty time at the end / at the start.
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  // A callback at the end / at the start / at `atSeconds` of the time line.
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& PrependCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

 private:
  internal::SequenceCore* Seq() const;
};

}  // namespace platform
