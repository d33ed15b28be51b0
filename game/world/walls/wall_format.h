#pragma once

#include <cstdint>

/// What joins two wall points. Level files store these numbers.
enum class WallLinkType : uint8_t {
  Wall,
  OpenWall,  ///< Low enough to see over, in the styles that have such walls.
  Door,
  Portal,
  Break,  ///< A breach that only Oru passes.
};

/// The ids of the wall styles. Level files store these numbers.
enum class WallStyleId : uint8_t {
  None,
  Cave,
  Cite,
  Dungeon,
  Forest,
  Temple,
  Ysmer,
  TempleRenaissance,
  TempleShaolin,
  DungeonMaudit,
  DungeonMuraille,
  DungeonPassage,
  DungeonSouterrain,
};

/// The constants of the wall's body in a level's file.
namespace WallFormat {

inline constexpr uint8_t kBlockTag = 4;
inline constexpr uint8_t kPointCountTag = 5;
inline constexpr uint8_t kPointsTag = 6;
inline constexpr uint8_t kPointTag = 7;
inline constexpr uint8_t kLinkCountTag = 8;
inline constexpr uint8_t kLinksTag = 9;
inline constexpr uint8_t kLinkTag = 10;

/// The only lengths at which these links are built, in cells of the level grid.
inline constexpr int kFrameLength = 18;
inline constexpr int kBreakLength = 12;

}  // namespace WallFormat
