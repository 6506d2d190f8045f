#pragma once
// Curve: a keyframed curve from a time to a value, as scenes and configuration set them (a wheel's
// rotation curve, a particle speed curve, the bend of a text).
//
// Keys are kept sorted by time. Between two keys the curve is a cubic Hermite segment shaped by
// the left key's out-tangent and the right key's in-tangent (slopes in value per unit of time); an
// infinite tangent on either side makes the segment a step that holds the left value. Before the
// first key and after the last the curve holds the end values. An empty curve evaluates to 0
// everywhere, a curve of one key to that key's value.
//
//     Curve speed = Curve::Linear(0, 1, 1, 10);   // 1 at time 0 rising straight to 10 at time 1
//     float v = speed.Evaluate(0.5f);             // 5.5

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace platform {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
  constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
      : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

class Curve {
 public:
  Curve() = default;
  // Keys in any order; later keys at the time of an earlier one are dropped.
  Curve(std::initializer_list<Keyframe> keys);
  explicit Curve(const std::vector<Keyframe>& keys);

  // A straight segment from (timeStart, valueStart) to (timeEnd, valueEnd), held beyond.
  static Curve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // An S-shaped segment with flat ends between the two points.
  static Curve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // A flat line at `value` between the two times.
  static Curve Constant(float timeStart, float timeEnd, float value);

  // The value at `time` (see the block above).
  float Evaluate(float time) const;

  // Inserts a key; returns its index, or -1 (and changes nothing) when a key already sits at
  // that exact time. AddKey(time, value) gives a key with flat tangents.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  // Replaces key `index` by `key` and keeps the keys sorted; returns the key's new index, or -1
  // for an index out of range. A key moved onto another key's time replaces nothing: the move
  // is refused (-1).
  int MoveKey(int index, const Keyframe& key);
  // Removes key `index`; an index out of range is ignored.
  void RemoveKey(int index);
  void Clear() { keys_.clear(); }

  int Length() const { return static_cast<int>(keys_.size()); }
  bool Empty() const { return keys_.empty(); }
  const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }
  const std::vector<Keyframe>& Keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace platform
