#pragma once

#include <cstdint>

/// The constants of the ground's body in a level's file.
namespace GroundFormat {

inline constexpr uint8_t kBlockTag = 4;
inline constexpr uint8_t kSizeTag = 5;
inline constexpr uint8_t kSeedTag = 6;
inline constexpr uint8_t kLayersTag = 7;
inline constexpr uint8_t kHolesTag = 8;

inline constexpr uint8_t kLayerMask = 0x3;

}  // namespace GroundFormat
