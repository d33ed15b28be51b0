#pragma once

#include <cstdint>
#include <span>

#include "engine/core/containers/array.h"
#include "game/world/grid/grid_cell.h"

/// The side of a ground cell, in world units.
inline constexpr float kGroundCellSize = kCellsPerGroundCell * kCellSize;

/// Layers 0 to 2 are the level's three grounds, of which a higher one overlaps a lower one.
inline constexpr int kGroundLayerCount = 4;
inline constexpr uint8_t kChasmLayer = 3;

enum class GroundKind : uint8_t {
  Ground,
  Hole,   ///< Has no surface.
  Chasm,  ///< Sunk, and drawn with the chasm layer.
};

struct GroundCell {
  /// In the tiled grid, the layer that is drawn over `baseLayer` through the tile.
  uint8_t layer = 0;
  uint8_t baseLayer = 0;
  GroundKind kind = GroundKind::Ground;
  /// Both are set only in the tiled grid.
  uint8_t tile = 0;
  uint8_t variant = 0;

  bool operator==(const GroundCell&) const = default;
};

/// A rectangle of ground cells.
struct GroundRect {
  int column = 0;
  int row = 0;
  int columns = 0;
  int rows = 0;

  bool operator==(const GroundRect&) const = default;
};

/// Items in rows. Columns run along x and rows along z.
template <class T>
class GroundGrid {
 public:
  explicit GroundGrid(Tresk::ContainerAllocator& pool) : items_(pool) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int column, int row) const {
    return column >= 0 && column < width_ && row >= 0 && row < height_;
  }
  T& At(int column, int row) { return items_[static_cast<size_t>(column + row * width_)]; }
  const T& At(int column, int row) const { return items_[static_cast<size_t>(column + row * width_)]; }
  std::span<T> Items() { return items_; }
  std::span<const T> Items() const { return items_; }

  /// Items keep their column and row; new ones are `fill`.
  void Resize(int width, int height, const T& fill = {}) {
    if (width != width_ || height != height_) Remake(width, height, 0, 0, fill);
  }
  /// Items that leave the grid are lost; those that enter it are `fill`.
  void Shift(int dx, int dz, const T& fill = {}) { Remake(width_, height_, dx, dz, fill); }

 private:
  void Remake(int width, int height, int dx, int dz, const T& fill) {
    Tresk::Array<T> items(items_.Allocator());
    items.Reserve(static_cast<size_t>(width * height));
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < width; ++column) {
        items.PushBack(Contains(column - dx, row - dz) ? At(column - dx, row - dz) : fill);
      }
    }
    items_.Swap(items);
    width_ = width;
    height_ = height;
  }

  int width_ = 0;
  int height_ = 0;
  Tresk::Array<T> items_;
};
