/*
 * Works out which part of a layer's texture a ground cell shows, and deals each block of cells a
 * random variant of every layer. PickBlockVariants fills the block grid from a seed, and
 * WindowOfCell turns a block's variant and the cell's place in the block into texture coordinates.
 */
#include "game/world/ground/ground_textures.h"

#include <algorithm>
#include <vector>

#include "engine/core/math/game_random.h"

namespace {

/// Enough to differ from three neighbours.
constexpr int kVariantsToAvoidRepeats = 4;

// Only these three are looked at because the row-by-row fill has set them already; the blocks to
// the right and below still await their pick.
void ExcludeNeighbours(std::vector<uint16_t>& candidates, const GroundGrid<BlockVariants>& blocks, int column,
                       int row, size_t layer) {
  const auto exclude = [&](int c, int r) {
    if (blocks.Contains(c, r)) std::erase(candidates, blocks.At(c, r)[layer]);
  };
  exclude(column - 1, row);
  exclude(column, row - 1);
  exclude(column - 1, row - 1);
}

}  // namespace

TextureWindow GroundLayerTexture::WindowOfCell(int column, int row, int variant) const {
  const auto pair = [](int u, int v) { return Tresk::Vector2{static_cast<float>(u), static_cast<float>(v)}; };
  // With 2 by 2 variants, variant 3 starts at (0.5, 0.5) and a cell is 0.0625 wide, so the cell at
  // column 9, row 0 starts at (0.5625, 0.5).
  variant %= VariantCount();
  const Tresk::Vector2 variantSize{1 / static_cast<float>(columns), 1 / static_cast<float>(rows)};
  const Tresk::Vector2 cellSize = variantSize / kGroundBlockSide;
  return {pair(variant % columns, variant / columns) * variantSize +
              pair(column % kGroundBlockSide, row % kGroundBlockSide) * cellSize,
          cellSize};
}

void PickBlockVariants(GroundGrid<BlockVariants>& blocks, const GroundTextures& textures, uint32_t seed) {
  Tresk::GameRandom random{seed, 0};
  std::vector<uint16_t> candidates;
  for (size_t layer = 0; layer < textures.layers.size(); ++layer) {
    const int count = textures.layers[layer].VariantCount();
    for (int row = 0; row < blocks.Height(); ++row) {
      for (int column = 0; column < blocks.Width(); ++column) {
        candidates.clear();
        for (int variant = 0; variant < count; ++variant)
          candidates.push_back(static_cast<uint16_t>(variant));
        // At most three candidates go, so four leave at least one to pick; with fewer, the list
        // could run empty.
        if (count >= kVariantsToAvoidRepeats) ExcludeNeighbours(candidates, blocks, column, row, layer);
        const int pick = RandomIndex(random, static_cast<int>(candidates.size()));
        blocks.At(column, row)[layer] = candidates[static_cast<size_t>(pick)];
      }
    }
  }
}
