/*
 * Tween methods act on a core shared between handle copies, so each copy of a handle steers the
 * same tween, and setters return the handle even when it is empty. Options and callbacks are
 * stored straight into that core, while playback control first goes through Controllable, which
 * turns away killed and nested tweens. Sequence edits first go through Seq, which turns away
 * killed and started sequences, then work out a time and pass the child's core to the sequence
 * core. The time line therefore has to be complete before the sequence first starts.
 */
#include "platform/tween/tween.h"

#include "platform/log.h"
#include "platform/tween/internal/sequence_core.h"
#include "platform/tween/internal/tween_core.h"

namespace platform {

// ---- Tween options ----

Tween& Tween::SetDelay(float seconds) {
  // Negative input and NaN both fail the comparison and become 0.
  if (core_) core_->delay = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

// Goes through the full overload, so a custom overshoot or period from an earlier call is reset
// too.
Tween& Tween::SetEase(Ease ease) { return SetEase(ease, kEaseDefault, 0.0f); }

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
  if (core_) {
    core_->ease = ease;
    core_->easeParam = overshoot;
    core_->easePeriod = period;
    // A curve stands in for the ease, so an earlier one has to go before the named ease can take
    // effect.
    core_->easeCurve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(Curve curve) {
  if (core_) core_->easeCurve = std::make_shared<const Curve>(std::move(curve));
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_) {
    // Covers a tween that has already joined a sequence; Prepend makes its own allowance for one
    // that was endless beforehand.
    if (core_->parent && loops < 0) {
      Log::Warning("Tween: a tween inside a sequence cannot loop endlessly; it plays one cycle");
      loops = 1;
    }
    // Stored loops are -1 or at least 1: -5 becomes -1, 0 becomes 1 and 3 stays 3.
    core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    core_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
  if (core_) core_->ignoreTimeScale = ignore;
  return *this;
}

Tween& Tween::SetUpdate(TweenUpdate update) {
  if (core_) core_->update = update;
  return *this;
}

Tween& Tween::SetUpdate(TweenUpdate update, bool ignoreTimeScale) {
  SetUpdate(update);
  return SetIgnoreTimeScale(ignoreTimeScale);
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  // The flag matters at start-up, when the duration is worked out, so a later change is dropped
  // without a warning.
  if (core_ && !core_->started) core_->speedBased = speedBased;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (core_ && !core_->started) core_->relative = relative;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (core_) core_->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  if (core_) {
    core_->target = Ref<Object>(target);
    // Records that a target was given, which a reference to a destroyed object can no longer tell;
    // null clears it.
    core_->hasTarget = target != nullptr;
  }
  return *this;
}

// ---- callbacks ----

Tween& Tween::OnStart(std::function<void()> callback) {
  if (core_) core_->onStart = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (core_) core_->onUpdate = std::move(callback);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
  if (core_) core_->onStepComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (core_) core_->onComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
  if (core_) core_->onKill = std::move(callback);
  return *this;
}

// ---- control ----

internal::TweenCore* Tween::Controllable() const {
  // A killed tween is refused silently, a nested one with a warning. The returned pointer is not
  // owning; the handle keeps the core alive.
  if (!core_ || core_->killed) return nullptr;
  if (core_->parent) {
    Log::Warning("Tween: a tween inside a sequence is controlled through its sequence");
    return nullptr;
  }
  return core_.get();
}

void Tween::Pause() {
  if (auto* core = Controllable()) core->playing = false;
}

void Tween::Play() {
  // A completed tween kept by SetAutoKill(false) is not resumed here; it needs Restart.
  if (auto* core = Controllable(); core && !core->complete) core->playing = true;
}

void Tween::Restart(bool includeDelay) {
  if (auto* core = Controllable()) core->Restart(includeDelay);
}

void Tween::Complete() {
  auto* core = Controllable();
  if (!core || core->Endless()) return;
  core->Complete();
  // Kill gets false because the end has already been reached. With auto-kill off the completed
  // core stays available for Restart.
  if (core->complete && core->autoKill) core->Kill(false);
}

void Tween::Kill(bool complete) {
  if (auto* core = Controllable()) core->Kill(complete);
}

// ---- state ----

bool Tween::IsActive() const { return core_ && !core_->killed; }
// `started` is not tested, so a tween still waiting out its delay can count as playing.
bool Tween::IsPlaying() const { return IsActive() && core_->playing && !core_->complete; }
bool Tween::IsComplete() const { return core_ && core_->complete; }
bool Tween::IsStarted() const { return core_ && core_->started; }
float Tween::Duration() const { return core_ ? core_->duration : 0.0f; }
float Tween::Elapsed() const { return core_ ? core_->position : 0.0f; }
int Tween::CompletedLoops() const { return core_ ? core_->CyclesDone(core_->position) : 0; }
float Tween::Delay() const { return core_ ? core_->delay : 0.0f; }

// ---- Sequence ----

Sequence::Sequence(std::shared_ptr<internal::SequenceCore> core) : Tween(std::move(core)) {}

internal::SequenceCore* Sequence::Seq() const {
  if (!core_ || core_->killed) return nullptr;
  if (core_->started) {
    Log::Warning("Sequence: a sequence cannot change once it has started");
    return nullptr;
  }
  // The downcast relies on the constructor, which accepts nothing but a SequenceCore.
  return static_cast<internal::SequenceCore*>(core_.get());
}

Sequence& Sequence::Append(const Tween& tween) {
  if (auto* seq = Seq()) {
    // The end is read before inserting, since the new tween moves it. lastAppendAt changes only on
    // success, so a later Join still lines up with the last accepted tween.
    float at = seq->End();
    if (seq->Insert(at, tween.Core())) seq->lastAppendAt = at;
  }
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  // lastAppendAt stays put, so after an Append at 2.0 two Joins both start at 2.0.
  if (auto* seq = Seq()) seq->Insert(seq->lastAppendAt, tween.Core());
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  auto* seq = Seq();
  // Refusals must be settled before Shift, or a rejected tween would leave a gap at the front.
  if (!seq || !tween.Core() || tween.Core()->parent || tween.Core()->started) {
    if (seq) seq->Insert(0.0f, tween.Core());  // logs why it was refused
    return *this;
  }
  const auto& core = tween.Core();
  // An endless tween takes one cycle's room: a delay of 0.5 and a duration of 1.0 give 1.5.
  float length = core->delay + (core->Endless() ? core->duration : core->FullDuration());
  // Shifting comes first; otherwise the new tween would be moved along with the rest.
  seq->Shift(length);
  seq->Insert(0.0f, core);
  seq->lastAppendAt = 0.0f;
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (auto* seq = Seq()) {
    // A negative time is recorded as 0, so a Join after Insert(-1, ...) starts at 0.
    if (seq->Insert(atSeconds, tween.Core())) seq->lastAppendAt = atSeconds < 0.0f ? 0.0f : atSeconds;
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* seq = Seq(); seq && seconds > 0.0f) {
    // Empty time has no tween to mark its end, so the end is stored: End() at 2.0 plus 0.5 gives
    // 2.5.
    seq->intervalEnd = seq->End() + seconds;
    seq->Recalculate();
  }
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto* seq = Seq(); seq && seconds > 0.0f) seq->Shift(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto* seq = Seq()) seq->InsertCallback(seq->End(), std::move(callback));
  return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
  // Unlike Prepend, this shifts nothing; the callback shares time 0 with whatever is there.
  if (auto* seq = Seq()) seq->InsertCallback(0.0f, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (auto* seq = Seq()) seq->InsertCallback(atSeconds, std::move(callback));
  return *this;
}

}  // namespace platform
