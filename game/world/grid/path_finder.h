#pragma once

#include <array>
#include <cstdint>

#include "engine/core/containers/array.h"
#include "game/base/game_pool.h"
#include "game/world/grid/grid_cell.h"
#include "game/world/grid/open_list.h"
#include "game/world/level/life_state.h"

class CVoxel;

struct PathRequest {
  GridCell start;
  GridCell goal;
  /// The search stays inside this window, and off its outermost cells.
  GridCell windowCentre;
  int windowWidth = 0;
  int windowHeight = 0;
  /// Whether CellFlag::RestrictedCrossing may be crossed.
  bool ignoreRestricted = false;
};

/// A route, with what was blocked around it when it was found. Copy it to keep it past the next search.
class CRoute {
 public:
  CRoute() = default;
  explicit CRoute(Tresk::ContainerAllocator& pool);

  /// The number of points, start and end included; 0 when there is no route.
  int Size() const { return static_cast<int>(path_.Size()); }
  bool Empty() const { return path_.Empty(); }
  GridCell Point(int index) const { return origin_ + CellOf(path_[static_cast<size_t>(index)]); }
  GridCell End() const { return Point(Size() - 1); }
  void Clear();

  /// Gives `reached` the index of a later point, as far on as can be walked to in a straight line from point
  /// `index`. At the end of the route it gives `index`, and false.
  bool SmoothPath(int index, int& reached) const;

 private:
  friend class CPathFinder;

  // These take cells relative to the window.
  bool Contains(GridCell cell) const {
    return cell.x >= 0 && cell.x < width_ && cell.z >= 0 && cell.z < height_;
  }
  int IndexOf(GridCell cell) const { return cell.x + cell.z * width_; }
  GridCell CellOf(int index) const { return {index % width_, index / width_}; }
  bool IsBlocked(GridCell cell) const {
    return !Contains(cell) || blocked_[static_cast<size_t>(IndexOf(cell))];
  }
  /// The last cell of the line that can be reached without touching a blocked one.
  GridCell FollowLine(GridCell from, GridCell to) const;

  GridCell origin_;
  int width_ = 0;
  int height_ = 0;
  Tresk::Array<bool> blocked_;
  Tresk::Array<int> path_;
};

/// Finds the heroes' routes over the level grid: the straight line when it is free, else by A*.
class CPathFinder {
 public:
  CPathFinder();

  void Init();
  void Shutdown();
  /// From ready to loaded, and back; both reset the search, and do nothing in another state.
  void BeginLevel();
  void EndLevel();
  /// Forgets the last search. Only while a level is played.
  void Reset();

  /// Replaces the route. The start may be blocked, the goal may not. Routes never cut a corner.
  bool Search(const CVoxel& grid, const PathRequest& request);
  /// After a failed search: a route along the straight line, up to its first blocked cell.
  bool WalkStraight();
  const CRoute& Route() const { return route_; }

 private:
  enum class PathNodeState : uint8_t { Unvisited, Open, Closed, Start, Goal };

  /// A node that the present search has not touched is Unvisited, whatever it holds, so that a search need
  /// not clear the nodes of the last.
  struct PathNode {
    /// The search that last touched the node.
    uint32_t search = 0;
    PathNodeState state = PathNodeState::Unvisited;
    int parent = 0;
    float g = 0;  ///< The cost from the start.
    float h = 0;  ///< The estimate to the goal.
    /// Where an open node stands in the open list.
    uint32_t openSlot = 0;
  };

  bool ClipWindowToGrid(const CVoxel& grid, const PathRequest& request);
  void MarkBlockedCells(const CVoxel& grid, bool ignoreRestricted);
  bool TryStraightLine();
  bool RunAStar();
  void BeginSearchOfNodes();
  void PlaceNode(int index, PathNodeState state);
  int TakeCheapestOpenNode();
  bool Expand(int index);
  uint32_t UsableSteps(int index, GridCell cell) const;
  bool Relax(GridCell cell, int index, int parent, float cost);
  void BuildPath();

  LifeState state_ = LifeState::None;
  GamePool pool_;
  CRoute route_;
  /// Relative to the window.
  GridCell start_;
  GridCell goal_;
  /// On the system heap: a window over most of a large level outgrows a chunk of the pool.
  Tresk::Array<PathNode> nodes_;
  /// Counts the searches that have used the nodes, from 1.
  uint32_t search_ = 0;
  /// Between the indices of a node and of its neighbours, in the order of the steps.
  std::array<int, 8> stepOffsets_{};
  OpenList open_;
};
