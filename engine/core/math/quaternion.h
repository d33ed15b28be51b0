#pragma once

#include "engine/core/math/vector.h"

namespace Tresk {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static const Quaternion Identity;

  /// `axis` has unit length; seen from its tip, a positive angle turns counter-clockwise.
  static Quaternion FromAxisAngle(const Vector3& axis, float radians) {
    const Vector3 v = axis * SinF(radians * 0.5f);
    return {v.x, v.y, v.z, CosF(radians * 0.5f)};
  }

  constexpr Vector3 Xyz() const { return {x, y, z}; }
  bool operator==(const Quaternion&) const = default;
};

inline constexpr Quaternion Quaternion::Identity{0, 0, 0, 1};

/// The Hamilton product: turns by `b`, then by `a`.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  const Vector3 v = b.Xyz() * a.w + a.Xyz() * b.w + Cross(a.Xyz(), b.Xyz());
  return {v.x, v.y, v.z, a.w * b.w - Dot(a.Xyz(), b.Xyz())};
}
constexpr Quaternion operator*(const Quaternion& q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
constexpr Quaternion operator+(const Quaternion& a, const Quaternion& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr float Dot(const Quaternion& a, const Quaternion& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
constexpr Quaternion Conjugate(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }

/// A zero quaternion stays zero.
inline Quaternion Normalized(const Quaternion& q) {
  const float squared = Dot(q, q);
  return squared != 0 ? q * (1 / SqrtF(squared)) : q;
}

constexpr Vector3 Rotate(const Quaternion& q, const Vector3& p) {
  const Vector3 swing = Cross(q.Xyz(), p);
  return p + swing * (2 * q.w) + Cross(q.Xyz(), swing) * 2;
}

/// Normalised linear interpolation along the shorter arc.
inline Quaternion Nlerp(const Quaternion& from, const Quaternion& to, float t) {
  return Normalized(from * (1 - t) + to * (Dot(from, to) < 0 ? -t : t));
}

/// Interpolation at a steady angular speed along the shorter arc; the result is not renormalised.
Quaternion QuaternionSlerp(const Quaternion& from, const Quaternion& to, float t);

}  // namespace Tresk
