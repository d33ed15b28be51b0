#pragma once

#include <cstdint>
#include <span>

#include "engine/core/math/vector.h"
#include "game/world/ground/ground_grid.h"

/// Transition tiles let a higher layer spill into the cells beside it. Those from 1 to 15 have masks.
inline constexpr uint8_t kNoTile = 0;
/// Marks a cell whose neighbours fit no pattern.
inline constexpr uint8_t kInvalidTile = 16;

/// The size of a tile's mask in a blend map, which holds 4 columns and 8 rows of them.
inline constexpr Tresk::Vector2 kTileSize{0.25f, 0.125f};

/// Neighbours are numbered row by row, from (-1, -1) to (+1, +1).
struct GroundTilePattern {
  /// Bit n: neighbour n matters.
  uint8_t careMask = 0;
  /// Bit n: neighbour n is of a higher layer.
  uint8_t valueMask = 0;
  uint8_t tile = kNoTile;
};

/// In the order in which they are tried.
std::span<const GroundTilePattern> GroundTilePatterns();

struct TileAtlasCell {
  int column = 0;
  int row = 0;
};

/// Where the one or two masks of a tile lie in a blend map.
std::span<const TileAtlasCell> TileVariants(uint8_t tile);

/// Derives `tiled` from `authored`, which has the same size.
void PickTiles(const GroundGrid<GroundCell>& authored, GroundGrid<GroundCell>& tiled, uint32_t seed);
