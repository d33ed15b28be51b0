/*
 * Carries out the hero's current order, a little on each call of ExecuteOrder. An order starts
 * with StartOrder, follows its route waypoint by waypoint in ContinueRoute, and is acted on in
 * ActOnArrival. routeState and orderFlags remember the stage between calls, and order_ is cleared
 * once the order is finished. Without an order to execute, ComeToRest brings the hero to a stop,
 * stepping aside if need be.
 */
#include <utility>

#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/heroes/player_order.h"
#include "game/actors/heroes/quolo_bird.h"
#include "game/actors/hint_dialogue.h"
#include "game/actors/mechanisms/level_camera.h"
#include "game/actors/mechanisms/mechanism.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/input_manager.h"
#include "game/interface/hud/hud_input.h"
#include "game/world/level/game_world.h"

using Kind = PlayerOrderKind;

void CPlayer::ExecuteOrder() {
  if (orderFlags.busy) return ExecuteOrderWhileBusy();
  if (!HasExecutableOrder()) return ComeToRest();

  // A new target cell restarts the order even halfway along the old route. TurnTo has no route to
  // continue, so it starts here whatever the flags say.
  if (!orderFlags.routed || order_.targetCell != routeCell_ || order_.kind == Kind::TurnTo) {
    if (!StartOrder()) ComeToRest();
  } else if (orderFlags.following) {
    if (!ContinueRoute()) ComeToRest();
  } else if (routeState == RouteState::Arrived) {
    ActOnArrival();
  }
}

void CPlayer::ExecuteOrderWhileBusy() {
  // Other kinds are left pending, so that the running state can deal with them, as Hidden does. An
  // order for the bird is used up here, whether or not it could be sent.
  if (order_.kind != Kind::SendBird || order_.refused) return;
  if (heroIndex == Hero::kVek && IsInHideout())
    Game::World().Players().Bird()->FlyToOrder(*order_.birdTarget);
  order_.Clear();
}

// An order given to a hero who is not selected, or while a chain needs the camera, does not count,
// and ExecuteOrder brings the hero to rest.
bool CPlayer::HasExecutableOrder() const {
  const InLevelState level = Game::Manager().State();
  const bool playing =
      level == InLevelState::Play || level == InLevelState::HintWait || level == InLevelState::EventWait;
  return playing && !Game::World().LevelCamera().chainNeedsCamera && flags.selected && order_.IsPending();
}

bool CPlayer::StartOrder() {
  routeState = RouteState::Walking;
  orderFlags.routed = true;
  orderFlags.following = orderFlags.stayInPlace = false;
  routePoint_ = order_.destination;
  // Remembered so that the next call can tell whether the order has been given a new target.
  routeCell_ = order_.targetCell;

  if (order_.kind == Kind::SendBird) {
    // The bird needs no route from the hero, so the next call goes straight to ActOnArrival.
    routeState = RouteState::Arrived;
  } else if (order_.kind == Kind::TurnTo) {
    TurnAsOrdered();
  } else if (RequestRoute()) {
    SetOff();
  } else {
    order_.ShowRefusal(order_.kind == Kind::GoToHero ? Hint::kNoRouteToHero : CPlayerOrder::kNoHint);
    return false;
  }
  return true;
}

void CPlayer::TurnAsOrdered() {
  moveTarget = order_.targetPoint;
  FaceMoveTarget();
  ChangeState(PlayerState::Turn);
  // Finished at once, while the hero is still turning. routeState is then Idle, so ComeToRest
  // returns early on the next calls and does not disturb the turn.
  FinishOrder();
}

void CPlayer::SetOff() {
  FollowRoute();
  if (orderFlags.partialRoute) {
    order_.SetPoint(routePoint_);
    // The order's point has just been moved to where the route ends. This flag still tells
    // ContinueRoute that the real target was not reached.
    order_.fallsShort = true;
  } else if (Game::Input().UsesGamepad() && order_.kind != Kind::GoToHero && !order_.mechanism &&
             order_.targetCell == cell) {
    // With a gamepad, a plain order into the hero's own cell only turns him; he does not walk to a
    // point within it.
    orderFlags.stayInPlace = true;
    TurnTowards(order_.direction);
  }
}

