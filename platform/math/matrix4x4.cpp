/*
 * Builds, combines, inverts and takes apart 4x4 float matrices that multiply column vectors, with
 * translation in the fourth column. Translate, Rotate, Scale and LookAt are all special cases of
 * TRS, and determinant and inverse share the minors computed by MinorsOf. Element names give the
 * row first, then the column, so m03 is the x translation.
 */
#include "platform/math/matrix4x4.h"

#include <cmath>

namespace platform {

float& Matrix4x4::operator[](int index) {
  assert(index >= 0 && index < 16 && "Matrix4x4 index must be 0..15");
  // Counts on the sixteen elements lying contiguously from m00 onwards, so their declaration order
  // decides what each index means.
  return (&m00)[index];
}

float Matrix4x4::operator[](int index) const {
  assert(index >= 0 && index < 16 && "Matrix4x4 index must be 0..15");
  return (&m00)[index];
}

Vector4 Matrix4x4::GetColumn(int i) const {
  return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)};
}

Vector4 Matrix4x4::GetRow(int i) const {
  return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)};
}

void Matrix4x4::SetColumn(int i, Vector4 c) {
  (*this)(0, i) = c.x;
  (*this)(1, i) = c.y;
  (*this)(2, i) = c.z;
  (*this)(3, i) = c.w;
}

void Matrix4x4::SetRow(int i, Vector4 r) {
  (*this)(i, 0) = r.x;
  (*this)(i, 1) = r.y;
  (*this)(i, 2) = r.z;
  (*this)(i, 3) = r.w;
}

// The first three columns are the rotated axes, each stretched by its scale, so a point is scaled
// first, then rotated, then moved. With scale 2, no rotation and p = (5, 0, 0), the point (1, 0,
// 0) lands on (7, 0, 0).
Matrix4x4 Matrix4x4::TRS(Vector3 p, Quaternion q, Vector3 s) {
  Vector3 r = q * Vector3(s.x, 0, 0);
  Vector3 u = q * Vector3(0, s.y, 0);
  Vector3 f = q * Vector3(0, 0, s.z);
  return {Vector4(r.x, r.y, r.z, 0), Vector4(u.x, u.y, u.z, 0), Vector4(f.x, f.y, f.z, 0),
          Vector4(p.x, p.y, p.z, 1)};
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) { return TRS(v, Quaternion::identity, Vector3::one); }
Matrix4x4 Matrix4x4::Rotate(Quaternion q) { return TRS(Vector3::zero, q, Vector3::one); }
Matrix4x4 Matrix4x4::Scale(Vector3 v) { return TRS(Vector3::zero, Quaternion::identity, v); }

// fovDeg is the full vertical angle, and the view looks down negative z. Depth maps to -1 at the
// near plane and 1 at the far one: with zNear 1 and zFar 3, z = -3 gives 3 before the divide and w
// = 3, hence 1.
Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
  float cot = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
  float deltaZ = zNear - zFar;
  Matrix4x4 m;
  m.m00 = cot / aspect;
  m.m11 = cot;
  m.m22 = (zFar + zNear) / deltaZ;
  m.m23 = 2.0f * zNear * zFar / deltaZ;
  // Puts -z into w, so the later divide by w shrinks distant points.
  m.m32 = -1.0f;
  return m;
}

// Maps the box to -1..1 on each axis: with left 0 and right 10, m00 is 0.2 and m03 is -1, so x =
// 10 gives 1. Opposite planes must differ, or the divisions break down.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 m;
  m.m00 = 2.0f / (right - left);
  m.m11 = 2.0f / (top - bottom);
  m.m22 = -2.0f / (zFar - zNear);
  m.m03 = -(right + left) / (right - left);
  m.m13 = -(top + bottom) / (top - bottom);
  m.m23 = -(zFar + zNear) / (zFar - zNear);
  m.m33 = 1.0f;
  return m;
}

// The result places an object at `from`, turned toward `to`; it carries local points out to the
// world. Take its inverse to bring world points into the local space of a viewer standing there.
Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

