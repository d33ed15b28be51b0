#pragma once

#include <cmath>
#include <cstdint>

namespace Tresk {

inline constexpr double PiDouble = 3.14159265358979323846;
inline constexpr double TwoPiDouble = 2 * PiDouble;
inline constexpr double HalfPiDouble = PiDouble / 2;
inline constexpr double DegToRadDouble = PiDouble / 180;
inline constexpr double RadToDegDouble = 180 / PiDouble;
inline constexpr float Pi = static_cast<float>(PiDouble);
inline constexpr float TwoPi = static_cast<float>(TwoPiDouble);
inline constexpr float HalfPi = static_cast<float>(HalfPiDouble);
inline constexpr float DegToRad = static_cast<float>(DegToRadDouble);
inline constexpr float RadToDeg = static_cast<float>(RadToDegDouble);

// Computed in double precision and rounded, so that results do not depend on the C library's float versions.
inline float SinF(float radians) { return static_cast<float>(std::sin(double{radians})); }
inline float CosF(float radians) { return static_cast<float>(std::cos(double{radians})); }
inline float TanF(float radians) { return static_cast<float>(std::tan(double{radians})); }
inline float AtanF(float x) { return static_cast<float>(std::atan(double{x})); }
inline float Atan2F(float y, float x) { return static_cast<float>(std::atan2(double{y}, double{x})); }
/// The argument is clamped to -1..1, which rounding can push a dot product past.
inline float AcosF(float x) { return static_cast<float>(std::acos(double{x < -1 ? -1 : x > 1 ? 1 : x})); }

// Exact in either precision.
inline float AbsF(float x) { return std::fabs(x); }
inline float SqrtF(float x) { return std::sqrt(x); }
inline float FmodF(float x, float y) { return std::fmod(x, y); }
/// The floor of -0 is +0.
inline float FloorF(float x) { return std::floor(x) + 0.0f; }

constexpr float Square(float x) { return x * x; }
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
/// Exactly `to` once that is within `maxStep`.
constexpr float MoveTowards(float from, float to, float maxStep) {
  return to > from + maxStep ? from + maxStep : to < from - maxStep ? from - maxStep : to;
}
/// Clamps to 0..1; NaN gives 0.
constexpr float Saturate(float x) { return x > 0 ? (x < 1 ? x : 1) : 0; }

/// Rounds towards zero. Unlike a cast it is defined for every value: it saturates, and NaN gives 0.
constexpr std::int32_t TruncateToInt(double x) {
  if (x >= INT32_MAX) return INT32_MAX;
  if (x > INT32_MIN) return static_cast<std::int32_t>(x);
  return x <= INT32_MIN ? INT32_MIN : 0;
}
inline std::int32_t FloorToInt(float x) { return TruncateToInt(FloorF(x)); }

}  // namespace Tresk