bool CPlayer::ContinueRoute() {
  if (orderFlags.stayInPlace) return true;
  if (cell != waypointCell_) {
    // A hero who has been pushed off the route stops, and would wait for the waypoint for ever.
    if (IsSettled()) orderFlags.routed = false;
    return true;
  }
  // Reached a waypoint: true means the route goes on to another one, false that it has ended.
  if (FollowRoute()) return true;
  orderFlags.following = false;

  if (!order_.mechanism && order_.kind != Kind::GoToHero) {
    // A plain walk is complete here. Returning false lets ComeToRest stop the hero.
    order_.Clear();
    return false;
  }
  if (order_.fallsShort || orderFlags.partialRoute) {
    order_.ShowRefusal(Hint::kPartialRoute);
    return false;
  }
  routeState = RouteState::Arrived;
  return true;
}

void CPlayer::ActOnArrival() {
  if (order_.kind == Kind::GoToHero) return ExchangeStatues();
  if (order_.kind == Kind::SendBird) return SendBird();
  if (order_.mechanism) return UseOrderedMechanism();
  FinishOrder();
}

// Returns true once the hero faces the point; until then it starts a turn and returns false. The
// callers return without finishing the order, so the question is asked again on later calls.
bool CPlayer::TurnToFace(const Tresk::Vector3& point) {
  moveTarget = point;
  FaceMoveTarget();
  if (orientation == targetOrientation) return true;
  ChangeState(PlayerState::Turn);
  return false;
}

void CPlayer::ExchangeStatues() {
  CPlayer* other = Game::World().Players().GetHero(order_.targetHero);
  if (!other || other == this) return FinishOrder();

  // Turning would tear a hero out of a hideout, or off a platform.
  const bool otherFaces = other->orderFlags.busy || other->TurnToFace(position);
  if (!TurnToFace(other->position) || !otherFaces) return;

  // Either side may be null, in which case the statue simply changes hands. Both variants have to
  // be updated after the swap.
  std::swap(carriedStatue, other->carriedStatue);
  UpdateCarriedVariant();
  other->UpdateCarriedVariant();
  PulseHudBubble(other->heroIndex);
  ChangeState(PlayerState::Arrive);
  FinishOrder();
}

void CPlayer::SendBird() {
  // For any other hero the order just ends, without a turn.
  if (heroIndex == Hero::kVek) {
    if (!TurnToFace(order_.targetPoint)) return;
    Game::World().Players().Bird()->FlyToOrder(*order_.birdTarget);
  }
  ChangeState(PlayerState::Arrive);
  FinishOrder();
}

void CPlayer::UseOrderedMechanism() {
  CMechanism& mechanism = *order_.mechanism;
  // Runs again on later calls until the hero faces the mechanism, so nothing below happens before
  // that.
  if (!TurnToFace(mechanism.GetPosition())) return;
  if (order_.kind == Kind::PlaceStatue) {
    UseStand(mechanism);
  } else {
    UseMechanism(mechanism);
  }
  // A hero who needed no turn is still walking, and would walk on into the mechanism.
  if (state == PlayerState::Turn || state == PlayerState::Move) ChangeState(PlayerState::Arrive);
  FinishOrder();
}

void CPlayer::FinishOrder() {
  order_.Clear();
  // Idle also tells ComeToRest that there is nothing left to stop.
  routeState = RouteState::Idle;
  orderFlags.routed = false;
}

// Works in stages over several calls. From Walking or Arrived it drops the order and tries to step
// aside; while SteppingAside it waits for the waypoint; then it goes to Idle and Arrive. Once
// routeState is Idle, further calls return early.
void CPlayer::ComeToRest() {
  orderFlags.routed = orderFlags.stayInPlace = false;
  if (routeState == RouteState::Walking || routeState == RouteState::Arrived) {
    // A refused order stays, for its marker and its hint.
    if (!order_.refused) order_.Clear();
    orderFlags.following = false;
    if (StepAside()) FollowRoute();
    routeState = RouteState::SteppingAside;
    if (orderFlags.following) return;
  } else if (routeState != RouteState::SteppingAside || cell != waypointCell_ || FollowRoute()) {
    return;
  } else if (!flags.selected) {
    // The hero's mark is still where the step aside began.
    Game::World().Grid().RequestRefresh(GridRefresh::Dynamic);
  }
  routeState = RouteState::Idle;
  ChangeState(PlayerState::Arrive);
}
