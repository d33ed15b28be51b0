/*
 * Multiplies, converts and inverts transforms, and bounds transformed boxes. Both 3x4 inverses
 * work out three rows and pass them to InverseFromRows, which derives the translation from them.
 * The 4x4 inverse is built from Cofactor in double precision and narrowed to float at the end.
 */
#include "engine/core/math/matrix.h"

namespace Tresk {
namespace {

/// The signed determinant of what is left without one row and one column.
double Cofactor(const Matrix44& a, int row, int column) {
  // Indices step over the removed line: with `row` 1, r = 0, 1, 2 reads rows 0, 2, 3.
  const auto at = [&](int r, int c) { return double{a.m[r < row ? r : r + 1][c < column ? c : c + 1]}; };
  const double minor = at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
                       at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
                       at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
  return (row + column) % 2 == 0 ? minor : -minor;
}

/// Completes an inverse from its rotation and scale rows.
Matrix34 InverseFromRows(const Vector3& x, const Vector3& y, const Vector3& z, const Vector3& origin) {
  // Solving q = R p + t for p gives inv(R) q - inv(R) t, hence the negated dot products in the
  // last column.
  return {
      {{x.x, x.y, x.z, -Dot(x, origin)}, {y.x, y.y, y.z, -Dot(y, origin)}, {z.x, z.y, z.z, -Dot(z, origin)}}};
}

}  // namespace

Matrix34 operator*(const Matrix34& a, const Matrix34& b) {
  Matrix34 product;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      product.m[row][column] =
          a.m[row][0] * b.m[0][column] + a.m[row][1] * b.m[1][column] + a.m[row][2] * b.m[2][column];
    }
    // The implied fourth row of `b` is (0, 0, 0, 1), so only this column picks up the translation
    // of `a`.
    product.m[row][3] += a.m[row][3];
  }
  return product;
}

Matrix44 operator*(const Matrix44& a, const Matrix44& b) {
  Matrix44 product;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      product.m[row][column] = a.m[row][0] * b.m[0][column] + a.m[row][1] * b.m[1][column] +
                               a.m[row][2] * b.m[2][column] + a.m[row][3] * b.m[3][column];
    }
  }
  return product;
}

// The rotation must have unit length, as nothing here divides by it. Each scale factor multiplies
// a whole column, so scaling acts before the rotation.
Matrix34 ToMatrix34(const Transform& transform) {
  const auto [x, y, z, w] = transform.rotation;
  const auto [sx, sy, sz] = transform.scale;
  const Vector3& p = transform.position;
  return {{{(1 - 2 * (y * y + z * z)) * sx, 2 * (x * y - w * z) * sy, 2 * (x * z + w * y) * sz, p.x},
           {2 * (x * y + w * z) * sx, (1 - 2 * (x * x + z * z)) * sy, 2 * (y * z - w * x) * sz, p.y},
           {2 * (x * z - w * y) * sx, 2 * (y * z + w * x) * sy, (1 - 2 * (x * x + y * y)) * sz, p.z}}};
}

Matrix44 ToMatrix44(const Matrix34& a) {
  Matrix44 wide;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) wide.m[row][column] = a.m[row][column];
  }
  return wide;
}

Matrix34 RigidInverse(const Matrix34& a) {
  // Passing columns as rows transposes the axes, which inverts them only while they are
  // perpendicular and of unit length.
  return InverseFromRows(a.Column(0), a.Column(1), a.Column(2), a.Translation());
}

std::optional<Matrix34> Inverse(const Matrix34& a) {
  const Vector3 x = a.Column(0), y = a.Column(1), z = a.Column(2);
  const float determinant = Dot(x, Cross(y, z));
  if (determinant == 0) return std::nullopt;
  // Each cross product is perpendicular to two of the columns, and the division makes its dot
  // product with the third 1.
  return InverseFromRows(Cross(y, z) / determinant, Cross(z, x) / determinant, Cross(x, y) / determinant,
                         a.Translation());
}

std::optional<Matrix44> Inverse(const Matrix44& a) {
  double determinant = 0;
  for (int column = 0; column < 4; ++column) determinant += a.m[0][column] * Cofactor(a, 0, column);
  if (determinant == 0) return std::nullopt;
  Matrix44 inverse;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      // The swapped indices transpose the cofactors, as the inverse requires.
      inverse.m[row][column] = static_cast<float>(Cofactor(a, column, row) / determinant);
    }
  }
  return inverse;
}

Quaternion MatrixToQuaternion(const Matrix34& a) {
  const auto& m = a.m;
  const float trace = m[0][0] + m[1][1] + m[2][2];
  // For a rotation, trace + 1 is 4ww, so `root` is 2w; m[2][1] - m[1][2] is 4wx, and times `f`
  // that leaves x.
  if (trace > 0) {
    const float root = SqrtF(trace + 1);
    const float f = 0.5f / root;
    return {(m[2][1] - m[1][2]) * f, (m[0][2] - m[2][0]) * f, (m[1][0] - m[0][1]) * f, root / 2};
  }
  // Here w may be near 0, so the division uses the largest of x, y and z instead, which the
  // largest diagonal entry marks.
  std::size_t i = m[1][1] > m[0][0] ? 1 : 0;
  if (m[2][2] > m[i][i]) i = 2;
  const std::size_t j = (i + 1) % 3, k = (j + 1) % 3;
  const float root = SqrtF(m[i][i] - m[j][j] - m[k][k] + 1);
  const float f = root != 0 ? 0.5f / root : 0;
  Vector3 v;
  v[i] = root / 2;
  v[j] = (m[j][i] + m[i][j]) * f;
  v[k] = (m[k][i] + m[i][k]) * f;
  return {v.x, v.y, v.z, (m[k][j] - m[j][k]) * f};
}

Aabb TransformBox(const Matrix34& a, const Aabb& box) {
  // Absolute entries add up the farthest corner: a 45 degree turn about z takes half extents of 1
  // to about 1.41 in x and y.
  const auto reach = [&](int row) {
    return Dot(Abs(Vector3{a.m[row][0], a.m[row][1], a.m[row][2]}), box.halfExtents);
  };
  return {TransformPoint(a, box.center), {reach(0), reach(1), reach(2)}};
}

}  // namespace Tresk
