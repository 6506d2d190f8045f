#pragma once
// The state behind a Sequence handle: tweens and callbacks placed on a time line, played as one
// tween. Internal to the tween library.

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/internal/tween_core.h"

namespace platform::internal {

class SequenceCore final : public TweenCore {
 public:
  struct Item {
    float at = 0.0f;
    std::shared_ptr<TweenCore> tween;  // or
    std::function<void()> callback;
  };

  // Places `tween` at `at` seconds; false (nothing changes) when it cannot be nested.
  bool Insert(float at, std::shared_ptr<TweenCore> tween);
  void InsertCallback(float at, std::function<void()> callback);
  // Moves every item `seconds` later.
  void Shift(float seconds);
  // Length of the time line: the latest end of an item, or the end of an appended interval.
  void Recalculate();
  // Where the next Append goes (the end) and where a Join goes (the last appended item's start).
  float End() const { return duration; }
  float lastAppendAt = 0.0f;
  // The end set by intervals; the length never falls below it.
  float intervalEnd = 0.0f;

  bool Targets(const Object* object) const override;

 protected:
  void OnStartUp() override { Recalculate(); }
  void Render(float previous, float now, bool rewind) override;
  void KillNested(bool silent) override;

 private:
  // Plays the time line from `from` to `to` (sequence-local seconds; `from` below 0 means before
  // everything, so callbacks at 0 fire).
  void RenderSpan(float from, float to, bool rewind);
  void ChildGoto(TweenCore& child, float local, bool rewind);

  std::vector<Item> items_;
};

}  // namespace platform::internal
