/*
 * Finds walking routes on the level grid inside a window around a chosen centre. A search clips
 * the window to the grid, copies walkability into a flat array of blocked flags, tries the
 * straight line and falls back on A*. Apart from the route's public points, cells here are
 * relative to the window's corner, and an index is x + z * width; a route is a list of such
 * indices. The route keeps its flags, so that SmoothPath and WalkStraight can still test lines
 * after the search has ended.
 */
#include "game/world/grid/path_finder.h"

#include <algorithm>
#include <iterator>

#include "game/world/grid/line_stepper.h"
#include "game/world/grid/voxel.h"

namespace {

constexpr size_t kPoolSize = 512 * 1024;
constexpr uint32_t kPathStep = 128;

constexpr float kStraightCost = 1.0f;
// Slightly above the square root of 2, so that the straight-line estimate in Relax does not exceed
// the cost of walking: 3 across and 4 down cost 3 * 1.42 + 1 = 5.26, against an estimate of 5.
constexpr float kDiagonalCost = 1.42f;
/// A step to one of the eight neighbours.
struct Step {
  GridCell offset;
  float cost = kStraightCost;
  /// For a diagonal, the straight steps beside it, as bits of their indices: it is taken only when both are
  /// free, so that routes never cut a corner.
  uint32_t beside = 0;
};
/// The order decides between routes of equal cost.
constexpr Step kSteps[] = {{{-1, 0}},
                           {{1, 0}},
                           {{0, -1}},
                           {{0, 1}},
                           {{-1, -1}, kDiagonalCost, 0b0101},
                           {{1, -1}, kDiagonalCost, 0b0110},
                           {{-1, 1}, kDiagonalCost, 0b1001},
                           {{1, 1}, kDiagonalCost, 0b1010}};

struct Span {
  int first = 0;
  int length = 0;
};

// Cuts the window at the grid's edges instead of sliding it: centre 3, length 10 and limit 100
// span -2 to 8, hence first 0 and length 8. In 64 bits the sums cannot overflow. A length of zero
// or less comes out as zero or less, which the caller refuses.
Span ClipSpan(int centre, int length, int limit) {
  const int64_t first = int64_t{centre} - length / 2;
  const auto clipped = [limit](int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, limit));
  };
  return {clipped(first), clipped(first + length) - clipped(first)};
}

/// In runs of a fixed length, which the compiler turns into vector code.
void MarkUnwalkable(const VoxelCellFlags* fixed, const VoxelCellFlags* moving, VoxelCellFlags heeded,
                    bool* blocked, int count) {
  constexpr int kRun = 16;
  const auto mark = [&](int i) { blocked[i] = !IsWalkable((fixed[i] | moving[i]) & heeded); };
  int first = 0;
  for (; first + kRun <= count; first += kRun) {
    for (int i = 0; i < kRun; ++i) mark(first + i);
  }
  // The cells left over after the last full run. A count below 1, from a window under three cells
  // wide, marks nothing.
  for (; first < count; ++first) mark(first);
}

}  // namespace

CRoute::CRoute(Tresk::ContainerAllocator& pool) : blocked_(pool), path_(pool, kPathStep) {}

void CRoute::Clear() {
  origin_ = {};
  width_ = height_ = 0;
  blocked_.Clear();
  path_.Clear();
}

// Halves the range between the next point, which the route already reaches, and the last one. Of
// 10 points from index 0 it tries 5 first, then 7 if 5 can be reached or 3 if not. The answer is
// the next point or one whose line was followed to its end.
bool CRoute::SmoothPath(int index, int& reached) const {
  reached = index;
  if (index < 0 || index >= Size() - 1) return false;
  const GridCell from = Point(index) - origin_;
  int low = index + 1;
  int high = Size() - 1;
  while (low != high) {
    // Rounding up keeps `middle` above `low`, so that each success moves `low` on; a failure at
    // `high` itself ends the loop.
    const int middle = low + (high - low + 1) / 2;
    const GridCell to = Point(middle) - origin_;
    if (FollowLine(from, to) == to) {
      low = middle;
    } else if (high == middle) {
      break;
    } else {
      high = middle;
    }
  }
  reached = low;
  return true;
}

GridCell CRoute::FollowLine(GridCell from, GridCell to) const {
  GridCell last = from;
  // `last` moves on only after `next` has passed, so a break leaves the last good cell. The first
  // cell is never tested. A diagonal needs both cells it passes between: from (2, 2) to (3, 3)
  // these are (3, 2) and (2, 3).
  for (LineStepper line(from, to); line.Step(); last = line.Cell()) {
    const GridCell next = line.Cell();
    const bool diagonal = next.x != last.x && next.z != last.z;
    if (IsBlocked(next) || (diagonal && (IsBlocked({next.x, last.z}) || IsBlocked({last.x, next.z})))) break;
  }
  return last;
}

