#pragma once
// Ease: the shapes a platform tween can follow from its start value (0) to its end value (1).
//
// The standard set: linear, then sine, quad, cubic, quart, quint, expo, circ, elastic, back and
// bounce, each in, out and in-out, and the flash family. Values are not clamped: the back eases
// overshoot (OutBack rises past 1 before settling on 1, InBack dips below 0 first) and elastic
// eases swing around their end points, so a tween with those eases passes its end values on the
// way. Every ease gives exactly 0 at t = 0 and exactly 1 at t = 1.
//
//     float v = EaseValue(Ease::OutBack, 0.5f);       // about 1.0877
//     float w = EaseValue(Ease::InBack, 0.5f, 3.0f);  // a stronger undershoot
//
// The optional parameters: `overshoot` shapes the back eases (1.70158, the classic 10 %
// overshoot, when left at kEaseDefault), is the number of flashes of the flash eases (rounded,
// at least 1; 2 by default) and the amplitude of the elastic eases (at least 1; 1 by default);
// `period` is the elastic period (0 picks 0.3, or 0.45 for InOutElastic). Other eases ignore
// both.
//
// Flash eases blink: the value reaches the end value `overshoot` times (rounded) and falls back
// toward the start between those peaks, the dips following the base curve: linear for Flash,
// quadratic in for InFlash, quadratic out for OutFlash, quadratic in-out for InOutFlash. With one
// flash a flash ease is its base curve.
//
// This is the platform tween library's ease set; the framework's own tween engine keeps its own
// easing table.

#include <string_view>

namespace platform {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
};

// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// The classic overshoot of the back eases.
inline constexpr float kDefaultOvershoot = 1.70158f;
// Any negative `overshoot` means: the ease's own default.
inline constexpr float kEaseDefault = -1.0f;

// The eased progress at `t` (0..1; values outside are extrapolated by the formulas).
float EaseValue(Ease ease, float t, float overshoot = kEaseDefault, float period = 0.0f);

// The ease's name as written in this header ("OutBack"), for logs and test labels.
std::string_view EaseName(Ease ease);

}  // namespace platform
