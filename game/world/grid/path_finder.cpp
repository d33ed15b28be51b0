#include "game/world/grid/path_finder.h"

#include <algorithm>

#include "game/world/grid/line_stepper.h"
#include "game/world/grid/voxel.h"

namespace {

constexpr size_t kPoolSize = 512 * 1024;
constexpr uint32_t kPathStep = 128;

constexpr float kStraightCost = 1.0f;
constexpr float kDiagonalCost = 1.42f;
/// The order decides between routes of equal cost.
constexpr GridCell kStraightSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr GridCell kDiagonalSteps[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

struct Span {
  int first = 0;
  int length = 0;
};

Span ClipSpan(int centre, int length, int limit) {
  const int64_t first = int64_t{centre} - length / 2;
  const auto clipped = [limit](int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, limit));
  };
  return {clipped(first), clipped(first + length) - clipped(first)};
}

}  // namespace

CRoute::CRoute(Tresk::ContainerAllocator& pool) : blocked_(pool), path_(pool, kPathStep) {}

void CRoute::Clear() {
  origin_ = {};
  width_ = height_ = 0;
  blocked_.Clear();
  path_.Clear();
}

bool CRoute::SmoothPath(int index, int& reached) const {
  reached = index;
  if (index < 0 || index >= Size() - 1) return false;
  const GridCell from = Point(index) - origin_;
  int low = index + 1;
  int high = Size() - 1;
  while (low != high) {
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
  if (!route_.Contains(start_) || route_.IsBlocked(goal_)) return false;
  route_.blocked_[route_.IndexOf(start_)] = false;
  return TryStraightLine() || RunAStar();
}

bool CPathFinder::WalkStraight() {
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
  goal_ = {std::clamp(goal.x, -kFarthestGoal, kFarthestGoal),
           std::clamp(goal.z, -kFarthestGoal, kFarthestGoal)};
  return true;
}

void CPathFinder::MarkBlockedCells(const CVoxel& grid, bool ignoreRestricted) {
  const auto heeded = static_cast<VoxelCellFlags>(ignoreRestricted ? ~CellFlag::RestrictedCrossing : ~0);
  route_.blocked_.Resize(static_cast<size_t>(route_.width_ * route_.height_), true);
  for (int z = 1; z < route_.height_ - 1; ++z) {
    for (int x = 1; x < route_.width_ - 1; ++x) {
      const VoxelCellFlags flags = grid.GetCellFlags(route_.origin_ + GridCell{x, z});
      route_.blocked_[route_.IndexOf({x, z})] = !IsWalkable(flags & heeded);
    }
  }
}

bool CPathFinder::TryStraightLine() {
  if (route_.FollowLine(start_, goal_) != goal_) return false;
  route_.path_.Assign({{route_.IndexOf(start_), route_.IndexOf(goal_)}});
  return true;
}

bool CPathFinder::RunAStar() {
  nodes_.Clear();
  nodes_.Resize(route_.blocked_.Size());
  nodes_[route_.IndexOf(start_)].state = PathNodeState::Start;
  nodes_[route_.IndexOf(goal_)].state = PathNodeState::Goal;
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

int CPathFinder::TakeCheapestOpenNode() {
  const size_t slot = open_.CheapestSlot();
  nodes_[open_.LastNode()].openSlot = static_cast<uint32_t>(slot);
  const int index = open_.Take(slot);
  if (nodes_[index].state == PathNodeState::Open) nodes_[index].state = PathNodeState::Closed;
  return index;
}

bool CPathFinder::Expand(int index) {
  const GridCell cell = route_.CellOf(index);
  const float cost = nodes_[index].g;
  const auto isFree = [&](GridCell step) { return !route_.IsBlocked(cell + step); };
  for (const GridCell step : kStraightSteps) {
    if (isFree(step) && Relax(cell + step, index, cost + kStraightCost)) return true;
  }
  for (const GridCell step : kDiagonalSteps) {
    const bool usable = isFree(step) && isFree({step.x, 0}) && isFree({0, step.z});
    if (usable && Relax(cell + step, index, cost + kDiagonalCost)) return true;
  }
  return false;
}

/// Offers the cell a way in at that cost. True when it is the goal.
bool CPathFinder::Relax(GridCell cell, int parent, float cost) {
  const int index = route_.IndexOf(cell);
  PathNode& node = nodes_[index];
  if (node.state == PathNodeState::Unvisited) {
    const float estimate = Tresk::SqrtF(static_cast<float>(CellDistanceSquared(cell, goal_)));
    const size_t slot = open_.Append(index, cost + estimate);
    node = {PathNodeState::Open, parent, cost, estimate, static_cast<uint32_t>(slot)};
  } else if (node.state == PathNodeState::Open && node.g > cost) {
    node.parent = parent;
    node.g = cost;
    open_.LowerCost(node.openSlot, node.h + cost);
  } else if (node.state == PathNodeState::Goal) {
    node.parent = parent;
    return true;
  }
  return false;
}

void CPathFinder::BuildPath() {
  int index = route_.IndexOf(goal_);
  for (; nodes_[index].state != PathNodeState::Start; index = nodes_[index].parent)
    route_.path_.PushBack(index);
  route_.path_.PushBack(index);
  std::reverse(route_.path_.begin(), route_.path_.end());
}
