#pragma once
// Quaternion: a 3D rotation (x, y, z, w), single precision.
//
// Rotations compose right to left: (a * b) * v rotates v by b first, then by a.
// Euler angles are in degrees and apply z first, then x, then y (roll, pitch, yaw about the
// parent's axes), so Euler(0, 90, 0) * forward == right and Euler(90, 0, 0) * forward == down.
// == is true when the rotations are (nearly) the same and written with the same sign.

#include <cmath>

#include "platform/math/mathf.h"
#include "platform/math/vector3.h"

namespace platform {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static const Quaternion identity;

  // Rotation by Euler angles in degrees (z, then x, then y).
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // Euler angles in degrees, each in 0..360, that Euler() turns back into this rotation.
  // At pitch +-90 the roll is folded into the yaw (z comes back 0).
  Vector3 eulerAngles() const;

  // Rotation of angleDeg degrees about axis (normalised here); identity for a zero axis.
  static Quaternion AngleAxis(float angleDeg, Vector3 axis);
  // Inverse of AngleAxis: angle in degrees 0..360 and a unit axis (right for identity).
  void ToAngleAxis(float& angleDeg, Vector3& axis) const;
  // Rotation whose forward (+z) points along forward with its up as close to `up` as possible.
  // Identity for a zero forward; when forward is parallel to up, the shortest turn from +z.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
  // Shortest rotation turning direction `from` onto direction `to`.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  // Rotation whose local axes are the given orthonormal right/up/forward vectors.
  static Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward);

  static Quaternion Inverse(Quaternion q);
  static Quaternion Normalize(Quaternion q);
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }

  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle in degrees (0..180) between two rotations.
  static float Angle(Quaternion a, Quaternion b);
  // Spherical interpolation along the shorter arc; t clamped to 0..1.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Normalised linear interpolation along the shorter arc; t clamped to 0..1.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  // from turned toward to by at most maxDegreesDelta (to itself once within reach).
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// Composition: rotate by rhs, then by lhs.
inline Quaternion operator*(Quaternion lhs, Quaternion rhs) {
  return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
          lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
          lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
          lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
}

// The point rotated by the rotation.
inline Vector3 operator*(Quaternion r, Vector3 p) {
  float x = r.x * 2.0f, y = r.y * 2.0f, z = r.z * 2.0f;
  float xx = r.x * x, yy = r.y * y, zz = r.z * z;
  float xy = r.x * y, xz = r.x * z, yz = r.y * z;
  float wx = r.w * x, wy = r.w * y, wz = r.w * z;
  return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
          (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
          (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
}

inline bool operator==(Quaternion a, Quaternion b) { return Quaternion::Dot(a, b) > 1.0f - 0.000001f; }
inline bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

}  // namespace platform