CPathFinder::CPathFinder() : pool_("CPathFinder", kPoolSize), route_(pool_), open_(pool_) {}

void CPathFinder::Init() {
  if (state_ == LifeState::None) state_ = LifeState::Ready;
}

void CPathFinder::Shutdown() {
  Reset();
  state_ = LifeState::None;
}

void CPathFinder::BeginLevel() {
  if (state_ != LifeState::Ready) return;
  // Set before the call to Reset, which does nothing in any other state; EndLevel resets first for
  // the same reason.
  state_ = LifeState::Loaded;
  Reset();
}

void CPathFinder::EndLevel() {
  if (state_ != LifeState::Loaded) return;
  Reset();
  state_ = LifeState::Ready;
}

void CPathFinder::Reset() {
  if (state_ != LifeState::Loaded) return;
  route_.Clear();
  nodes_.ClearAndShrink();
  open_.Clear();
}

bool CPathFinder::Search(const CVoxel& grid, const PathRequest& request) {
  route_.Clear();
  if (!ClipWindowToGrid(grid, request)) return false;
  MarkBlockedCells(grid, request.ignoreRestricted);
  // Contains comes first, since only a start inside the window has a valid index. A goal outside
  // the window or on its outer ring counts as blocked.
  if (!route_.Contains(start_) || route_.IsBlocked(goal_)) return false;
  // Frees the start's own cell, so that diagonal steps and lines that pass beside it are not
  // refused.
  route_.blocked_[route_.IndexOf(start_)] = false;
  return TryStraightLine() || RunAStar();
}

bool CPathFinder::WalkStraight() {
  // When the last window missed the grid, the route has width 0 and contains nothing, so this also
  // covers a search that ended before any cell was marked.
  if (!route_.Contains(start_)) return false;
  const GridCell end = route_.FollowLine(start_, goal_);
  if (end == start_) return false;
  route_.path_.Assign({{route_.IndexOf(start_), route_.IndexOf(end)}});
  return true;
}

bool CPathFinder::ClipWindowToGrid(const CVoxel& grid, const PathRequest& request) {
  const Span columns = ClipSpan(request.windowCentre.x, request.windowWidth, grid.Width());
  const Span rows = ClipSpan(request.windowCentre.z, request.windowHeight, grid.Height());
  if (columns.length <= 0 || rows.length <= 0) return false;
  route_.origin_ = {columns.first, rows.first};
  route_.width_ = columns.length;
  route_.height_ = rows.length;
  start_ = request.start - route_.origin_;
  // A goal may be a point near the horizon. This far off, its direction is all that matters.
  constexpr int kFarthestGoal = 1 << 24;
  const GridCell goal = request.goal - route_.origin_;
  // A goal outside the window is kept as well, because WalkStraight can still head for it.
  goal_ = {std::clamp(goal.x, -kFarthestGoal, kFarthestGoal),
           std::clamp(goal.z, -kFarthestGoal, kFarthestGoal)};
  return true;
}

void CPathFinder::MarkBlockedCells(const CVoxel& grid, bool ignoreRestricted) {
  const auto heeded = static_cast<VoxelCellFlags>(ignoreRestricted ? ~CellFlag::RestrictedCrossing : ~0);
  const int width = route_.width_;
  // Every cell starts blocked and the loop fills in the inside alone, so the outer ring stays
  // blocked. Inner cells can therefore look at their eight neighbours without range checks.
  route_.blocked_.Resize(static_cast<size_t>(width * route_.height_), true);
  // The window lies inside the grid.
  for (int z = 1; z < route_.height_ - 1; ++z) {
    const int row = route_.origin_.z + z;
    const VoxelCellFlags* fixed = grid.Row(GridLayer::Static, row).data() + route_.origin_.x;
    const VoxelCellFlags* moving = grid.Row(GridLayer::Dynamic, row).data() + route_.origin_.x;
    MarkUnwalkable(fixed + 1, moving + 1, heeded, route_.blocked_.Data() + z * width + 1, width - 2);
  }
}

bool CPathFinder::TryStraightLine() {
  if (route_.FollowLine(start_, goal_) != goal_) return false;
  route_.path_.Assign({{route_.IndexOf(start_), route_.IndexOf(goal_)}});
  return true;
}

bool CPathFinder::RunAStar() {
  BeginSearchOfNodes();
  // These differences depend on the window's width, so each search works them out again: at width
  // 50, the step (1, -1) is -49.
  for (size_t i = 0; i < std::size(kSteps); ++i)
    stepOffsets_[i] = kSteps[i].offset.x + kSteps[i].offset.z * route_.width_;
  PlaceNode(route_.IndexOf(start_), PathNodeState::Start);
  PlaceNode(route_.IndexOf(goal_), PathNodeState::Goal);
  open_.Clear();
  open_.Append(route_.IndexOf(start_), 0);
  while (!open_.Empty()) {
    if (Expand(TakeCheapestOpenNode())) {
      BuildPath();
      return true;
    }
  }
  return false;
}

