#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math/vector.h"
#include "game/world/ground/ground_grid.h"

namespace Tresk {
class TTexture;
}

/// A layer's texture is a grid of variants, each of which covers a block of ground cells.
inline constexpr int kGroundVariantTexels = 512;
inline constexpr int kGroundBlockSide = 8;

/// A rectangle of a texture.
struct TextureWindow {
  Tresk::Vector2 origin;
  Tresk::Vector2 size;
};

struct GroundLayerTexture {
  int VariantCount() const { return columns * rows; }
  /// The part that a ground cell shows when its block has that variant.
  TextureWindow WindowOfCell(int column, int row, int variant) const;

  int columns = 1;
  int rows = 1;
  Tresk::TTexture* texture = nullptr;
};

struct GroundTextures {
  std::array<GroundLayerTexture, kGroundLayerCount> layers;
  /// The transition masks of layers 1 and 2.
  std::array<Tresk::TTexture*, 2> blendMaps = {};
};

/// A block's variant of each layer.
using BlockVariants = std::array<uint16_t, kGroundLayerCount>;

/// With four variants or more, a block differs from those to its left, above it and above to its left.
void PickBlockVariants(GroundGrid<BlockVariants>& blocks, const GroundTextures& textures, uint32_t seed);
