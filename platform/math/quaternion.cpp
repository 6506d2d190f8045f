/*
 * Converts rotations between Euler angles, axis and angle, direction vectors and unit quaternions,
 * and blends between them. Degenerate input such as a zero axis or direction ends in identity
 * instead of a division by zero. LookRotation normally builds three axes for FromBasis but falls
 * back to FromToRotation, which in turn uses AngleAxis for half turns. RotateTowards measures with
 * Angle and then steps through SlerpUnclamped, which hands nearly equal rotations to
 * LerpUnclamped.
 */
#include "platform/math/quaternion.h"

namespace platform {

namespace {

// Wraps degrees into 0..360.
float WrapDegrees(double deg) {
  while (deg < 0.0) deg += 360.0;
  while (deg >= 360.0) deg -= 360.0;
  float f = static_cast<float>(deg);
  // A double just under 360, such as 359.999999999, rounds up to 360.0f in the cast, so it is
  // folded to 0 here to keep the result below 360.
  return f >= 360.0f ? 0.0f : f;
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  float hx = xDeg * Mathf::Deg2Rad * 0.5f;
  float hy = yDeg * Mathf::Deg2Rad * 0.5f;
  float hz = zDeg * Mathf::Deg2Rad * 0.5f;
  Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
  Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
  Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
  return qy * qx * qz;  // z first, then x, then y
}

Vector3 Quaternion::eulerAngles() const {
  // Read the angles off the rotation matrix R = Ry * Rx * Rz. Doubles here only reduce the
  // error of asin/atan2 near the poles; the result is float like everything else.
  Quaternion q = Normalize(*this);
  double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
  double m12 = 2.0 * (qy * qz - qw * qx);
  // For this rotation order the element m12 equals -sin(x), so pitch comes from it alone.
  double sinX = -m12;
  double ex, ey, ez;
  if (sinX >= 0.999999) {
    ex = 90.0;
    // With the pitch at 90, yaw and roll turn about the same axis and only their difference
    // survives: Euler(90, 30, 10) reads back as (90, 20, 0). At -90 it is their sum.
    ey = std::atan2(-2.0 * (qx * qz - qw * qy), 1.0 - 2.0 * (qy * qy + qz * qz)) * (180.0 / 3.14159265358979323846);
    ez = 0.0;
  } else if (sinX <= -0.999999) {
    ex = -90.0;
    ey = std::atan2(-2.0 * (qx * qz - qw * qy), 1.0 - 2.0 * (qy * qy + qz * qz)) * (180.0 / 3.14159265358979323846);
    ez = 0.0;
  } else {
    constexpr double kToDeg = 180.0 / 3.14159265358979323846;
    ex = std::asin(sinX) * kToDeg;
    // Both atan2 arguments carry the same factor cos(x), which is positive here because asin stays
    // within -90..90, so it cancels without changing the quadrant.
    ey = std::atan2(2.0 * (qx * qz + qw * qy), 1.0 - 2.0 * (qx * qx + qy * qy)) * kToDeg;
    ez = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz)) * kToDeg;
  }
  return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
  Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.0f) return identity;
  float half = angleDeg * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
  Quaternion q = Normalize(*this);
  // Rounding can leave w just outside -1..1, where acos returns NaN.
  float cosHalf = Mathf::Clamp(q.w, -1.0f, 1.0f);
  angleDeg = 2.0f * std::acos(cosHalf) * Mathf::Rad2Deg;
  float s = std::sqrt(Mathf::Max(0.0f, 1.0f - cosHalf * cosHalf));
  if (s < 1e-6f) {
    axis = Vector3::right;
  } else {
    axis = Vector3(q.x / s, q.y / s, q.z / s);
  }
}

Quaternion Quaternion::FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  // Columns r, u, f of a rotation matrix m[row][col].
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // The trace equals 4w² - 1 for a rotation, so this branch has |w| above 0.5. The others pick the
  // largest diagonal element, which keeps the divisor s away from zero. A half turn about y has
  // diagonal (-1, 1, -1): m11 wins, s = 4 and q = (0, 1, 0, 0).
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Normalize(q);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity;
  Vector3 r = Vector3::Cross(up, f);
  // up is not normalised, so a zero or very short up also lands here, not just a parallel one.
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
  r.Normalize();
  // f and r are perpendicular unit vectors, so u needs no normalising. Swapping the operands of
  // either cross product would flip that axis.
  Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 f = from.normalized();
  Vector3 t = to.normalized();
  if (f.sqrMagnitude() == 0.0f || t.sqrMagnitude() == 0.0f) return identity;
  float d = Vector3::Dot(f, t);
  if (d >= 1.0f - 1e-6f) return identity;
  if (d <= -1.0f + 1e-6f) {
    // Opposite directions: half a turn about any axis perpendicular to `from`.
    Vector3 axis = Vector3::Cross(Vector3::right, f);
    // Crossing with right vanishes when f lies along x, so up takes over.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, f);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(f, t);
  // With d = cos(angle), s is 2cos(angle / 2); dividing the cross product by it leaves the axis
  // times sin(angle / 2). Forward to right gives d = 0, s = 1.414 and q = (0, 0.707, 0, 0.707).
  float s = std::sqrt((1.0f + d) * 2.0f);
  return Normalize(Quaternion(c.x / s, c.y / s, c.z / s, s * 0.5f));
}

Quaternion Quaternion::Inverse(Quaternion q) {
  float n = Dot(q, q);
  if (n < Mathf::Epsilon) return identity;
  // Dividing by the squared length makes this a true inverse even when q is not unit length.
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
  float m = std::sqrt(Dot(q, q));
  if (m < Mathf::Epsilon) return identity;
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped.
  float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  return d > 1.0f - 0.000001f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  if (d < 0.0f) {  // take the shorter arc
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  if (d > 0.9995f) return LerpUnclamped(a, b, t);  // nearly equal: sin(theta) would vanish
  float theta = std::acos(Mathf::Min(d, 1.0f));
  float sinTheta = std::sin(theta);
  // theta is half the angle between the rotations. For two that are 90 degrees apart, theta is 45
  // degrees and t = 0.5 weighs both by 0.383 / 0.707 = 0.541.
  float wa = std::sin((1.0f - t) * theta) / sinTheta;
  float wb = std::sin(t * theta) / sinTheta;
  return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  float s = 1.0f - t;
  return Normalize({a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t, a.w * s + b.w * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  // Angle reports 0 below about 0.16 degrees, so this snaps to the target and also avoids dividing
  // by zero.
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace platform
