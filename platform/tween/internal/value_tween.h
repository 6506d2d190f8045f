#pragma once
// Tweens of one value through a getter and a setter (ValueTween<T>), and of anything else through a
// start-up and an apply function (CustomTween). Internal to the tween library.

#include <functional>
#include <utility>

#include "platform/tween/internal/tween_core.h"
#include "platform/tween/tween_values.h"

namespace platform::internal {

template <class T>
class ValueTween final : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  using V = TweenValue<T>;

  ValueTween(Getter getter, Setter setter, T end, float seconds)
      : getter_(std::move(getter)), setter_(std::move(setter)), given_(end) {
    duration = seconds;
  }

  // Runs at start-up with the start and end values and may adjust them (shortest-way rotation).
  std::function<void(T& start, T& end)> prepare;

  T StartValue() const { return start_; }
  T EndValue() const { return end_; }

 protected:
  void OnStartUp() override {
    start_ = getter_();
    end_ = relative ? V::Add(start_, given_) : given_;
    if (prepare) prepare(start_, end_);
    change_ = V::Sub(end_, start_);
    if (speedBased && parent == nullptr) {
      float speed = duration;
      duration = speed > 0.0f ? V::Distance(start_, end_) / speed : 0.0f;
    }
  }

  void Render(float, float now, bool) override {
    int cycle;
    float t;
    Split(now, cycle, t);
    float e = Eased(t);
    T from = start_;
    T to = end_;
    if (loopType == LoopType::Incremental && cycle > 0) {
      from = V::Add(start_, V::Times(change_, cycle));
      to = V::Add(from, change_);
    }
    // Exact end points: a + (b - a) * 1 need not equal b in float.
    if (e == 1.0f) setter_(to);
    else if (e == 0.0f) setter_(from);
    else setter_(V::Mix(from, to, e));
  }

 private:
  Getter getter_;
  Setter setter_;
  T given_;
  T start_{};
  T end_{};
  T change_{};
};

// A tween whose start-up and value are functions: punch, shake, jump. `apply` gets the eased
// progress of the current cycle and the cycle's index.
class CustomTween final : public TweenCore {
 public:
  CustomTween(std::function<void()> startUp, std::function<void(float eased, int cycle)> apply, float seconds)
      : startUp_(std::move(startUp)), apply_(std::move(apply)) {
    duration = seconds;
  }

 protected:
  void OnStartUp() override {
    if (startUp_) startUp_();
  }
  void Render(float, float now, bool) override {
    int cycle;
    float t;
    Split(now, cycle, t);
    apply_(Eased(t), cycle);
  }

 private:
  std::function<void()> startUp_;
  std::function<void(float, int)> apply_;
};

}  // namespace platform::internal
