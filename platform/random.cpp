/*
 * Shapes the generator's raw draws into ranges, points, rotations and colours. The operations
 * share one sequence, so adding, removing or reordering a draw changes what a given seed yields
 * afterwards.
 */
#include "platform/random.h"

#include <cmath>

namespace platform {

int Random::Range(int min, int max) {
  // Equal bounds return without a draw, unlike the float version, which draws first.
  if (min == max) return min;
  if (min < max) {
    // The subtraction is done in 64 bits because it can overflow int: -2000000000 to 2000000000
    // spans 4000000000, which still fits uint32_t.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) + gen_.Below(span));
  }
  // Counts down from min, so Range(3, 0) gives 3, 2 or 1.
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(min) - max);
  return static_cast<int>(static_cast<int64_t>(min) - gen_.Below(span));
}

float Random::Range(float min, float max) {
  float t = Value();
  if (min == max) return min;
  // Weighted form so t == 0 and t == 1 give exactly min and max.
  return min * (1.0f - t) + max * t;
}

Vector3 Random::InsideUnitSphere() {
  // Points of the cube outside the ball are thrown away, which keeps the rest uniform; the number
  // of draws therefore varies.
  for (;;) {
    Vector3 p(Signed(), Signed(), Signed());
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::OnUnitSphere() {
  for (;;) {
    Vector3 p(Signed(), Signed(), Signed());
    float sq = p.sqrMagnitude();
    // The lower limit avoids dividing by a length of zero or close to it.
    if (sq <= 1.0f && sq > 1e-8f) return p / std::sqrt(sq);
  }
}

Vector2 Random::InsideUnitCircle() {
  for (;;) {
    Vector2 p(Signed(), Signed());
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Quaternion Random::RotationUniform() {
  // Shoemake's subgroup algorithm: uniform over the rotation group.
  float u1 = Value();
  float a = Value() * 2.0f * Mathf::PI;
  float b = Value() * 2.0f * Mathf::PI;
  float s1 = std::sqrt(1.0f - u1);
  float s2 = std::sqrt(u1);
  return Quaternion(s1 * std::sin(a), s1 * std::cos(a), s2 * std::sin(b), s2 * std::cos(b)).normalized();
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                       float valueMin, float valueMax, float alphaMin, float alphaMax) {
  // Separate statements fix the order of the draws, and alpha takes one even when its bounds are
  // equal.
  float h = Mathf::Lerp(hueMin, hueMax, Value());
  float s = Mathf::Lerp(saturationMin, saturationMax, Value());
  float v = Mathf::Lerp(valueMin, valueMax, Value());
  Color c = Color::HSVToRGB(h, s, v);
  c.a = Mathf::Lerp(alphaMin, alphaMax, Value());
  return c;
}

}  // namespace platform
