#pragma once
// TweenValue<T>: how the tween library mixes, offsets and measures the value types it can tween:
// int, float, Vector2, Vector3, Vector4, Color and Quaternion.
//
// Mix is unclamped (an overshooting ease passes the end value). Ints mix in float and round to
// the nearest whole number (halves to even); quaternions mix along the shorter arc, offset by
// composition (Add(a, b) turns by b after a) and measure in degrees.

#include <cmath>

#include "platform/math/color.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace platform {

template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
  static float Mix(float a, float b, float t) { return a + (b - a) * t; }
  static float Add(float a, float b) { return a + b; }
  static float Sub(float a, float b) { return a - b; }
  static float Times(float a, int n) { return a * static_cast<float>(n); }
  static float Distance(float a, float b) { return std::fabs(b - a); }
};

template <>
struct TweenValue<int> {
  static int Mix(int a, int b, float t) {
    return Mathf::RoundToInt(static_cast<float>(a) + static_cast<float>(b - a) * t);
  }
  static int Add(int a, int b) { return a + b; }
  static int Sub(int a, int b) { return a - b; }
  static int Times(int a, int n) { return a * n; }
  static float Distance(int a, int b) { return std::fabs(static_cast<float>(b - a)); }
};

template <>
struct TweenValue<Vector2> {
  static Vector2 Mix(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
  static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
  static Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
  static Vector2 Times(Vector2 a, int n) { return a * static_cast<float>(n); }
  static float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
};

template <>
struct TweenValue<Vector3> {
  static Vector3 Mix(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
  static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
  static Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
  static Vector3 Times(Vector3 a, int n) { return a * static_cast<float>(n); }
  static float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
};

template <>
struct TweenValue<Vector4> {
  static Vector4 Mix(Vector4 a, Vector4 b, float t) { return Vector4::LerpUnclamped(a, b, t); }
  static Vector4 Add(Vector4 a, Vector4 b) { return a + b; }
  static Vector4 Sub(Vector4 a, Vector4 b) { return a - b; }
  static Vector4 Times(Vector4 a, int n) { return a * static_cast<float>(n); }
  static float Distance(Vector4 a, Vector4 b) { return Vector4::Distance(a, b); }
};

template <>
struct TweenValue<Color> {
  static Color Mix(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
  static Color Add(Color a, Color b) { return a + b; }
  static Color Sub(Color a, Color b) { return a - b; }
  static Color Times(Color a, int n) { return a * static_cast<float>(n); }
  static float Distance(Color a, Color b) { return Vector4::Distance(Vector4(a), Vector4(b)); }
};

template <>
struct TweenValue<Quaternion> {
  static Quaternion Mix(Quaternion a, Quaternion b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }
  static Quaternion Add(Quaternion a, Quaternion b) { return b * a; }
  static Quaternion Sub(Quaternion a, Quaternion b) { return a * Quaternion::Inverse(b); }
  static Quaternion Times(Quaternion a, int n) {
    Quaternion out = Quaternion::identity;
    for (int i = 0; i < n; ++i) out = a * out;
    return out;
  }
  static float Distance(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }
};

}  // namespace platform
