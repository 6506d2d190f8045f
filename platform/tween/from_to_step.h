#pragma once
// FromToStep<T>: a tween-player step that mixes a start value and an end value of type T (any type
// of tween_values.h) and writes the mix through SetCurrent. In relative mode From and To are
// offsets added (with Add) to the value the step read when its player last started from the
// beginning. FunctionStep<T> reaches its value through a getter and a setter.
//
// Derived steps give Current/SetCurrent and may change Add or Interpolate:
//
//     struct AlphaStep : FromToStep<float> {
//       float Current() const override { return group->Alpha(); }
//       void SetCurrent(float v) override { group->SetAlpha(v); }
//     };

#include <functional>
#include <utility>

#include "platform/tween/tween_player_step.h"
#include "platform/tween/tween_values.h"

namespace platform {

template <class T>
class FromToStep : public TweenPlayerStep {
 public:
  T from{};
  T to{};
  bool relative = false;

  virtual T Current() const = 0;
  virtual void SetCurrent(T value) = 0;
  // a + b, used by the relative mode.
  virtual T Add(T a, T b) const { return TweenValue<T>::Add(a, b); }
  // Writes the mix of the start and end values at `factor` (unclamped).
  virtual void Interpolate(float factor) {
    T a = StartValue();
    T b = EndValue();
    if (factor == 1.0f) SetCurrent(b);
    else if (factor == 0.0f) SetCurrent(a);
    else SetCurrent(TweenValue<T>::Mix(a, b, factor));
  }

  T StartValue() const { return relative ? Add(base_, from) : from; }
  T EndValue() const { return relative ? Add(base_, to) : to; }

  void Sample(float factor) override { Interpolate(factor); }
  void OnPlayerStart() override {
    if (relative) base_ = Current();
  }

 protected:
  FromToStep() = default;
  FromToStep(T start, T end) : from(start), to(end) {}

 private:
  T base_{};
};

template <class T>
class FunctionStep final : public FromToStep<T> {
 public:
  FunctionStep(std::function<T()> getter, std::function<void(T)> setter, T start, T end)
      : FromToStep<T>(start, end), getter_(std::move(getter)), setter_(std::move(setter)) {}

  T Current() const override { return getter_ ? getter_() : T{}; }
  void SetCurrent(T value) override {
    if (setter_) setter_(value);
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
};

}  // namespace platform
