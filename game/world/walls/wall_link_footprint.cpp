// What a link stamps into the level grid.

#include <algorithm>

#include "game/world/grid/voxel.h"
#include "game/world/walls/wall_link.h"
#include "game/world/walls/wall_point.h"
#include "game/world/walls/wall_style_table.h"

namespace {

using namespace CellFlag;

constexpr VoxelCellFlags kOpening = WallOpening | NoHeroAction;
/// How far from the ends of a link its opening begins, in cells.
constexpr int kDoorMargin = 7;
constexpr int kPortalMargin = 6;
constexpr int kBreakMargin = 4;

/// Stamps around one cell of a link's centre line.
struct LinkCell {
  void Stamp() const;

  void StampFullWall() const;
  void StampOpenWall() const;
  void StampStraightFrame(int margin) const;
  void StampDiagonalFrame(int margin) const;
  void BlockBehindDiagonalJamb() const;
  void StampStraightBreak() const;
  void StampDiagonalBreak() const;

  // In a link of length 18, cell 15 is 3 from an end. Both ends give 0.
  int FromEnd() const { return std::min(index, link.Length() - index); }
  bool IsMiddle() const { return index == link.Length() / 2; }
  /// Counted from the end of a diagonal link that has the greater z.
  int FromNearEnd() const { return kWallSteps[link.Direction()].z < 0 ? index : link.Length() - index; }
  VoxelCellFlags Solid() const { return WalkBlocked | sight | face; }

  void Square(int radius, VoxelCellFlags bits) const { Rect({-radius, -radius}, {radius, radius}, bits); }
  void Diamond(int radius, VoxelCellFlags bits) const { grid.StampDiamond(cell, radius, bits); }
  void Rect(GridCell lower, GridCell upper, VoxelCellFlags bits) const {
    grid.StampRect(cell + lower, cell + upper, bits, GridLayer::Static);
  }

  CVoxel& grid;
  const WallLink& link;
  VoxelCellFlags sight = 0;
  VoxelCellFlags face = 0;
  GridCell cell;
  /// Counted from point A.
  int index = 0;
};

// A wall's shape depends on its style: an OpenWall link whose style has no open walls is stamped
// as a full wall. Frames and breaks share the solid end cells, and their own shapes start one cell
// further in.
void LinkCell::Stamp() const {
  if (link.type == WallLinkType::Wall || link.type == WallLinkType::OpenWall) {
    return link.HasOpenStyle() ? StampOpenWall() : StampFullWall();
  }
  if (FromEnd() == 0) return Square(1, Solid());
  if (link.type == WallLinkType::Break)
    return link.IsDiagonal() ? StampDiagonalBreak() : StampStraightBreak();
  const int margin = link.type == WallLinkType::Door ? kDoorMargin : kPortalMargin;
  // Diagonal frames use a margin one smaller: 6 for a door and 5 for a portal.
  link.IsDiagonal() ? StampDiagonalFrame(margin - 1) : StampStraightFrame(margin);
}

// The end cells, which lie on the points, are not marked as wall faces.
void LinkCell::StampFullWall() const { Square(1, FromEnd() == 0 ? WalkBlocked | sight : Solid()); }

void LinkCell::StampOpenWall() const {
  Square(1, FromEnd() == 0 ? WalkBlocked : WalkBlocked | face);
  // Sight is blocked only at the ends and the cells next to them, and not even there in a style
  // whose open walls need no posts.
  if (FromEnd() <= 1 && !link.HasOpenEnds()) Square(1, sight);
}

// For a door of length 18, cells 1 to 6 and 12 to 17 are solid and 7 to 11 are the opening, with
// the front stop added at 9.
void LinkCell::StampStraightFrame(int margin) const {
  if (FromEnd() < margin) return Square(1, Solid());
  Square(2, IsMiddle() ? kOpening | FrontStop : kOpening);
}

// For a door the margin is 6: cells up to 6 and from 12 on get the solid diamond, 6 to 12 the
// opening, so 6 and 12 get both. The front stops cover 5 to 11 counted from the end with the
// greater z, the opening's span shifted one cell towards that end.
void LinkCell::StampDiagonalFrame(int margin) const {
  if (FromEnd() <= margin) Diamond(2, Solid());
  if (FromEnd() >= margin) Diamond(3, kOpening);
  if (FromNearEnd() >= margin - 1 && FromNearEnd() < link.Length() - margin)
    Rect({-2, -3}, {2, 1}, FrontStop);
  if (FromNearEnd() == 4) BlockBehindDiagonalJamb();
}

/// The opening's front stops leave the strip behind the nearer jamb open.
void LinkCell::BlockBehindDiagonalJamb() const {
  const GridCell step = kWallSteps[link.Direction()];
  // True for directions 3 and 7. Directions 1 and 5 get only the nearer rectangle and 7 only the
  // deeper one; 3 gets the deeper one and, for a door, the nearer one as well.
  const bool deeper = step.x == step.z;
  if (deeper) Rect({-1, -4}, {1, -2}, WalkBlocked);
  if (!deeper || (link.type == WallLinkType::Door && step.z < 0)) Rect({-1, -3}, {1, -1}, WalkBlocked);
}

// At length 12, cells 1 to 3 and 9 to 11 are solid and 4 to 8 can be crossed under restriction.
// The square of radius 2 around the middle, 6, spans the same 4 to 8 along the link.
void LinkCell::StampStraightBreak() const {
  if (FromEnd() < kBreakMargin) return Square(1, Solid());
  Square(1, RestrictedCrossing | sight | face);
  if (IsMiddle()) Square(2, NoHeroAction | FrontStop);
}

void LinkCell::StampDiagonalBreak() const {
  // Cells 1 to 4 and 8 to 11 are solid, with the diamond shrunk to radius 1 at 4 and 8, next to
  // the crossing at 5 to 7.
  if (FromEnd() <= kBreakMargin) return Diamond(FromEnd() == kBreakMargin ? 1 : 2, Solid());
  Diamond(2, RestrictedCrossing | sight | face);
  if (!IsMiddle()) return;
  Rect({-3, -4}, {3, 2}, FrontStop);
  Diamond(3, NoHeroAction);
}

}  // namespace

// Stamps both end cells too, so a link of length 12 visits 13 cells. When the style is unknown,
// sight and face stay 0, and a full wall then blocks walking only.
void WallLink::Rasterise(CVoxel& grid) const {
  if (!IsBuildable()) return;
  LinkCell at{.grid = grid, .link = *this, .cell = a.cell};
  if (StyleHas(WallStyleFlag::BlocksSight)) at.sight = SightBlocked;
  if (StyleHas(WallStyleFlag::MarksFaces)) at.face = WallFace;
  for (; at.index <= length_; ++at.index) {
    at.Stamp();
    at.cell = at.cell + kWallSteps[direction_];
  }
}
