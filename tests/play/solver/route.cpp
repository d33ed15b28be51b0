/*
 * Finds a cheapest way over the level's grid with Dijkstra's algorithm. A queue hands out cells by
 * rising cost, Expand offers their open neighbours, and PathTo follows the recorded parents back
 * to the start. If the goal cannot be reached, the queue runs dry and the route ends at the
 * reached cell with the smallest straight distance to it. A Search serves one run, since its nodes
 * and queue are not reset.
 */
#include "tests/play/solver/route.h"

#include <algorithm>
#include <climits>
#include <queue>

#include "game/actors/heroes/player.h"
#include "game/framework/game.h"
#include "game/world/level/game_world.h"

namespace Testing {
namespace {

constexpr GridCell kSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
// Ten times the lengths 1 and 1.41, rounded: a diagonal costs 14, the two straight steps around it
// 20.
constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
/// In cells: how far a hero gets out of a hideout, whose own cells are blocked.
constexpr int kJumpReach = 5;
constexpr int kNoParent = -1;

class Search {
 public:
  explicit Search(const CPlayer& hero)
      : hero_(hero), nodes_(static_cast<size_t>(grid_.Width() * grid_.Height())) {}

  std::vector<GridCell> Run(GridCell goal) {
    GridCell nearest = hero_.Cell();
    for (Offer(hero_.Cell(), 0, kNoParent); !open_.empty() && nearest != goal;) {
      const auto [cost, index] = open_.top();
      open_.pop();
      // A cell is queued again when a cheaper way to it turns up, so an entry dearer than its node
      // is stale.
      if (cost > nodes_[index].cost) continue;
      if (CellDistanceSquared(CellOf(index), goal) < CellDistanceSquared(nearest, goal))
        nearest = CellOf(index);
      Expand(index);
    }
    return PathTo(nearest);
  }

 private:
  struct Node {
    int cost = INT_MAX;
    int parent = kNoParent;
  };
  using CostAndIndex = std::pair<int, int>;

  int IndexOf(GridCell cell) const { return cell.x + cell.z * grid_.Width(); }
  GridCell CellOf(int index) const { return {index % grid_.Width(), index / grid_.Width()}; }

  bool IsOpen(GridCell cell) const {
    // In a hideout, flags are ignored below 25 squared cells: an offset of 4,2 gives 20 and is
    // open, 3,4 gives 25 and needs walkable flags.
    if (hero_.IsInHideout() && CellDistanceSquared(cell, hero_.Cell()) < kJumpReach * kJumpReach)
      return grid_.Contains(cell);
    const VoxelCellFlags ignored = hero_.HeroIndex() == Hero::kOru ? CellFlag::RestrictedCrossing : 0;
    return IsWalkable(static_cast<VoxelCellFlags>(grid_.GetCellFlags(cell) & ~ignored));
  }

  void Offer(GridCell cell, int cost, int parent) {
    Node& node = nodes_[IndexOf(cell)];
    if (cost >= node.cost) return;
    node = {cost, parent};
    open_.emplace(cost, IndexOf(cell));
  }

  void Expand(int index) {
    const GridCell cell = CellOf(index);
    for (const GridCell step : kSteps) {
      const bool diagonal = step.x != 0 && step.z != 0;
      if (!IsOpen(cell + step)) continue;
      // Both cells beside a diagonal must be open, or the route would cut a corner.
      if (diagonal && !(IsOpen(cell + GridCell{step.x, 0}) && IsOpen(cell + GridCell{0, step.z}))) continue;
      Offer(cell + step, nodes_[index].cost + (diagonal ? kDiagonalCost : kStraightCost), index);
    }
  }

  std::vector<GridCell> PathTo(GridCell end) const {
    std::vector<GridCell> path;
    for (int index = IndexOf(end); index != kNoParent; index = nodes_[index].parent)
      path.push_back(CellOf(index));
    std::ranges::reverse(path);
    return path;
  }

  // Must stay above nodes_, whose size is read from it during construction.
  const CVoxel& grid_ = Game::World().Grid();
  const CPlayer& hero_;
  std::vector<Node> nodes_;
  std::priority_queue<CostAndIndex, std::vector<CostAndIndex>, std::greater<>> open_;
};

}  // namespace

std::vector<GridCell> RouteTowards(const CPlayer& hero, GridCell goal) { return Search(hero).Run(goal); }

}  // namespace Testing
