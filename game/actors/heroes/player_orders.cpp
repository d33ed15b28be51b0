// CPlayer carries out its order: it finds a route, sets off, and acts on arrival.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/heroes/player_order.h"
#include "game/actors/heroes/quolo_bird.h"
#include "game/actors/hint_dialogue.h"
#include "game/actors/mechanisms/controls/mechanism_clue.h"
#include "game/actors/mechanisms/controls/mechanism_sun_trigger.h"
#include "game/actors/mechanisms/level_camera.h"
#include "game/actors/mechanisms/mechanism.h"
#include "game/actors/mechanisms/objects/mechanism_chest.h"
#include "game/actors/mechanisms/objects/mechanism_hideout.h"
#include "game/actors/mechanisms/objects/mechanism_treasure.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/input_manager.h"
#include "game/framework/view/projection.h"
#include "game/world/level/game_world.h"

namespace {

// In cells: what a search may use around its two ends, and the size of the second try.
constexpr int kWindowMargin = 4;
constexpr int kScreenWindowWidth = 100;
constexpr int kScreenWindowHeight = 60;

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

/// Grows the span of `length` cells about `centre` so that it holds both ends, clear of its outermost cells.
void GrowToHold(int& centre, int& length, int start, int goal) {
  const int64_t first =
      std::min(int64_t{centre} - length / 2, int64_t{std::min(start, goal)} - kWindowMargin / 2);
  const int64_t end =
      std::max(int64_t{centre} - length / 2 + length, int64_t{std::max(start, goal)} + kWindowMargin / 2 + 1);
  length = static_cast<int>(std::min<int64_t>(end - first, INT16_MAX));
  centre = static_cast<int>(first + length / 2);
}

PathRequest WidenedToScreen(PathRequest request) {
  const auto centre = ScreenToPlaneY(Game::View(), {0.5f, 0.5f}, 0);
  request.windowCentre = centre ? WorldToCell(*centre) : request.start;
  request.windowWidth = kScreenWindowWidth;
  request.windowHeight = kScreenWindowHeight;
  return request;
}

/// The ground at the top of the screen lies farther from its centre than the screen's window reaches, and a
/// point that the player sees there would find no way round an obstacle. So a third try grows that window to
/// hold both ends; it comes last, so that every route the first two find stays as it was.
bool SearchHoldingBothEnds(CPathFinder& finder, const CVoxel& grid, PathRequest request) {
  // A goal off the grid is only a direction.
  if (!grid.Contains(request.goal)) return false;
  GrowToHold(request.windowCentre.x, request.windowWidth, request.start.x, request.goal.x);
  GrowToHold(request.windowCentre.z, request.windowHeight, request.start.z, request.goal.z);
  return finder.Search(grid, request);
}

}  // namespace

using Kind = PlayerOrderKind;

void CPlayer::ExecuteOrder() {
  if (orderFlags_.busy) return ExecuteOrderWhileBusy();
  if (!HasExecutableOrder()) return ComeToRest();

  if (!orderFlags_.routed || order_.TargetCell() != routeCell_ || order_.Kind() == Kind::TurnTo) {
    if (!StartOrder()) ComeToRest();
  } else if (orderFlags_.following) {
    if (!ContinueRoute()) ComeToRest();
  } else if (routeState_ == RouteState::Arrived) {
    ActOnArrival();
  }
}

void CPlayer::ExecuteOrderWhileBusy() {
  if (order_.Kind() != Kind::SendBird || order_.Refused()) return;
  if (heroIndex_ == Hero::kVek && IsInHideout())
    Game::World().Players().Bird()->FlyToOrder(*order_.BirdTarget());
  order_.Clear();
}

bool CPlayer::HasExecutableOrder() const {
  const InLevelState level = Game::Manager().State();
  const bool playing =
      level == InLevelState::Play || level == InLevelState::HintWait || level == InLevelState::EventWait;
  return playing && !Game::World().LevelCamera().chainNeedsCamera && flags_.selected && order_.IsPending();
}

bool CPlayer::StartOrder() {
  routeState_ = RouteState::Walking;
  orderFlags_.routed = true;
  orderFlags_.following = orderFlags_.stayInPlace = false;
  routePoint_ = order_.Destination();
  routeCell_ = order_.TargetCell();

  if (order_.Kind() == Kind::SendBird) {
    routeState_ = RouteState::Arrived;
  } else if (order_.Kind() == Kind::TurnTo) {
    TurnAsOrdered();
  } else if (RequestRoute()) {
    SetOff();
  } else {
    order_.ShowRefusal(order_.Kind() == Kind::GoToHero ? Hint::kNoRouteToHero : CPlayerOrder::kNoHint);
    return false;
  }
  return true;
}

void CPlayer::TurnAsOrdered() {
  moveTarget_ = order_.TargetPoint();
  FaceMoveTarget();
  ChangeState(PlayerState::Turn);
  FinishOrder();
}

void CPlayer::SetOff() {
  FollowRoute();
  if (orderFlags_.partialRoute) {
    order_.FallShortAt(routePoint_);
  } else if (Game::Input().UsesGamepad() && order_.Kind() != Kind::GoToHero && !order_.Mechanism() &&
             order_.TargetCell() == cell_) {
    orderFlags_.stayInPlace = true;
    TurnTowards(order_.Direction());
  }
}