namespace {

// 2x2 minors of the top two rows (s) and the bottom two rows (c), from which both the
// determinant and the inverse follow (Laplace expansion).
struct Minors {
  // Both sets run through the column pairs in the same order: 01, 02, 03, 12, 13, 23. MinorsOf
  // fills them by position and inverse() unpacks them by position, so the order must stay the same
  // in all three places.
  float s0, s1, s2, s3, s4, s5;
  float c0, c1, c2, c3, c4, c5;
  // Each product joins a top minor with the bottom minor of the two remaining columns, such as s0
  // (columns 0 and 1) with c5 (columns 2 and 3).
  float Determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

Minors MinorsOf(const Matrix4x4& m) {
  return {m.m00 * m.m11 - m.m10 * m.m01, m.m00 * m.m12 - m.m10 * m.m02, m.m00 * m.m13 - m.m10 * m.m03,
          m.m01 * m.m12 - m.m11 * m.m02, m.m01 * m.m13 - m.m11 * m.m03, m.m02 * m.m13 - m.m12 * m.m03,
          m.m20 * m.m31 - m.m30 * m.m21, m.m20 * m.m32 - m.m30 * m.m22, m.m20 * m.m33 - m.m30 * m.m23,
          m.m21 * m.m32 - m.m31 * m.m22, m.m21 * m.m33 - m.m31 * m.m23, m.m22 * m.m33 - m.m32 * m.m23};
}

}  // namespace

float Matrix4x4::determinant() const { return MinorsOf(*this).Determinant(); }

Matrix4x4 Matrix4x4::inverse() const {
  const Minors mi = MinorsOf(*this);
  const auto [s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5] = mi;
  float det = mi.Determinant();
  // A singular matrix, or one whose determinant overflowed or is NaN, yields the zero matrix. The
  // test is exact, so a nearly singular matrix is still inverted and can give very large elements.
  if (det == 0.0f || !std::isfinite(det)) return zero;
  float k = 1.0f / det;
  Matrix4x4 r;
  // From here on each element is a cofactor, transposed into place, over the determinant. For a
  // uniform scale of 2, c5 is 2 and the determinant 8, so m00 becomes 2 * 2 / 8 = 0.5.
  r.m00 = (m11 * c5 - m12 * c4 + m13 * c3) * k;
  r.m01 = (-m01 * c5 + m02 * c4 - m03 * c3) * k;
  r.m02 = (m31 * s5 - m32 * s4 + m33 * s3) * k;
  r.m03 = (-m21 * s5 + m22 * s4 - m23 * s3) * k;
  r.m10 = (-m10 * c5 + m12 * c2 - m13 * c1) * k;
  r.m11 = (m00 * c5 - m02 * c2 + m03 * c1) * k;
  r.m12 = (-m30 * s5 + m32 * s2 - m33 * s1) * k;
  r.m13 = (m20 * s5 - m22 * s2 + m23 * s1) * k;
  r.m20 = (m10 * c4 - m11 * c2 + m13 * c0) * k;
  r.m21 = (-m00 * c4 + m01 * c2 - m03 * c0) * k;
  r.m22 = (m30 * s4 - m31 * s2 + m33 * s0) * k;
  r.m23 = (-m20 * s4 + m21 * s2 - m23 * s0) * k;
  r.m30 = (-m10 * c3 + m11 * c1 - m12 * c0) * k;
  r.m31 = (m00 * c3 - m01 * c1 + m02 * c0) * k;
  r.m32 = (-m30 * s3 + m31 * s1 - m32 * s0) * k;
  r.m33 = (m20 * s3 - m21 * s1 + m22 * s0) * k;
  return r;
}

Matrix4x4 Matrix4x4::transpose() const {
  // The constructor takes columns, so handing it the rows swaps the two.
  return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)};
}

bool Matrix4x4::isIdentity() const { return *this == identity; }

// Normalising the columns strips the scale before the axes are turned into a quaternion. Mirroring
// is not separated out, so the matrix should hold a plain rotation with positive scale.
Quaternion Matrix4x4::rotation() const {
  Vector3 r = Vector3(m00, m10, m20).normalized();
  Vector3 u = Vector3(m01, m11, m21).normalized();
  Vector3 f = Vector3(m02, m12, m22).normalized();
  return Quaternion::FromBasis(r, u, f);
}

// Column lengths are never negative, so a scale of -2 reads back as 2.
Vector3 Matrix4x4::lossyScale() const {
  return {Vector3(m00, m10, m20).magnitude(), Vector3(m01, m11, m21).magnitude(),
          Vector3(m02, m12, m22).magnitude()};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  float x = m00 * p.x + m01 * p.y + m02 * p.z + m03;
  float y = m10 * p.x + m11 * p.y + m12 * p.z + m13;
  float z = m20 * p.x + m21 * p.y + m22 * p.z + m23;
  float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
  // The divide matters for projections; an affine matrix has w = 1, and MultiplyPoint3x4 then
  // gives the same point for less work. A w of 0 leads to infinities or NaN.
  w = 1.0f / w;
  return {x * w, y * w, z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
          m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Translation is left out because directions have no position, but scale still applies, so a unit
// vector may change length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
          m20 * v.x + m21 * v.y + m22 * v.z};
}

// Applied to a vector, the product performs b first and then a. Results gather in a separate
// matrix, so `m = m * m` reads only unmodified elements.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      r(row, col) = a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) +
                    a(row, 3) * b(3, col);
    }
  }
  return r;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
  return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
          m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
          m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
          m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int c = 0; c < 4; ++c) {
    // Columns compare with Vector4's approximate equality, so isIdentity() also accepts tiny
    // rounding errors.
    if (a.GetColumn(c) != b.GetColumn(c)) return false;
  }
  return true;
}

}  // namespace platform
