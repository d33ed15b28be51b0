#pragma once

/// The indices that name the heroes everywhere.
namespace Hero {

inline constexpr int kNone = -1;
inline constexpr int kAveran = 0;
inline constexpr int kOru = 1;
inline constexpr int kVek = 2;
inline constexpr int kCount = 3;

constexpr bool IsValid(int index) { return index >= 0 && index < kCount; }

/// Whether Averan is disguised in that level. Both numbers count from 0.
constexpr bool IsCostumeLevel(int world, int level) { return world == 1 && (level == 6 || level == 7); }

}  // namespace Hero
