/*
 * Supplies the 3D value type behind the rotation, ray and matrix code, with products, projections,
 * angles and interpolation. It follows the same pattern as Vector2: static functions return new
 * values, while the in-place members and compound operators change the object. Including it also
 * completes Vector2, whose conversion from Vector3 can only be defined once both structs are
 * known. Smoothing is passed on to the internal helper that Vector2 uses too.
 */
#pragma once
// Vector3: a 3D point, direction or scale in single precision. Left-handed axes: +x right,
// +y up, +z forward.
//
// == is approximate (the squared distance is below 1e-10). Vector2 widens implicitly (z = 0);
// Vector3 -> Vector2 drops z and is explicit.

#include <cassert>
#include <cmath>

#include "platform/internal/smooth_damp.h"
#include "platform/math/mathf.h"
#include "platform/math/vector2.h"

namespace platform {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
  // Because this is implicit, mixed expressions such as Vector2 + Vector3 compile and produce a
  // Vector3.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit widening

  // Declared const here and given constexpr definitions below the struct, once Vector3 is a
  // complete type.
  static const Vector3 zero;
  static const Vector3 one;
  static const Vector3 up;
  static const Vector3 down;
  static const Vector3 left;
  static const Vector3 right;
  static const Vector3 forward;
  static const Vector3 back;
  static const Vector3 positiveInfinity;
  static const Vector3 negativeInfinity;

  // Component by index 0..2 (asserts on other indices).
  float& operator[](int i) {
    // Without asserts, an index other than 0 or 1 falls through to z.
    assert(i >= 0 && i < 3 && "Vector3 index must be 0..2");
    return i == 0 ? x : (i == 1 ? y : z);
  }
  float operator[](int i) const {
    assert(i >= 0 && i < 3 && "Vector3 index must be 0..2");
    return i == 0 ? x : (i == 1 ? y : z);
  }

  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Unit-length copy; zero when the length is below 1e-5.
  Vector3 normalized() const { return Normalize(*this); }
  // The empty argument list selects this in-place overload; the static one with a parameter
  // returns a copy and leaves its argument alone.
  void Normalize() { *this = Normalize(*this); }
  void Set(float nx, float ny, float nz) { x = nx; y = ny; z = nz; }

  static Vector3 Normalize(Vector3 v) {
    float m = v.magnitude();
    // Callers rely on the exact zero returned for very short input: Quaternion::AngleAxis and
    // LookRotation test for it to detect a missing direction.
    return m > 1e-5f ? Vector3(v.x / m, v.y / m, v.z / m) : Vector3();
  }
  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of operands matters, since swapping them negates the result. Cross(up, forward) is
  // right and Cross(right, up) is forward. Parallel inputs give zero, and the length grows with
  // both input lengths, so normalise the result when a unit axis is needed.
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) {
    return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
  }
  static float Magnitude(Vector3 v) { return v.magnitude(); }
  static float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // Because it adds a scaled difference to a, the result at t = 1 can miss b by a rounding error.
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // current moved toward target by at most maxDistanceDelta.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    float dx = target.x - current.x, dy = target.y - current.y, dz = target.z - current.z;
    float sq = dx * dx + dy * dy + dz * dz;
    // Returning target itself makes the last step land exactly, so repeated calls do not hover
    // around it. A negative delta skips the distance test and moves away.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    float d = std::sqrt(sq);
    // From the origin toward (2, 3, 6) with a delta of 3.5, d is 7, so half the way is covered:
    // (1, 1.5, 3).
    return {current.x + dx / d * maxDistanceDelta, current.y + dy / d * maxDistanceDelta,
            current.z + dz / d * maxDistanceDelta};
  }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Changes this vector, unlike the static Scale above, which returns the product.
  void Scale(Vector3 s) { x *= s.x; y *= s.y; z *= s.z; }
  static Vector3 Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static Vector3 Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  // Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
  static float Angle(Vector3 from, Vector3 to) {
    // One root of the product replaces two separate lengths, and neither input has to be
    // normalised.
    float den = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (den < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(from, to) / den, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  // Angle in degrees, signed by the turn's direction about `axis` (left-hand rule).
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    Vector3 c = Cross(from, to);
    // axis only decides the sign. The size is the full angle between the vectors, not the angle
    // seen along axis. Forward to right has the cross product (0, 1, 0), so about up it is +90 and
    // about down -90.
    return Angle(from, to) * Mathf::Sign(axis.x * c.x + axis.y * c.y + axis.z * c.z);
  }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float sq = v.sqrMagnitude();
    // Vectors already within the limit are returned unchanged, without a root or any rounding.
    if (sq > maxLength * maxLength) {
      float m = std::sqrt(sq);
      return {v.x / m * maxLength, v.y / m * maxLength, v.z / m * maxLength};
    }
    return v;
  }
  // Projection of v on the line through the origin along onNormal; zero for a zero normal.
  static Vector3 Project(Vector3 v, Vector3 onNormal) {
    float sq = Dot(onNormal, onNormal);
    if (sq < Mathf::Epsilon) return Vector3();
    float d = Dot(v, onNormal);
    // Dividing by the squared length allows a normal of any length. v = (3, 4, 0) on (2, 0, 0) has
    // sq = 4 and d = 6, giving (3, 0, 0).
    return {onNormal.x * d / sq, onNormal.y * d / sq, onNormal.z * d / sq};
  }
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    // Subtracting the part along the normal leaves the part in the plane: (3, 4, 0) with normal
    // (2, 0, 0) gives (0, 4, 0). A zero normal projects to zero, so v comes back unchanged.
    Vector3 p = Project(v, planeNormal);
    return {v.x - p.x, v.y - p.y, v.z - p.z};
  }
  // Unlike Project, this does not divide by the squared length, so normal must already be unit
  // length.
  static Vector3 Reflect(Vector3 direction, Vector3 normal) {
    float f = -2.0f * Dot(normal, direction);
    return {f * normal.x + direction.x, f * normal.y + direction.y, f * normal.z + direction.z};
  }
  // The caller owns currentVelocity and has to keep it from one step to the next; sharing it
  // between two damped values would mix their motion.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);

  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float d) { x *= d; y *= d; z *= d; return *this; }
  Vector3& operator/=(float d) { x /= d; y /= d; z /= d; return *this; }
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
// Useful as the starting value of a running Min, since any finite vector replaces it;
// negativeInfinity does the same for Max.
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

inline Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
inline Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
inline Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
inline Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
// The limit on the squared distance means vectors less than about 1e-5 apart are equal. Equal
// infinities subtract to NaN, so a vector with an infinite component does not equal even itself.
inline bool operator==(Vector3 a, Vector3 b) {
  float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz < 9.99999944e-11f;
}
inline bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

// Defined here because reading v.x and v.y needs the full Vector3; inline allows the definition to
// appear in every source file that includes this header.
inline Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

inline Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                                   float smoothTime, float maxSpeed, float deltaTime) {
  return internal::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace platform
