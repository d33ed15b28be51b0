/*
 * Finds a hero's way to routeCell_ and leads them along it one waypoint at a time. RequestRoute
 * needs routeCell_ and routePoint_ set beforehand; FollowRoute then picks a waypoint, and is
 * called again once the hero has reached it. StepAside uses the same search to clear the way for
 * others, but leaves setting off to its caller.
 */
#include <algorithm>
#include <cstdlib>

#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/framework/game.h"
#include "game/framework/view/projection.h"
#include "game/world/level/game_world.h"

namespace {

// In cells: what a search may use around its two ends, and the size of the second try.
constexpr int kWindowMargin = 4;
constexpr int kScreenWindowWidth = 100;
constexpr int kScreenWindowHeight = 60;

// From x 10 to x 30 the window is centred on 20 and 24 cells wide, so it reaches about two cells
// past each end.
PathRequest SearchBetween(GridCell start, GridCell goal, bool ignoreRestricted) {
  const GridCell sum = start + goal;
  // A goal far outside the grid cannot be reached anyway, and must not overflow the window.
  const auto extent = [](int a, int b) {
    return static_cast<int>(std::min<int64_t>(std::abs(int64_t{a} - b), INT16_MAX)) + kWindowMargin;
  };
  return {.start = start,
          .goal = goal,
          .windowCentre = {sum.x / 2, sum.z / 2},
          .windowWidth = extent(start.x, goal.x),
          .windowHeight = extent(start.z, goal.z),
          .ignoreRestricted = ignoreRestricted};
}

PathRequest WidenedToScreen(PathRequest request) {
  const auto centre = ScreenToPlaneY(Game::View(), {0.5f, 0.5f}, 0);
  // When the middle of the screen does not meet the ground plane, the window is centred on the
  // hero's cell.
  request.windowCentre = centre ? WorldToCell(*centre) : request.start;
  request.windowWidth = kScreenWindowWidth;
  request.windowHeight = kScreenWindowHeight;
  return request;
}

}  // namespace

bool CPlayer::RequestRoute() {
  const CVoxel& grid = Game::World().Grid();
  CPathFinder& finder = Game::PathFinder();
  const PathRequest request = SearchBetween(cell_, routeCell_, heroIndex_ == Hero::kOru);
  const bool found = finder.Search(grid, request) || finder.Search(grid, WidenedToScreen(request));
  // A straight walk is tried only after both searches fail. The result is then true as well, so
  // callers must check partialRoute to know whether the goal is reached.
  orderFlags_.partialRoute = !found && finder.WalkStraight();
  route_ = finder.Route();
  routeIndex_ = 0;
  return found || orderFlags_.partialRoute;
}

bool CPlayer::FollowRoute() {
  orderFlags_.following = route_.SmoothPath(routeIndex_, routeIndex_);
  if (!orderFlags_.following) return false;

  if (orderFlags_.partialRoute) {
    routeCell_ = route_.End();
    Game::World().Grid().NearestFreeCell(routeCell_, cell_);
    waypointCell_ = routeCell_;
    // The destination itself moves to where the partial route ends; SetOff passes it on to the
    // order.
    moveTarget_ = routePoint_ = CellCentre(routeCell_);
    if (routeCell_ == cell_) {
      ChangeState(PlayerState::Arrive);
      return false;
    }
  } else {
    waypointCell_ = route_.Point(routeIndex_);
    // Of five points, the first four lead to cell centres and the last to the exact destination.
    moveTarget_ = routeIndex_ == route_.Size() - 1 ? routePoint_ : CellCentre(waypointCell_);
  }
  FaceMoveTarget();
  if (!IsCrossing()) ChangeState(PlayerState::Move);
  return true;
}

bool CPlayer::IsInTheWay() const {
  const VoxelCellFlags here = Game::World().Grid().GetCellFlags(cell_);
  if (flags_.selected || (here & CellFlag::NoHeroAction)) return !IsFreeOfHeroes(here);
  // A hero who has just been left behind stands on a mark of their own, which is no reason to move.
  return std::ranges::any_of(Game::World().Players().Heroes(), [this](const auto& other) {
    const GridCell offset = other->cell_ - cell_;
    // With a half size of 2, an offset of (2, -1) is in the way and (3, 0) is not.
    return other.get() != this &&
           std::max(std::abs(offset.x), std::abs(offset.z)) <= other->OccupiedHalfSize();
  });
}

bool CPlayer::StepAside() {
  // False means either that no move is needed or that no route was found.
  if (!IsInTheWay()) return false;
  routeCell_ = cell_;
  Game::World().Grid().NearestFreeCell(routeCell_, cell_);
  routePoint_ = CellCentre(routeCell_);
  return RequestRoute();
}
