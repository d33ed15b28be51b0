// Which pieces a link is made of, and where they stand.

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math/game_random.h"
#include "game/world/walls/wall_link.h"
#include "game/world/walls/wall_point.h"

namespace {

using Kind = WallPieceKind;

enum class Flip { Never, Always, AtRandom };

/// A stretch of a link that one piece covers.
struct WallSegment {
  /// In ground cells.
  int length = 1;
  /// For a straight link.
  std::optional<Kind> kind;
  Flip flip = Flip::Never;
};
using Layout = std::vector<WallSegment>;

/// Leaves a point's own cell to its post.
constexpr WallSegment kGap{1, std::nullopt};
/// Longest first.
constexpr WallSegment kFullSections[] = {
    {8, Kind::LineX8}, {4, Kind::LineX4}, {2, Kind::LineX2}, {1, Kind::Line}};
constexpr WallSegment kShortOpenSection{1, Kind::LineOpen, Flip::AtRandom};
constexpr WallSegment kOpenSections[] = {
    {4, Kind::LineOpenX4, Flip::AtRandom}, {2, Kind::LineOpenX2, Flip::AtRandom}, kShortOpenSection};

constexpr uint32_t kPieceSeedMask = 0x12345678;

// Greedy, longest section first: 7 cells of full wall become 4 + 2 + 1. Both section lists end
// with length 1, so nothing is left over. Zero or fewer cells add nothing.
void Fill(Layout& layout, int cells, std::span<const WallSegment> sections) {
  for (const WallSegment& section : sections) {
    for (; cells >= section.length; cells -= section.length) layout.push_back(section);
  }
}

// The link's ground cells run from 0 at A to cells at B. The gap takes cell 0, the sections take
// the cells between, and B's cell is simply never reached.
Layout FullWallLayout(int cells) {
  Layout layout{kGap};
  Fill(layout, cells - 1, kFullSections);
  return layout;
}

/// Rises to the posts that it shares with other links.
Layout OpenWallLayout(int cells, const WallPoint& a, const WallPoint& b) {
  const bool risesAtA = cells > 1 && a.links.Size() > 1;
  // Each rise takes one of the cells - 1 cells between the points. With cells at 2 there is just
  // one, and A has first claim to it. With 8 cells and both ends shared, 7 cells become rise, 4,
  // 1, rise.
  const bool risesAtB = cells > 2 && b.links.Size() > 1;
  Layout layout{kGap};
  if (risesAtA) layout.push_back({1, Kind::LineOpenTrans});
  Fill(layout, cells - 1 - risesAtA - risesAtB, kOpenSections);
  if (risesAtB) layout.push_back({1, Kind::LineOpenTrans, Flip::Always});
  return layout;
}

/// Covers the cells of the points that have no post, and tapers off where nothing follows.
Layout SelfEndingLayout(int cells, const WallPoint& a, const WallPoint& b) {
  // B's own cell is normally left out of the count, so it is added when no post will stand on it.
  if (b.IsOpenEnd()) ++cells;
  const auto takeEnd = [&cells](Flip flip) {
    // The tapered end is two cells long. When a single cell remains, the short section stands in
    // for it.
    const WallSegment end = cells == 1 ? kShortOpenSection : WallSegment{2, Kind::LineOpenEnd, flip};
    cells -= end.length;
    return end;
  };
  const auto isLoose = [](const WallPoint& point) { return point.IsOpenEnd() && point.links.Size() == 1; };

  Layout layout{kGap};
  if (isLoose(a)) {
    layout.front() = takeEnd(Flip::Always);
  } else {
    cells -= kGap.length;
  }
  if (cells <= 0) return layout;
  // Taken before the filling so that its cells are reserved, though it is appended after it. With
  // cells at 4 and both ends loose, the count rises to 5 and is laid as end 2, section 1, end 2. A
  // closing gap yields no piece, so its length is not subtracted.
  const WallSegment last = isLoose(b) ? takeEnd(Flip::Never) : kGap;
  Fill(layout, cells, kOpenSections);
  layout.push_back(last);
  return layout;
}

Layout LayOut(const WallLink& link) {
  const int cells = link.Length() / kCellsPerGroundCell;
  if (link.type == WallLinkType::Door) return {kGap, {cells - 1, Kind::LineDoor}};
  if (link.type == WallLinkType::Portal) return {kGap, {cells - 1, Kind::LinePortal}};
  if (link.type == WallLinkType::Break) return {kGap, {cells - 1, Kind::LineBreak}};
  // Has to be asked before HasOpenStyle, which is also true for these links.
  if (link.HasOpenEnds()) return SelfEndingLayout(cells, link.a, link.b);
  if (link.HasOpenStyle()) return OpenWallLayout(cells, link.a, link.b);
  return FullWallLayout(cells);
}

// The rounding through float is part of the result. Without it, a state too large for a float to
// hold exactly would give another seed, and saved links could change their look.
uint32_t NextPieceSeed(Tresk::GameRandom& random) {
  RandomFloat01(random);
  return static_cast<uint32_t>(static_cast<float>(random.state)) ^ kPieceSeedMask;
}

}  // namespace

// The same seed, style and layout give the same pieces each time, so storing the link's seed is
// enough. An unknown style leaves the link without pieces.
void WallLink::BuildPieces() {
  pieces_.Clear();
  const CWallStyle* look = FindStyle();
  if (!IsBuildable() || !look) return;

  const Layout layout = LayOut(*this);
  pieces_.Reserve(layout.size());
  const GridCell step = kWallSteps[direction_];
  // Unturned, a diagonal model lies along the last direction.
  const int heading = IsDiagonal() ? direction_ + 1 : direction_;
  // The order of draws matters. A piece with a random flip draws once for the flip and then for
  // its seed; the others draw only for the seed. An extra draw would change all later pieces of
  // the link.
  Tresk::GameRandom random{seed, 0};
  int nextCell = 0;
  for (const WallSegment& segment : layout) {
    const int firstCell = std::exchange(nextCell, nextCell + segment.length);
    if (!segment.kind) continue;
    const bool flipped =
        segment.flip == Flip::Always || (segment.flip == Flip::AtRandom && RandomFloat01(random) < 0.5f);
    // A flipped piece starts at its last cell and runs back. One covering ground cells 1 to 4 is
    // placed at 4 and given a half turn, so it fills the same cells.
    const int offset = (flipped ? nextCell - 1 : firstCell) * kCellsPerGroundCell;
    const Tresk::Transform placement = WallTransform(a.cell + GridCell{step.x * offset, step.z * offset},
                                                     flipped ? heading + kWallDirectionCount / 2 : heading);
    pieces_.PushBack(Tresk::MakePooled<WallPiece>(pieces_.Allocator(), placement, *look,
                                                  OrientedKind(*segment.kind, IsDiagonal()),
                                                  NextPieceSeed(random)));
  }
}
