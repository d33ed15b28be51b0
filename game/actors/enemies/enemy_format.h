#pragma once

#include <cstdint>

/// The blocks of the guards' elements in a level's file: see docs/formats/levels.md.
namespace EnemyFormat {

inline constexpr uint8_t kLookAtTag = 4;
inline constexpr uint8_t kCommonTag = 5;
inline constexpr uint8_t kSpawnTag = 6;
inline constexpr uint8_t kSpawnDataTag = 7;
inline constexpr uint8_t kWaypointTag = 8;
inline constexpr uint8_t kLinksTag = 9;
inline constexpr uint8_t kStopsTag = 10;
inline constexpr uint8_t kStopTag = 11;

inline constexpr int kFirstVersionWithKey = 5;

inline constexpr int kNoId = -1;

}  // namespace EnemyFormat
