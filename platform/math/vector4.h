/*
 * Arithmetic here works component by component on values passed by copy, and the lengths, products
 * and comparison count w as much as x, y and z. normalized and Distance both go through magnitude,
 * while == tests the squared length of the difference. Lerp limits t, then hands over to
 * LerpUnclamped.
 */
#pragma once
// Vector4: four floats (homogeneous points, matrix rows and columns, shader parameters).
// Vector3 widens implicitly (w = 0); narrowing is explicit. == is approximate.

#include <cassert>
#include <cmath>

#include "platform/math/mathf.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
  constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}  // NOLINT: implicit widening
  explicit constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
  explicit constexpr operator Vector3() const { return {x, y, z}; }
  explicit constexpr operator Vector2() const { return {x, y}; }

  static const Vector4 zero;
  static const Vector4 one;

  // Component by index 0..3 (asserts on other indices).
  float& operator[](int i) {
    assert(i >= 0 && i < 4 && "Vector4 index must be 0..3");
    // Gives a reference to the member itself, so v[2] = 5 writes z. Where asserts are compiled
    // out, an index outside 0..3 lands on w.
    return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
  }
  float operator[](int i) const {
    assert(i >= 0 && i < 4 && "Vector4 index must be 0..3");
    return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
  }

  float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Unit-length copy; zero when the length is below 1e-5.
  Vector4 normalized() const {
    float m = magnitude();
    // The threshold avoids dividing by zero or by a tiny length; a NaN length also fails the test
    // and gives zero. (0, 3, 0, 4) has length 5 and becomes (0, 0.6, 0, 0.8).
    return m > 1e-5f ? Vector4(x / m, y / m, z / m, w / m) : Vector4();
  }

  static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    // A t outside 0..1 extrapolates: from 2 to 6, t = 1.5 gives 8.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  static float Distance(Vector4 a, Vector4 b) {
    return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
  }
};

// Defined after the struct because Vector4 is still incomplete inside its own body; inline lets
// many sources include the header.
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

inline Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
inline Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
inline Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
inline Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
inline Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
inline Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
// The bound is about 1e-5 squared, so vectors less than about 1e-5 apart are equal. The tolerance
// is absolute and not transitive: a == b and b == c do not imply a == c. A NaN component makes the
// result false.
inline bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
inline bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

}  // namespace platform
