#pragma once

#include <array>

/// The models by which mechanisms recognise what they are: each is a library object's first resource.
namespace MechanismAsset {

inline constexpr std::array kStatues = {622, 665};
inline constexpr int kCollectibleForAll = 635;
/// The other two heroes' follow.
inline constexpr int kCollectibleForAveran = 636;
inline constexpr int kBlueBush = 641;
inline constexpr int kGreenBush = 681;
/// The lift that Vek works, the one device of its kind whose start shows at once.
inline constexpr int kHoist = 642;
/// Clues that are only to be looked at.
inline constexpr std::array kSigns = {646, 647, 648};
inline constexpr std::array kDoors = {639, 643, 650, 671, 677, 682};
inline constexpr std::array kPortals = {640, 644, 651, 672, 673, 675, 678, 679, 684, 686};
/// The prison's and the cage's, which close even on a hero.
inline constexpr std::array kTrapDoors = {674, 680};

template <size_t kCount>
constexpr bool IsOneOf(int asset, const std::array<int, kCount>& assets) {
  for (const int candidate : assets) {
    if (candidate == asset) return true;
  }
  return false;
}

}  // namespace MechanismAsset
