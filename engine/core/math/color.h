#pragma once

#include "engine/core/math/vector.h"

namespace Tresk {

/// Components run from 0 to 1, but arithmetic does not clamp them.
struct Color {
  float r = 0, g = 0, b = 0, a = 0;

  static const Color White, Black, Transparent;

  bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Transparent{0, 0, 0, 0};

constexpr Color operator+(const Color& a, const Color& b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
constexpr Color operator-(const Color& a, const Color& b) {
  return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
constexpr Color operator*(const Color& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
constexpr Color operator*(float s, const Color& a) { return a * s; }
/// Component by component.
constexpr Color operator*(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
constexpr Color Lerp(const Color& from, const Color& to, float t) { return from + (to - from) * t; }

constexpr Vector4 ToVector4(const Color& c) { return {c.r, c.g, c.b, c.a}; }
constexpr Color ToColor(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }

/// Clamped, times 255, truncated.
constexpr std::uint32_t ToColorByte(float component) {
  return static_cast<std::uint32_t>(Saturate(component) * 255);
}
/// As 0xAARRGGBB.
constexpr std::uint32_t PackArgb(const Color& c) {
  return ToColorByte(c.a) << 24 | ToColorByte(c.r) << 16 | ToColorByte(c.g) << 8 | ToColorByte(c.b);
}
/// As the bytes red, green, blue, alpha in memory.
constexpr std::uint32_t PackRgba(const Color& c) { return PackArgb({c.b, c.g, c.r, c.a}); }
constexpr Color UnpackArgb(std::uint32_t argb) {
  const auto component = [argb](int shift) { return static_cast<float>(argb >> shift & 0xFF) / 255; };
  return {component(16), component(8), component(0), component(24)};
}

}  // namespace Tresk
