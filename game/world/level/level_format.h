#pragma once

#include <cstdint>

/// The kinds of things in a level. Level files store these numbers.
enum class SectionElementType : uint8_t {
  Ground,
  Wall,
  PlayerPosition,
  Prop,
  Chasm,
  Mechanism,
  ZoneDanger,
  ZoneFog,
  EnemySpawn,
  EnemyWaypoint,
  EnemyLookAt,
  ZoneCamera,
  LightSource,
};

/// The constants of a level's file: see docs/formats/levels.md.
namespace LevelFormat {

/// Takes the world and the level, both counted from 1.
inline constexpr char kPathFormat[] = "Assets/Datas/Levels/World%d/Level%d.dat";

/// In ground cells.
inline constexpr int kMaxGridSide = 200;
inline constexpr int kMaxElementId = 0xFFFF;
inline constexpr int kFirstVersionWithPresets = 2;

inline constexpr uint8_t kSectionTag = 4;
inline constexpr uint8_t kSizeTag = 5;
inline constexpr uint8_t kElementCountTag = 6;
inline constexpr uint8_t kElementsTag = 7;
inline constexpr uint8_t kElementTag = 8;
inline constexpr uint8_t kTypeTag = 9;
inline constexpr uint8_t kIdTag = 10;
inline constexpr uint8_t kBodyTag = 11;
inline constexpr uint8_t kLightingTag = 12;

namespace Presets {
inline constexpr uint8_t kBlockTag = 4;
inline constexpr uint8_t kCountTag = 5;
inline constexpr uint8_t kColourCountTag = 6;
inline constexpr uint8_t kListTag = 7;
inline constexpr uint8_t kPresetTag = 8;
inline constexpr uint8_t kAmbientTag = 9;
inline constexpr uint8_t kColoursTag = 10;
inline constexpr uint8_t kColourTag = 11;
}  // namespace Presets

namespace Prop {
inline constexpr uint8_t kOptionsTag = 4;
inline constexpr uint8_t kDataTag = 5;
inline constexpr uint8_t kPlacementTag = 6;
/// The option that says that the placement follows.
inline constexpr uint32_t kHasPlacement = 0x1;
}  // namespace Prop

namespace PlayerPosition {
inline constexpr uint8_t kBlockTag = 4;
inline constexpr uint8_t kHeroTag = 5;
inline constexpr uint8_t kPlacementTag = 6;
}  // namespace PlayerPosition

namespace LightSource {
inline constexpr uint8_t kBlockTag = 4;
}

}  // namespace LevelFormat
