#pragma once

#include <array>
#include <string_view>

namespace Sample::Mechanisms {

inline constexpr int kPlatformArmCount = 4;

/// The walkways of a rotating platform, which its model and its footprint must agree on.
struct PlatformShape {
  std::string_view name;
  /// Occurs in the names of its models.
  std::string_view model;
  /// Before any rotation: east (+x), north, west and south.
  std::array<bool, kPlatformArmCount> arms;
};

inline constexpr PlatformShape kPlatformShapes[] = {
    {"line", "plateforme_line_", {true, false, true, false}},
    {"corner", "plateforme_l_", {true, false, false, true}},
    {"tee", "plateforme_t_", {true, false, true, true}},
    {"cross", "plateforme_cross_", {true, true, true, true}},
};

}  // namespace Sample::Mechanisms
