/*
 * Builds and evaluates keyframed curves. The constructors, the factories and MoveKey all insert
 * through AddKey, which keeps keys sorted with unique times; Evaluate relies on that order for its
 * binary search and for a non-zero segment length.
 */
#include "platform/curve.h"

#include <algorithm>
#include <cmath>

namespace platform {

Curve::Curve(std::initializer_list<Keyframe> keys) {
  for (const Keyframe& k : keys) AddKey(k);
}

Curve::Curve(const std::vector<Keyframe>& keys) {
  for (const Keyframe& k : keys) AddKey(k);
}

Curve Curve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would make the slope below a division by zero, so one key remains.
  if (timeStart == timeEnd) return Curve{Keyframe(timeStart, valueStart)};
  float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return Curve{Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)};
}

Curve Curve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return Curve{Keyframe(timeStart, valueStart)};
  return Curve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

Curve Curve::Constant(float timeStart, float timeEnd, float value) {
  if (timeStart == timeEnd) return Curve{Keyframe(timeStart, value)};
  return Curve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // After these two checks a finite time lies strictly between the first and last keys, so the
  // search below finds a key with a left neighbour.
  if (time <= keys_.front().time || keys_.size() == 1) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // First key strictly after `time`; the segment is [right - 1, right].
  auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k1 = *right;
  const Keyframe& k0 = *(right - 1);
  // Tested before the blend, since an infinite tangent times a zero weight would give NaN.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  float dt = k1.time - k0.time;
  float s = (time - k0.time) / dt;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  float h10 = s3 - 2.0f * s2 + s;
  float h01 = -2.0f * s3 + 3.0f * s2;
  float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so dt scales them to the 0..1 range of s. For Linear(0,
  // 1, 1, 10) at 0.5: 0.5*1 + 0.125*9 + 0.5*10 - 0.125*9 = 5.5.
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int Curve::AddKey(const Keyframe& key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys_.end() && at->time == key.time) return -1;
  at = keys_.insert(at, key);
  return static_cast<int>(at - keys_.begin());
}

int Curve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= Length()) return -1;
  // Checked before erasing, so a refused move leaves the curve intact.
  for (int i = 0; i < Length(); ++i)
    if (i != index && keys_[static_cast<std::size_t>(i)].time == key.time) return -1;
  keys_.erase(keys_.begin() + index);
  // The index can change: with keys at 0, 1 and 2, moving key 0 to 1.5 returns 1.
  return AddKey(key);
}

void Curve::RemoveKey(int index) {
  if (index < 0 || index >= Length()) return;
  keys_.erase(keys_.begin() + index);
}

}  // namespace platform