void CPathFinder::BeginSearchOfNodes() {
  // The nodes only grow here, and a smaller window leaves the rest unused. New nodes carry search
  // 0, a number that no running search has.
  if (nodes_.Size() < route_.blocked_.Size()) nodes_.Resize(route_.blocked_.Size());
  // Once the counter wraps to 0, old stamps could match the numbers to come, so all nodes go back
  // to 0 and counting restarts at 1.
  if (++search_ == 0) {
    for (PathNode& node : nodes_) node.search = 0;
    search_ = 1;
  }
}

void CPathFinder::PlaceNode(int index, PathNodeState state) {
  nodes_[index] = {.search = search_, .state = state};
}

int CPathFinder::TakeCheapestOpenNode() {
  const size_t slot = open_.CheapestSlot();
  // The last entry fills the slot that Take empties, so its node must learn the new slot now,
  // while LastNode still names it.
  nodes_[open_.LastNode()].openSlot = static_cast<uint32_t>(slot);
  const int index = open_.Take(slot);
  // The start keeps its state, by which BuildPath knows where to stop.
  if (nodes_[index].state == PathNodeState::Open) nodes_[index].state = PathNodeState::Closed;
  return index;
}

/// Bits of the indices in kSteps.
inline uint32_t CPathFinder::UsableSteps(int index, GridCell cell) const {
  // Only the start may lie on the window's outer ring, beyond which there are no nodes.
  const bool inner = cell.x > 0 && cell.z > 0 && cell.x < route_.width_ - 1 && cell.z < route_.height_ - 1;
  uint32_t free = 0;
  if (inner) {
    const bool* blocked = route_.blocked_.Data() + index;
#pragma GCC unroll 8
    for (size_t i = 0; i < std::size(kSteps); ++i) free |= uint32_t{!blocked[stepOffsets_[i]]} << i;
  } else {
    for (size_t i = 0; i < std::size(kSteps); ++i)
      free |= uint32_t{!route_.IsBlocked(cell + kSteps[i].offset)} << i;
  }
  // With the cell at (-1, 0) blocked and the rest free, `free` is 0b11111110; the two diagonals
  // beside that cell drop out and 0b10101110 remains.
  uint32_t usable = 0;
#pragma GCC unroll 8
  for (size_t i = 0; i < std::size(kSteps); ++i) {
    if ((free & kSteps[i].beside) == kSteps[i].beside) usable |= free & 1u << i;
  }
  return usable;
}

/// Offers the cell a way in at that cost. True when it is the goal.
inline bool CPathFinder::Relax(GridCell cell, int index, int parent, float cost) {
  PathNode& node = nodes_[index];
  if (node.search != search_) {
    // The first touch in this search overwrites whatever an earlier one left. The estimate is
    // stored, so that a cheaper way in needs no second square root.
    const float estimate = Tresk::SqrtF(static_cast<float>(CellDistanceSquared(cell, goal_)));
    const size_t slot = open_.Append(index, cost + estimate);
    node = {search_, PathNodeState::Open, parent, cost, estimate, static_cast<uint32_t>(slot)};
  } else if (node.state == PathNodeState::Open && node.g > cost) {
    node.parent = parent;
    node.g = cost;
    open_.LowerCost(node.openSlot, node.h + cost);
  } else if (node.state == PathNodeState::Goal) {
    // The goal never enters the open list: the first expanded node that can step to it becomes its
    // parent and ends the search.
    node.parent = parent;
    return true;
  }
  // Closed nodes, the start, and open nodes whose way in is at least as cheap stay as they are.
  return false;
}

bool CPathFinder::Expand(int index) {
  const GridCell cell = route_.CellOf(index);
  const float cost = nodes_[index].g;
  // Only steps to free cells inside the window come back, so the indices formed below stay within
  // the nodes.
  const uint32_t usable = UsableSteps(index, cell);
#pragma GCC unroll 8
  for (size_t i = 0; i < std::size(kSteps); ++i) {
    if ((usable >> i & 1) != 0 &&
        Relax(cell + kSteps[i].offset, index + stepOffsets_[i], index, cost + kSteps[i].cost))
      return true;
  }
  return false;
}

// Parents lead from the goal back to the start, so the points are gathered backwards and turned
// round at the end. Search has emptied the path beforehand.
void CPathFinder::BuildPath() {
  int index = route_.IndexOf(goal_);
  for (; nodes_[index].state != PathNodeState::Start; index = nodes_[index].parent)
    route_.path_.PushBack(index);
  route_.path_.PushBack(index);
  std::reverse(route_.path_.begin(), route_.path_.end());
}
