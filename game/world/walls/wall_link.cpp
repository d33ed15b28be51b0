/*
 * Keeps a link registered with its two points and turns their cells into an orientation, a
 * direction and a length. UpdateShape must run again whenever a point moves, because the queries,
 * the footprint and the piece layout all read its stored results. A misaligned link stays in the
 * graph, but IsBuildable keeps it from being stamped or given pieces.
 */
#include "game/world/walls/wall_link.h"

#include <algorithm>
#include <cstdlib>

#include "game/framework/game.h"
#include "game/world/walls/wall_point.h"
#include "game/world/walls/wall_style_table.h"

namespace {

constexpr uint32_t kPieceListStep = 5;

int Sign(int value) { return (value > 0) - (value < 0); }

// The link must be in the list. The order of the remaining links is not kept.
void Unlist(WallPoint& point, const WallLink* link) {
  point.links.SwapRemove(static_cast<size_t>(point.links.IndexOf(link)));
}

}  // namespace

WallLink::WallLink(Tresk::ContainerAllocator& pool, WallPoint& start, WallPoint& end, WallLinkType linkType)
    : a(start), b(end), type(linkType), pieces_(pool, kPieceListStep) {
  a.links.PushBack(this);
  b.links.PushBack(this);
}

WallLink::~WallLink() {
  Unlist(a, this);
  Unlist(b, this);
}

// Example: from (0,0) to (6,-6) the link is diagonal, its step (1,-1) is direction 1 and its
// length 6.
void WallLink::UpdateShape() {
  pieces_.Clear();
  const auto [dx, dz] = b.cell - a.cell;
  // Also true for a link without length: (0,0) is both diagonal and on an axis, so the test below
  // rejects it. (3,1) is neither and is rejected too, while (18,0) is only on an axis and passes.
  const bool diagonal = std::abs(dx) == std::abs(dz);
  // Exactly one of these holds for a link that has a length and one of the eight directions.
  if (diagonal == (dx == 0 || dz == 0)) {
    orientation_ = WallOrientation::None;
    direction_ = kNoWallDirection;
    length_ = 0;
    return;
  }
  orientation_ = diagonal  ? WallOrientation::Diagonal
                 : dz == 0 ? WallOrientation::AlongX
                           : WallOrientation::AlongZ;
  direction_ = static_cast<int>(std::ranges::find(kWallSteps, GridCell{Sign(dx), Sign(dz)}) - kWallSteps);
  length_ = std::max(std::abs(dx), std::abs(dz));
}

// Direction 1 seen from B becomes (1 + 4) % 8 = 5, the opposite step. Any point other than B gets
// the direction from A.
int WallLink::DirectionFrom(const WallPoint& point) const {
  if (IsMisaligned() || &point != &b) return direction_;
  return (direction_ + kWallDirectionCount / 2) % kWallDirectionCount;
}

// Walls must fill whole ground cells, as LayOut divides their length by the size of one. Length
// counts steps, so a diagonal link obeys the same numbers as a straight one.
bool WallLink::IsBuildable() const {
  if (IsMisaligned()) return false;
  switch (type) {
    case WallLinkType::Wall:
    case WallLinkType::OpenWall: return length_ % kCellsPerGroundCell == 0;
    case WallLinkType::Door:
    case WallLinkType::Portal: return length_ == WallFormat::kFrameLength;
    case WallLinkType::Break: return length_ == WallFormat::kBreakLength;
  }
  return false;
}

bool WallLink::HasOpenStyle() const {
  return type == WallLinkType::OpenWall && StyleHas(WallStyleFlag::HasOpenWalls);
}

bool WallLink::HasOpenEnds() const { return HasOpenStyle() && StyleHas(WallStyleFlag::OpenWallEnds); }

const CWallStyle* WallLink::FindStyle() const { return Game::WallStyles().Find(style); }

// A style that is not in the catalogue has no flags, so an open wall in it is treated as a full
// one.
bool WallLink::StyleHas(uint32_t flag) const {
  const CWallStyle* found = FindStyle();
  return found && found->Has(flag);
}
