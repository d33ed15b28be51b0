#pragma once

#include <optional>

#include "engine/core/math/shapes.h"
#include "engine/core/math/transform.h"

/// Matrices are row-major, m[row][column], and transform column vectors. They are the identity as
/// constructed.
namespace Tresk {

struct Matrix33 {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  static const Matrix33 Identity;

  bool operator==(const Matrix33&) const = default;
};

/// An affine transform: the first three columns are the local axes, the fourth is the translation.
struct Matrix34 {
  float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

  static const Matrix34 Identity;

  static constexpr Matrix34 FromAxes(const Vector3& x, const Vector3& y, const Vector3& z,
                                     const Vector3& origin = {}) {
    return {{{x.x, y.x, z.x, origin.x}, {x.y, y.y, z.y, origin.y}, {x.z, y.z, z.z, origin.z}}};
  }
  constexpr Vector3 Column(std::size_t column) const { return {m[0][column], m[1][column], m[2][column]}; }
  constexpr Vector3 Translation() const { return Column(3); }
  constexpr void SetColumn(std::size_t column, const Vector3& v) {
    for (std::size_t row = 0; row < 3; ++row) m[row][column] = v[row];
  }
  bool operator==(const Matrix34&) const = default;
};

struct Matrix44 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static const Matrix44 Identity;

  constexpr Vector4 Row(std::size_t row) const { return {m[row][0], m[row][1], m[row][2], m[row][3]}; }
  bool operator==(const Matrix44&) const = default;
};

inline constexpr Matrix33 Matrix33::Identity{};
inline constexpr Matrix34 Matrix34::Identity{};
inline constexpr Matrix44 Matrix44::Identity{};

/// Rotates and scales, without the translation.
constexpr Vector3 TransformDirection(const Matrix34& a, const Vector3& v) {
  return a.Column(0) * v.x + a.Column(1) * v.y + a.Column(2) * v.z;
}
constexpr Vector3 TransformPoint(const Matrix34& a, const Vector3& p) {
  return TransformDirection(a, p) + a.Translation();
}
constexpr Vector4 operator*(const Matrix44& a, const Vector4& v) {
  return {Dot(a.Row(0), v), Dot(a.Row(1), v), Dot(a.Row(2), v), Dot(a.Row(3), v)};
}

/// The smallest axis-aligned box around the transformed one.
Aabb TransformBox(const Matrix34& a, const Aabb& box);

/// Applies `b`, then `a`.
Matrix34 operator*(const Matrix34& a, const Matrix34& b);
Matrix44 operator*(const Matrix44& a, const Matrix44& b);

Matrix34 ToMatrix34(const Transform& transform);
/// Adds the row (0, 0, 0, 1).
Matrix44 ToMatrix44(const Matrix34& a);

/// The inverse of a matrix that only rotates and translates.
Matrix34 RigidInverse(const Matrix34& a);
/// Null when the determinant is 0.
std::optional<Matrix34> Inverse(const Matrix34& a);
std::optional<Matrix44> Inverse(const Matrix44& a);

/// The rotation of a matrix whose axes have unit length.
Quaternion MatrixToQuaternion(const Matrix34& a);

}  // namespace Tresk
