#pragma once

#include <cstdint>

/// The constants of a zone's body in a level's file.
namespace ZoneFormat {

inline constexpr uint8_t kBlockTag = 4;
inline constexpr uint8_t kAnchorTag = 5;

// The polygon, which trigger mechanisms hold too.
inline constexpr uint8_t kPolygonTag = 6;
inline constexpr uint8_t kPointCountTag = 7;
inline constexpr uint8_t kPointsTag = 8;
inline constexpr uint8_t kPointTag = 9;

}  // namespace ZoneFormat