bool CPlayer::ContinueRoute() {
  if (orderFlags_.stayInPlace) return true;
  if (cell_ != waypointCell_) {
    // A hero who has been pushed off the route stops, and would wait for the waypoint for ever.
    if (IsSettled()) orderFlags_.routed = false;
    return true;
  }
  if (FollowRoute()) return true;
  orderFlags_.following = false;

  if (!order_.Mechanism() && order_.Kind() != Kind::GoToHero) {
    order_.Clear();
    return false;
  }
  if (order_.FallsShort() || orderFlags_.partialRoute) {
    order_.ShowRefusal(Hint::kPartialRoute);
    return false;
  }
  routeState_ = RouteState::Arrived;
  return true;
}

void CPlayer::ActOnArrival() {
  if (order_.Kind() == Kind::GoToHero) return ExchangeStatues();
  if (order_.Kind() == Kind::SendBird) return SendBird();
  if (order_.Mechanism()) return UseOrderedMechanism();
  FinishOrder();
}

bool CPlayer::TurnToFace(const Tresk::Vector3& point) {
  moveTarget_ = point;
  FaceMoveTarget();
  if (orientation_ == targetOrientation_) return true;
  ChangeState(PlayerState::Turn);
  return false;
}

void CPlayer::SendBird() {
  if (heroIndex_ == Hero::kVek) {
    if (!TurnToFace(order_.TargetPoint())) return;
    Game::World().Players().Bird()->FlyToOrder(*order_.BirdTarget());
  }
  ChangeState(PlayerState::Arrive);
  FinishOrder();
}

void CPlayer::UseOrderedMechanism() {
  CMechanism& mechanism = *order_.Mechanism();
  if (!TurnToFace(mechanism.GetPosition())) return;
  if (order_.Kind() == Kind::PlaceStatue) {
    UseStand(mechanism);
  } else {
    UseMechanism(mechanism);
  }
  // A hero who needed no turn is still walking, and would walk on into the mechanism.
  if (State() == PlayerState::Turn || State() == PlayerState::Move) ChangeState(PlayerState::Arrive);
  FinishOrder();
}

void CPlayer::FinishOrder() {
  order_.Clear();
  routeState_ = RouteState::Idle;
  orderFlags_.routed = false;
}

void CPlayer::ComeToRest() {
  orderFlags_.routed = orderFlags_.stayInPlace = false;
  if (routeState_ == RouteState::Walking || routeState_ == RouteState::Arrived) {
    // A refused order stays, for its marker and its hint.
    if (!order_.Refused()) order_.Clear();
    orderFlags_.following = false;
    if (StepAside()) FollowRoute();
    routeState_ = RouteState::SteppingAside;
    if (orderFlags_.following) return;
  } else if (routeState_ != RouteState::SteppingAside || cell_ != waypointCell_ || FollowRoute()) {
    return;
  } else if (!flags_.selected) {
    // The hero's mark is still where the step aside began.
    Game::World().Grid().RequestRefresh(GridRefresh::Dynamic);
  }
  routeState_ = RouteState::Idle;
  ChangeState(PlayerState::Arrive);
}

bool CPlayer::RequestRoute() {
  const CVoxel& grid = Game::World().Grid();
  CPathFinder& finder = Game::PathFinder();
  const PathRequest request = SearchBetween(cell_, routeCell_, heroIndex_ == Hero::kOru);
  const PathRequest screen = WidenedToScreen(request);
  const bool found = finder.Search(grid, request) || finder.Search(grid, screen) ||
                     SearchHoldingBothEnds(finder, grid, screen);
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
    moveTarget_ = routePoint_ = CellCentre(routeCell_);
    if (routeCell_ == cell_) {
      ChangeState(PlayerState::Arrive);
      return false;
    }
  } else {
    waypointCell_ = route_.Point(routeIndex_);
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
    return other.get() != this &&
           std::max(std::abs(offset.x), std::abs(offset.z)) <= other->OccupiedHalfSize();
  });
}

bool CPlayer::StepAside() {
  if (!IsInTheWay()) return false;
  routeCell_ = cell_;
  Game::World().Grid().NearestFreeCell(routeCell_, cell_);
  routePoint_ = CellCentre(routeCell_);
  return RequestRoute();
}

void CPlayer::UseMechanism(CMechanism& mechanism) {
  switch (mechanism.GetKind()) {
    case MechanismKind::Chest:
    case MechanismKind::Treasure:
      usedChest_ = mechanism.As<CMechanismChest>();
      usedTreasure_ = mechanism.As<CMechanismTreasure>();
      ChangeState(static_cast<CRewardContainer&>(mechanism).Open() ? PlayerState::UseMechanism
                                                                   : PlayerState::Idle);
      break;
    case MechanismKind::Clue: ReadClue(*mechanism.As<CMechanismClue>()); break;
    case MechanismKind::Hideout:
      hideout_ = mechanism.As<CMechanismHideout>();
      ChangeState(PlayerState::HideoutEnter);
      break;
    case MechanismKind::Stand:
    case MechanismKind::Statue: UseStatueOrStand(mechanism); break;
    case MechanismKind::SunTrigger:
      if (mechanism.As<CMechanismSunTrigger>()->IsCharged()) ChangeState(PlayerState::AveranZoomIn);
      break;
    default:
      ChangeState(PlayerState::Idle);
      Game::World().LevelCamera().StartActivationChain(mechanism, true);
  }
}

void CPlayer::ReadClue(CMechanismClue& clue) {
  readClue_ = &clue;
  const bool deciphers = heroIndex_ == Hero::kVek && clue.IsOn() && !clue.IsRead();
  ChangeState(deciphers ? PlayerState::VekZoomIn : PlayerState::ReadClue);
}
