#pragma once
// Matrix4x4: a 4x4 float transform matrix acting on column vectors (M * v).
//
// Elements are named mRC (row R, column C) and stored column by column, so operator[] with a
// flat index 0..15 walks columns, and operator()(row, col) reads one element. TRS builds
// translate * rotate * scale; MultiplyPoint3x4 is the fast path for such affine matrices.
// Perspective and Ortho produce clip matrices with z in -1..1 (camera looks down -z).

#include <cassert>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace platform {

struct Matrix4x4 {
  float m00 = 0, m10 = 0, m20 = 0, m30 = 0;  // column 0
  float m01 = 0, m11 = 0, m21 = 0, m31 = 0;  // column 1
  float m02 = 0, m12 = 0, m22 = 0, m32 = 0;  // column 2
  float m03 = 0, m13 = 0, m23 = 0, m33 = 0;  // column 3

  constexpr Matrix4x4() = default;
  // From four columns.
  constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
      : m00(c0.x), m10(c0.y), m20(c0.z), m30(c0.w),
        m01(c1.x), m11(c1.y), m21(c1.z), m31(c1.w),
        m02(c2.x), m12(c2.y), m22(c2.z), m32(c2.w),
        m03(c3.x), m13(c3.y), m23(c3.z), m33(c3.w) {}

  static const Matrix4x4 identity;
  static const Matrix4x4 zero;

  // Element by flat column-major index 0..15.
  float& operator[](int index);
  float operator[](int index) const;
  float& operator()(int row, int col) { return (*this)[row + col * 4]; }
  float operator()(int row, int col) const { return (*this)[row + col * 4]; }

  Vector4 GetColumn(int index) const;
  Vector4 GetRow(int index) const;
  void SetColumn(int index, Vector4 column);
  void SetRow(int index, Vector4 row);
  Vector3 GetPosition() const { return {m03, m13, m23}; }

  // Translation, rotation and scale: applies scale first, then rotation, then translation.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 v);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 v);
  // Clip matrix of a perspective camera; fov is the vertical field of view in degrees.
  static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // Transform placing an object at `from` with its forward toward `to` and up near `up`
  // (the camera's object-to-world matrix, not a view matrix).
  static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

  float determinant() const;
  // Inverse matrix; the zero matrix when this one is singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  bool isIdentity() const;
  // Rotation part of an affine transform (scale removed from the columns).
  Quaternion rotation() const;
  // Length of each of the first three columns (scale of an unsheared transform).
  Vector3 lossyScale() const;

  // Full transform with the perspective divide.
  Vector3 MultiplyPoint(Vector3 p) const;
  // Affine transform (ignores the bottom row).
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  // Direction transform (no translation).
  Vector3 MultiplyVector(Vector3 v) const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, Vector4 v);
// Element-wise approximate equality of the columns.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

inline constexpr Matrix4x4 Matrix4x4::identity{Vector4(1, 0, 0, 0), Vector4(0, 1, 0, 0),
                                               Vector4(0, 0, 1, 0), Vector4(0, 0, 0, 1)};
inline constexpr Matrix4x4 Matrix4x4::zero{};

}  // namespace platform
