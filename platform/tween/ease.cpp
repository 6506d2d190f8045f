/*
 * Maps a tween's progress to an eased value with closed formulas and keeps no state between calls.
 * EaseValue pins both end points, computes the simple curves inline and hands the elastic, back,
 * bounce and flash families to helpers. The single overshoot argument reaches those helpers with a
 * different meaning in each: amplitude, overshoot or number of flashes. The in-out curves are
 * split at t = 0.5, where both halves give 0.5.
 */
#include "platform/tween/ease.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace platform {
namespace {

constexpr float kPi = Mathf::PI;
constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

// Four parabolas of equal curvature, 7.5625 being 2.75 squared, so the first one reaches 1 exactly
// at t = 1/2.75. Each later branch recentres t on the bottom of its arc and adds that arc's lowest
// value. The pieces meet at 1: at t = 2/2.75 the second gives 0.25 + 0.75 and the third 0.0625 +
// 0.9375. Changing one constant alone opens a jump.
float OutBounce(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// The out curve turned by half a turn: time runs backwards and the result is subtracted from 1.
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// sqrt that stays real when extrapolating outside 0..1.
float SafeSqrt(float v) { return std::sqrt(v > 0.0f ? v : 0.0f); }

// Shift of the elastic sine so that the swing starts at the amplitude.
float ElasticShift(float amplitude, float period) {
  // The amplitude must be at least 1 or asin yields NaN; Elastic raises it first. At amplitude 1
  // the shift is a quarter period, 0.075 for a period of 0.3.
  return period / kTwoPi * std::asin(1.0f / amplitude);
}

// A sine under an exponential envelope. The shift makes amplitude times sine equal -1 at the local
// time 0, which is why OutElastic starts at -1 + 1 = 0 and InElastic ends at 1 whatever the
// amplitude.
float Elastic(Ease ease, float t, float param, float period) {
  float amplitude = param < 1.0f ? 1.0f : param;
  switch (ease) {
    case Ease::InElastic: {
      float p = period > 0.0f ? period : 0.3f;
      float s = ElasticShift(amplitude, p);
      t -= 1.0f;
      return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
    }
    case Ease::OutElastic: {
      float p = period > 0.0f ? period : 0.3f;
      float s = ElasticShift(amplitude, p);
      return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
    }
    default: {  // InOutElastic
      float p = period > 0.0f ? period : 0.45f;
      float s = ElasticShift(amplitude, p);
      // Time now runs from -1 to 1. The growing half and the decaying half both give 0.5 at 0, so
      // the join is smooth in value.
      t = t * 2.0f - 1.0f;
      if (t < 0.0f)
        return -0.5f * (amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
      return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.0f;
    }
  }
}

// A cubic whose s term pulls it past the end point. An s of 0 is accepted and leaves a plain
// cubic; only a negative value selects the default.
float Back(Ease ease, float t, float param) {
  float s = param < 0.0f ? kDefaultOvershoot : param;
  switch (ease) {
    case Ease::InBack:
      return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack:
      t -= 1.0f;
      return t * t * ((s + 1.0f) * t + s) + 1.0f;
    default: {  // InOutBack
      // Each half covers half the range, so s is enlarged to keep the overshoot visible; the
      // default becomes about 2.595.
      s *= 1.525f;
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
      t -= 2.0f;
      return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
    }
  }
}

// Flash: a triangle wave of 2n - 1 half-cycles between the base curve and 1.
float Flash(Ease ease, float t, float param) {
  float base;
  switch (ease) {
    case Ease::InFlash: base = t * t; break;
    case Ease::OutFlash: base = -t * (t - 2.0f); break;
    case Ease::InOutFlash: base = t < 0.5f ? 2.0f * t * t : -2.0f * t * t + 4.0f * t - 1.0f; break;
    default: base = t; break;
  }
  // Here the parameter is a count. Negative means 2, and anything that rounds to 1 or less returns
  // the base curve alone.
  int flashes = param < 0.0f ? 2 : Mathf::RoundToInt(param);
  if (flashes <= 1) return base;
  // The odd number of half-cycles makes the last one rise, so the wave ends at 1. With 2 flashes
  // there are 3: the value peaks at t = 1/3, drops to the base curve at 2/3 and climbs to 1 at the
  // end.
  int halfCycles = 2 * flashes - 1;
  float phase = t * static_cast<float>(halfCycles);
  // The clamp keeps t = 1, where the phase equals halfCycles, in the last rising half-cycle with a
  // fraction of 1. It also lets times outside 0..1 extend the first or last slope.
  int k = Mathf::Clamp(Mathf::FloorToInt(phase), 0, halfCycles - 1);
  float frac = phase - static_cast<float>(k);
  float wave = (k % 2 == 0) ? frac : 1.0f - frac;
  return base + (1.0f - base) * wave;
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot, float period) {
  // The exact ends matter because some formulas miss them: InExpo would give 2^-10, about 0.001,
  // at t = 0, and OutExpo would stop as far short of 1.
  if (t == 0.0f) return 0.0f;
  if (t == 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2.0f);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : -2.0f * t * t + 4.0f * t - 1.0f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { float u = t - 1.0f; return u * u * u + 1.0f; }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      // u runs from -1 to 0 over the second half, so the curve starts at 0.5 and settles on 1.
      float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: { float u = t - 1.0f; return 1.0f - u * u * u * u; }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8.0f * t * t * t * t;
      float u = t - 1.0f;
      return 1.0f - 8.0f * u * u * u * u;
    }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: { float u = t - 1.0f; return u * u * u * u * u + 1.0f; }
    case Ease::InOutQuint: {
      if (t < 0.5f) return 16.0f * t * t * t * t * t;
      float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u * u * u + 1.0f;
    }
    case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
      return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc: return 1.0f - SafeSqrt(1.0f - t * t);
    case Ease::OutCirc: { float u = t - 1.0f; return SafeSqrt(1.0f - u * u); }
    case Ease::InOutCirc: {
      float u = 2.0f * t;
      if (u < 1.0f) return -0.5f * (SafeSqrt(1.0f - u * u) - 1.0f);
      u -= 2.0f;
      return 0.5f * (SafeSqrt(1.0f - u * u) + 1.0f);
    }
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: return Elastic(ease, t, overshoot, period);
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack: return Back(ease, t, overshoot);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? InBounce(t * 2.0f) * 0.5f : OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash: return Flash(ease, t, overshoot);
  }
  // Reached only by a value with no case above. A new enumerator left out of the switch would
  // silently behave as linear.
  return t;
}

// The views point at string literals, so they stay valid for the whole run. A value without a case
// yields "?".
std::string_view EaseName(Ease ease) {
  switch (ease) {
    case Ease::Linear: return "Linear";
    case Ease::InSine: return "InSine";
    case Ease::OutSine: return "OutSine";
    case Ease::InOutSine: return "InOutSine";
    case Ease::InQuad: return "InQuad";
    case Ease::OutQuad: return "OutQuad";
    case Ease::InOutQuad: return "InOutQuad";
    case Ease::InCubic: return "InCubic";
    case Ease::OutCubic: return "OutCubic";
    case Ease::InOutCubic: return "InOutCubic";
    case Ease::InQuart: return "InQuart";
    case Ease::OutQuart: return "OutQuart";
    case Ease::InOutQuart: return "InOutQuart";
    case Ease::InQuint: return "InQuint";
    case Ease::OutQuint: return "OutQuint";
    case Ease::InOutQuint: return "InOutQuint";
    case Ease::InExpo: return "InExpo";
    case Ease::OutExpo: return "OutExpo";
    case Ease::InOutExpo: return "InOutExpo";
    case Ease::InCirc: return "InCirc";
    case Ease::OutCirc: return "OutCirc";
    case Ease::InOutCirc: return "InOutCirc";
    case Ease::InElastic: return "InElastic";
    case Ease::OutElastic: return "OutElastic";
    case Ease::InOutElastic: return "InOutElastic";
    case Ease::InBack: return "InBack";
    case Ease::OutBack: return "OutBack";
    case Ease::InOutBack: return "InOutBack";
    case Ease::InBounce: return "InBounce";
    case Ease::OutBounce: return "OutBounce";
    case Ease::InOutBounce: return "InOutBounce";
    case Ease::Flash: return "Flash";
    case Ease::InFlash: return "InFlash";
    case Ease::OutFlash: return "OutFlash";
    case Ease::InOutFlash: return "InOutFlash";
  }
  return "?";
}

}  // namespace platform
