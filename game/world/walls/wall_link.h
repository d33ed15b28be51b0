#pragma once

#include <cstdint>
#include <span>

#include "engine/core/containers/array.h"
#include "engine/core/memory/pool_ptr.h"
#include "game/world/grid/grid_cell.h"
#include "game/world/walls/wall_format.h"
#include "game/world/walls/wall_piece.h"

class CVoxel;
class WallPoint;

enum class WallOrientation { AlongX, AlongZ, Diagonal, None };

/// Directions count eighths of a turn about the up axis, from +x by way of -z.
inline constexpr int kWallDirectionCount = 8;
inline constexpr int kNoWallDirection = -1;
inline constexpr GridCell kWallSteps[kWallDirectionCount] = {{1, 0},  {1, -1}, {0, -1}, {-1, -1},
                                                             {-1, 0}, {-1, 1}, {0, 1},  {1, 1}};

/// A stretch of wall between two points, which must outlive it. It is in their lists while it exists.
class WallLink {
 public:
  WallLink(Tresk::ContainerAllocator& pool, WallPoint& start, WallPoint& end, WallLinkType linkType);
  ~WallLink();
  WallLink(const WallLink&) = delete;
  WallLink& operator=(const WallLink&) = delete;

  /// Frees the pieces, and works out from the points what the queries below answer.
  void UpdateShape();
  /// Needs the posts of both points chosen.
  void BuildPieces();
  /// Into the static layer; nothing unless the link is buildable.
  void Rasterise(CVoxel& grid) const;

  bool IsDiagonal() const { return orientation_ == WallOrientation::Diagonal; }
  /// Neither straight nor at 45 degrees, or without length.
  bool IsMisaligned() const { return orientation_ == WallOrientation::None; }
  /// From A to B; kNoWallDirection when misaligned.
  int Direction() const { return direction_; }
  int DirectionFrom(const WallPoint& point) const;
  /// In steps of its direction.
  int Length() const { return length_; }
  bool IsBuildable() const;
  /// An open wall in a style that has them.
  bool HasOpenStyle() const;
  /// An open wall in a style in which they need no posts.
  bool HasOpenEnds() const;
  /// Null when the catalogue has none of that id.
  const CWallStyle* FindStyle() const;
  std::span<const Tresk::PoolPtr<WallPiece>> Pieces() const { return pieces_; }

  WallPoint& a;
  WallPoint& b;
  WallLinkType type;
  WallStyleId style = WallStyleId::None;
  uint32_t seed = 0;

 private:
  bool StyleHas(uint32_t flag) const;

  WallOrientation orientation_ = WallOrientation::None;
  int direction_ = kNoWallDirection;
  int length_ = 0;
  Tresk::Array<Tresk::PoolPtr<WallPiece>> pieces_;
};
