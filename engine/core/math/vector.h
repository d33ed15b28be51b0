/*
 * Provides float vectors of two, three and four components with their arithmetic. Each type spells
 * out its own basic operators and Dot; the templates limited to AnyVector build compound
 * assignment, interpolation, lengths and distances from those, so a change to a basic operator
 * reaches them too. Cross, the component-wise extremes and the other helpers at the end exist for
 * Vector3 alone.
 */
#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/math/scalar.h"

namespace Tresk {

struct Vector2 {
  float x = 0, y = 0;

  // Compares as floats do: 0 equals -0, and a vector with a NaN component differs even from
  // itself.
  bool operator==(const Vector2&) const = default;
};

/// Three floats in memory; files store a fourth, unused word after them.
struct Vector3 {
  float x = 0, y = 0, z = 0;

  // Only declared here, because the type is still incomplete inside its own braces; the
  // definitions follow below the structs.
  static const Vector3 Zero, One, UnitX, UnitY, UnitZ;

  // There is no range check: 0 is x, 1 is y and every other index is z. Selecting by name instead
  // of by pointer arithmetic keeps this usable in constant expressions.
  constexpr float& operator[](std::size_t axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr float operator[](std::size_t axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  bool operator==(const Vector3&) const = default;
};

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;

  static const Vector4 Zero, One;

  constexpr Vector3 Xyz() const { return {x, y, z}; }
  bool operator==(const Vector4&) const = default;
};

// `inline` lets every source file that includes this header share one definition.
inline constexpr Vector3 Vector3::Zero{0, 0, 0};
inline constexpr Vector3 Vector3::One{1, 1, 1};
inline constexpr Vector3 Vector3::UnitX{1, 0, 0};
inline constexpr Vector3 Vector3::UnitY{0, 1, 0};
inline constexpr Vector3 Vector3::UnitZ{0, 0, 1};
inline constexpr Vector4 Vector4::Zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::One{1, 1, 1, 1};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator*(const Vector2& a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, const Vector2& a) { return a * s; }
/// Component by component.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
constexpr Vector2 operator/(const Vector2& a, float s) { return {a.x / s, a.y / s}; }
constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator*(const Vector3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator*(float s, const Vector3& a) { return a * s; }
/// Component by component.
constexpr Vector3 operator*(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
// A divisor of 0 is not caught and gives infinite or NaN components at run time, so callers test
// first, as the matrix inverse does with its determinant.
constexpr Vector3 operator/(const Vector3& a, float s) { return {a.x / s, a.y / s, a.z / s}; }
constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator*(const Vector4& a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator*(float s, const Vector4& a) { return a * s; }
/// Component by component.
constexpr Vector4 operator*(const Vector4& a, const Vector4& b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}
constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator/(const Vector4& a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
constexpr float Dot(const Vector4& a, const Vector4& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// Names exactly the three types, so the templates below do not compete for floats or quaternions,
// which have overloads of their own.
template <class T>
concept AnyVector = std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4>;

template <AnyVector V>
constexpr V& operator+=(V& a, const V& b) {
  // The sum is complete before the assignment, so `a` and `b` may be the same vector.
  return a = a + b;
}
template <AnyVector V>
constexpr V& operator-=(V& a, const V& b) {
  return a = a - b;
}
template <AnyVector V>
constexpr V& operator*=(V& a, float s) {
  return a = a * s;
}
template <AnyVector V>
constexpr V Lerp(const V& from, const V& to, float t) {
  // `t` is not clamped: between 2 and 6, 0.25 gives 3 and 1.5 gives 8. At 1 the result can miss
  // `to` by a rounding error.
  return from + (to - from) * t;
}
template <AnyVector V>
constexpr float LengthSquared(const V& v) {
  // Needs no square root, so it suits comparisons against a squared limit: (3, 4, 0) gives 25, to
  // be held against 5 * 5.
  return Dot(v, v);
}
template <AnyVector V>
float Length(const V& v) {
  return SqrtF(Dot(v, v));
}
template <AnyVector V>
constexpr float DistanceSquared(const V& a, const V& b) {
  return LengthSquared(a - b);
}
template <AnyVector V>
float Distance(const V& a, const V& b) {
  return Length(a - b);
}

/// A zero vector stays zero.
template <AnyVector V>
V Normalized(const V& v) {
  // Components of about 1e-23 or less square to 0 in a float, so such tiny vectors also come back
  // unchanged.
  const float squared = Dot(v, v);
  return squared != 0 ? v * (1 / SqrtF(squared)) : v;
}

// Perpendicular to both inputs, and 0 when they are parallel. Order matters: UnitX with UnitY
// gives UnitZ, and swapping them gives its negative.
constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// A component of 0 becomes an infinity with the sign of that zero.
constexpr Vector3 Reciprocal(const Vector3& v) { return {1 / v.x, 1 / v.y, 1 / v.z}; }
constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
  // A comparison with NaN is false and keeps the component of `a`, so a NaN in `b` is dropped
  // while one in `a` stays. Max does the same.
  return {b.x < a.x ? b.x : a.x, b.y < a.y ? b.y : a.y, b.z < a.z ? b.z : a.z};
}
constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
  return {b.x > a.x ? b.x : a.x, b.y > a.y ? b.y : a.y, b.z > a.z ? b.z : a.z};
}
inline Vector3 Abs(const Vector3& v) { return {AbsF(v.x), AbsF(v.y), AbsF(v.z)}; }
constexpr float MaxComponent(const Vector3& v) {
  // Compares signed values, not magnitudes: (-5, 1, 2) gives 2.
  return v.x > v.y ? (v.x > v.z ? v.x : v.z) : (v.y > v.z ? v.y : v.z);
}
/// The vector's shadow on the ground plane.
constexpr Vector3 Flattened(const Vector3& v) { return {v.x, 0, v.z}; }

}  // namespace Tresk
