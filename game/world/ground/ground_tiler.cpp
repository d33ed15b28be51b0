/*
 * Chooses a transition tile for every ground cell, according to which of its eight neighbours lie
 * on a higher layer. The neighbours become a bit mask, the mask is compared with a table of
 * patterns until one fits, and the tile found then gets a random one of its masks in the atlas.
 * The patterns must number their bits in the same order as FindHigherNeighbours does.
 */
#include "game/world/ground/ground_tiler.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/core/math/game_random.h"

namespace {

/// Three rows of three around the cell, which is '.': 'X' is a higher neighbour, ' ' one that is not, and '?'
/// either.
constexpr GroundTilePattern ParseTilePattern(std::string_view text, uint8_t tile) {
  GroundTilePattern pattern{.tile = tile};
  uint8_t bit = 1;
  for (const char neighbour : text) {
    // The cell itself takes no bit, which leaves eight for a uint8_t. The text "    .   X" gives
    // careMask 0xFF and valueMask 0x80.
    if (neighbour == '.') continue;
    if (neighbour != '?') pattern.careMask |= bit;
    if (neighbour == 'X') pattern.valueMask |= bit;
    bit = static_cast<uint8_t>(bit * 2);
  }
  return pattern;
}

constexpr GroundTilePattern kPatterns[] = {
    ParseTilePattern("    .    ", 0),  ParseTilePattern("X?XX.XX?X", 1),  ParseTilePattern("XXX?.?XXX", 1),
    ParseTilePattern("?XXX.XXX?", 1),  ParseTilePattern("XX?X.X?XX", 1),  ParseTilePattern("    .   X", 2),
    ParseTilePattern("    . ?X?", 3),  ParseTilePattern("    . X  ", 4),  ParseTilePattern("  ? .X  ?", 5),
    ParseTilePattern("?  X. ?  ", 6),  ParseTilePattern("  X .    ", 7),  ParseTilePattern("?X? .    ", 8),
    ParseTilePattern("X   .    ", 9),  ParseTilePattern("  ? .X?X?", 10), ParseTilePattern("?  X. ?X?", 11),
    ParseTilePattern("?X? .X  ?", 12), ParseTilePattern("?X?X. ?  ", 13), ParseTilePattern("X   .   X", 14),
    ParseTilePattern("  X . X  ", 15),
};

struct AtlasEntry {
  size_t count = 1;
  TileAtlasCell cells[2];
};

// Indexed by tile, with an entry for kInvalidTile too, so that a cell without a match can still be
// given a variant.
constexpr AtlasEntry kTileAtlas[kInvalidTile + 1] = {
    {1, {{1, 1}}},         {1, {{1, 1}}},         {2, {{0, 0}, {0, 4}}}, {2, {{1, 0}, {2, 0}}},
    {2, {{3, 0}, {3, 4}}}, {2, {{0, 1}, {0, 2}}}, {2, {{3, 1}, {3, 2}}}, {2, {{0, 3}, {0, 5}}},
    {2, {{1, 5}, {2, 5}}}, {2, {{3, 3}, {3, 5}}}, {1, {{1, 4}}},         {1, {{2, 4}}},
    {1, {{2, 2}}},         {1, {{1, 2}}},         {1, {{1, 3}}},         {1, {{2, 3}}},
    {1, {{0, 0}}},
};

struct HigherNeighbours {
  uint8_t mask = 0;
  /// The cell's own when there are none.
  uint8_t layer = 0;
};

/// None when they are of two layers.
std::optional<HigherNeighbours> FindHigherNeighbours(const GroundGrid<GroundCell>& cells, int column,
                                                     int row) {
  const uint8_t own = cells.At(column, row).layer;
  HigherNeighbours higher{.layer = own};
  int neighbour = 0;
  for (int r = row - 1; r <= row + 1; ++r) {
    for (int c = column - 1; c <= column + 1; ++c) {
      if (c == column && r == row) continue;
      // Beyond the grid's edge the cell's own layer is assumed, so the edge itself calls for no
      // transition.
      const uint8_t layer = cells.Contains(c, r) ? cells.At(c, r).layer : own;
      if (layer > own) {
        // A tile blends a single higher layer into the cell, so neighbours of layers 1 and 2
        // around a cell of layer 0 have no answer.
        if (higher.mask != 0 && higher.layer != layer) return std::nullopt;
        higher = {static_cast<uint8_t>(higher.mask | 1 << neighbour), layer};
      }
      ++neighbour;
    }
  }
  return higher;
}

GroundCell MatchTile(const GroundGrid<GroundCell>& cells, int column, int row) {
  const GroundCell& cell = cells.At(column, row);
  if (const auto higher = FindHigherNeighbours(cells, column, row)) {
    // The first match wins. Without higher neighbours the mask is 0, which fits the first pattern
    // and gives tile 0 with the cell's own layer as both layers.
    for (const GroundTilePattern& pattern : kPatterns) {
      if ((higher->mask & pattern.careMask) != pattern.valueMask) continue;
      return {.layer = higher->layer, .baseLayer = cell.layer, .kind = cell.kind, .tile = pattern.tile};
    }
  }
  return {.kind = cell.kind, .tile = kInvalidTile};
}

uint8_t PickTileVariant(uint8_t tile, Tresk::GameRandom& random) {
  return static_cast<uint8_t>(RandomIndex(random, static_cast<int>(kTileAtlas[tile].count)));
}

}  // namespace

std::span<const GroundTilePattern> GroundTilePatterns() { return kPatterns; }

// `tile` must be at most kInvalidTile, the table's last index.
std::span<const TileAtlasCell> TileVariants(uint8_t tile) {
  return {kTileAtlas[tile].cells, kTileAtlas[tile].count};
}

// The two grids must be distinct: a tiled cell may carry its neighbour's layer, which would
// mislead the match of the cells after it.
void PickTiles(const GroundGrid<GroundCell>& authored, GroundGrid<GroundCell>& tiled, uint32_t seed) {
  Tresk::GameRandom random{seed, 0};
  for (int row = 0; row < tiled.Height(); ++row) {
    for (int column = 0; column < tiled.Width(); ++column) {
      GroundCell& cell = tiled.At(column, row);
      cell = MatchTile(authored, column, row);
      cell.variant = PickTileVariant(cell.tile, random);
    }
  }
}
