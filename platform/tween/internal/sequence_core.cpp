/*
 * Plays tweens and callbacks on one time line as if they were a single tween. Inserting keeps the
 * items sorted by start and the length up to date. When the inherited Goto moves the position,
 * Render cuts the move into spans that each stay within one cycle, RenderSpan walks the items over
 * a span, and ChildGoto sets each nested tween to its own local time. Nested tweens are moved here
 * through Goto rather than Advance, so their delay, start-up and callbacks are handled in
 * ChildGoto.
 */
#include "platform/tween/internal/sequence_core.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/math/mathf.h"

namespace platform::internal {

bool SequenceCore::Insert(float at, std::shared_ptr<TweenCore> tween) {
  if (!tween || tween.get() == this) return false;
  if (tween->parent || tween->killed || tween->started) {
    Log::Warning("Sequence: a tween can join one sequence only, before it starts; it was left out");
    return false;
  }
  if (tween->Endless()) {
    Log::Warning("Sequence: an endlessly looping tween plays one cycle inside a sequence");
    // An endless tween has infinite length, which would push the end of the whole sequence to
    // infinity.
    tween->loops = 1;
  }
  if (tween->speedBased) {
    Log::Warning("Sequence: a speed-based tween inside a sequence takes its speed as its duration");
    // ValueTween turns a speed into a duration only when it has no parent, so the number already
    // set counts as seconds.
    tween->speedBased = false;
  }
  // Marks the tween as taken, so inserting it again is refused by the check above.
  tween->parent = this;
  if (at < 0.0f) at = 0.0f;
  items_.push_back(Item{at, std::move(tween), {}});
  // Keep the time line in start order; equal starts keep insertion order.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
  Recalculate();
  return true;
}

void SequenceCore::InsertCallback(float at, std::function<void()> callback) {
  if (at < 0.0f) at = 0.0f;
  items_.push_back(Item{at, nullptr, std::move(callback)});
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
  Recalculate();
}

void SequenceCore::Shift(float seconds) {
  for (Item& item : items_) item.at += seconds;
  lastAppendAt += seconds;
  intervalEnd += seconds;
  Recalculate();
}

void SequenceCore::Recalculate() {
  float end = intervalEnd;
  for (const Item& item : items_) {
    float itemEnd = item.at;
    // A tween at 0.5 with a 0.5 s delay and two cycles of 1 s ends at 3; a callback ends where it
    // starts.
    if (item.tween) itemEnd += item.tween->delay + item.tween->FullDuration();
    end = std::max(end, itemEnd);
  }
  duration = end;
}

bool SequenceCore::Targets(const Object* object) const {
  if (TweenCore::Targets(object)) return true;
  for (const Item& item : items_)
    if (item.tween && item.tween->Targets(object)) return true;
  return false;
}

void SequenceCore::KillNested(bool silent) {
  for (Item& item : items_) {
    if (!item.tween) continue;
    if (silent) item.tween->KillSilently();
    else item.tween->Kill(false);
  }
}

// `local` counts from the item's start and includes the delay: with a delay of 0.5, a local time
// of 0.75 gives position 0.25.
void SequenceCore::ChildGoto(TweenCore& child, float local, bool rewind) {
  if (child.killed || child.TargetLost()) return;
  float q;
  if (local < child.delay) {
    // Before its delay has passed, an unstarted tween is left alone so its start values are not
    // taken early; a started one goes back to its start.
    if (!child.started) return;
    q = 0.0f;
  } else {
    if (!child.started) {
      child.delayElapsed = child.delay;
      child.StartUp(!rewind);
      if (child.killed) return;
    }
    q = local - child.delay;
  }
  float full = child.FullDuration();
  if (q > full) q = full;
  // A tween resting at its end is not set again on later steps, so it neither rewrites its value
  // nor repeats its callbacks. `rendered` lets the first step at position 0 through.
  if (child.rendered && q == child.position) return;
  float previous = child.position;
  child.Goto(q, rewind);
  if (rewind) return;
  Fire(child.onUpdate);
  child.FireStepCompletes(previous, q);
  if (previous < full && q >= full) Fire(child.onComplete);
}

void SequenceCore::RenderSpan(float from, float to, bool rewind) {
  bool forward = to >= from;
  auto visit = [&](Item& item) {
    if (killed) return;
    if (item.tween) {
      ChildGoto(*item.tween, to - item.at, rewind);
    } else if (!rewind) {
      // The span leaves out `from` and includes `to`, so steps 0 to 1 and 1 to 2 fire a callback
      // at 1 once, in the first step.
      bool crossed = forward ? (from < item.at && item.at <= to) : (to <= item.at && item.at < from);
      if (crossed) Fire(item.callback);
    }
  };
  // Forward in start order, backward in reverse, so later tweens of one value win going forward and
  // earlier ones going back.
  if (forward) {
    for (std::size_t i = 0; i < items_.size(); ++i) visit(items_[i]);
  } else {
    for (std::size_t i = items_.size(); i-- > 0;) visit(items_[i]);
  }
}

void SequenceCore::Render(float previous, float now, bool rewind) {
  float length = duration;
  bool yoyo = loopType == LoopType::Yoyo;
  if (length <= 0.0f) {
    // Only callbacks (and zero-length tweens) at 0: everything happens at once.
    if (!rendered) RenderSpan(-1.0f, 0.0f, rewind);
    return;
  }
  int c0, c1;
  float t0, t1;
  Split(previous, c0, t0);
  Split(now, c1, t1);
  // The sequence's own ease warps its time line (linear unless set).
  auto at = [&](float t) { return Mathf::Clamp(Eased(t), 0.0f, 1.0f) * length; };
  // Before the first step the span starts at -1, since a span from 0 would leave out callbacks
  // placed at 0.
  float s0 = rendered ? at(t0) : -1.0f;
  float s1 = at(t1);
  if (!rendered) c0 = 0;
  // A move back is one rewound span however many cycles it crosses, and it fires no callbacks.
  if (c0 == c1 || now < previous) {
    RenderSpan(s0, s1, rewind || now < previous);
    return;
  }
  // With length 2, a step from 1.5 to 2.5 plays 1.5 to 2, then 2 back to 1.5 for a yoyo. Otherwise
  // it rewinds to 0 and plays -1 to 0.5, so callbacks at 0 fire again.
  auto cycleEnd = [&](int c) { return yoyo && c % 2 == 1 ? 0.0f : length; };
  RenderSpan(s0, cycleEnd(c0), rewind);
  for (int c = c0 + 1; c <= c1 && !killed; ++c) {
    float start;
    if (yoyo) {
      start = c % 2 == 1 ? length : 0.0f;
    } else {
      RenderSpan(length, 0.0f, true);  // back to the start values for the next cycle
      start = -1.0f;
    }
    RenderSpan(start, c == c1 ? s1 : cycleEnd(c), rewind);
  }
}

}  // namespace platform::internal
