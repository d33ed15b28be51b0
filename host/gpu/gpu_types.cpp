/*
 * Does the size arithmetic for textures and draws: bytes in a mip level, valid level counts, and
 * conversion between primitives and the vertices or indices they take.
 */
#include "host/gpu/gpu_types.h"

#include <algorithm>
#include <bit>

namespace Host {
namespace {

constexpr int kLargestTextureSide = 16384;
constexpr size_t kCompressedBlockSide = 4;

/// The first primitive takes `step + shared` elements, each further one `step`.
struct PrimitiveShape {
  size_t step = 0;
  size_t shared = 0;
};

PrimitiveShape ShapeOf(Primitive primitive) {
  // In the order of Primitive. A triangle strip is {1, 2}: 5 elements make 5 - 2 = 3 triangles,
  // and 3 triangles take 3 + 2 = 5 elements.
  constexpr PrimitiveShape kShapes[] = {{1, 0}, {2, 0}, {1, 1}, {3, 0}, {1, 2}, {1, 2}};
  return kShapes[static_cast<size_t>(primitive)];
}

// Rounds up, as a partly covered block is stored whole: 5 pixels take 2 blocks, and a 1x1 Dxt1
// level still takes 8 bytes.
size_t BlocksAcross(size_t pixels) { return (pixels + kCompressedBlockSide - 1) / kCompressedBlockSide; }

}  // namespace

// Halves once per level and stops at 1, so a 16x4 texture is 2x1 at level 3.
int TextureShape::LevelWidth(int level) const { return std::max(width >> level, 1); }

int TextureShape::LevelHeight(int level) const { return std::max(height >> level, 1); }

size_t TextureShape::LevelBytes(int level) const {
  const size_t columns = LevelWidth(level);
  const size_t rows = LevelHeight(level);
  switch (format) {
    case PixelFormat::Rgb565: return columns * rows * 2;
    case PixelFormat::Dxt1: return BlocksAcross(columns) * BlocksAcross(rows) * 8;
    case PixelFormat::Dxt3:
    case PixelFormat::Dxt5: return BlocksAcross(columns) * BlocksAcross(rows) * 16;
    default: return columns * rows * 4;
  }
}

bool TextureShape::IsValid() const {
  const int longestSide = std::max(width, height);
  if (width < 1 || height < 1 || longestSide > kLargestTextureSide || (cube && width != height)) return false;
  // The bit width is the length of the full chain: a longest side of 256 allows 9 levels, from 256
  // down to 1.
  return levels >= 1 && levels <= static_cast<int>(std::bit_width(static_cast<unsigned>(longestSide)));
}

size_t ElementsForPrimitives(Primitive primitive, size_t primitives) {
  const PrimitiveShape shape = ShapeOf(primitive);
  return primitives == 0 ? 0 : primitives * shape.step + shape.shared;
}

size_t PrimitivesInElements(Primitive primitive, size_t elements) {
  const PrimitiveShape shape = ShapeOf(primitive);
  // The test keeps the unsigned subtraction from wrapping; leftover elements are dropped by the
  // division.
  return elements < shape.shared ? 0 : (elements - shape.shared) / shape.step;
}

DrawCost& DrawCost::operator+=(const DrawCost& other) {
  draws += other.draws;
  primitives += other.primitives;
  vertices += other.vertices;
  fragments += other.fragments;
  return *this;
}

}  // namespace Host
