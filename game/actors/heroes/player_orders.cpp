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
#include "game/actors/mechanisms/objects/mechanism_stand.h"
#include "game/actors/mechanisms/objects/mechanism_statue.h"
#include "game/actors/mechanisms/objects/mechanism_treasure.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/input_manager.h"
#include "game/interface/hud/hud_input.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"

namespace {

/// The mechanism itself when it is of that kind, else the one that shares its cell_, else null.
template <class Kind>
Kind* FindAt(CMechanism& mechanism) {
  if (Kind* itself = mechanism.As<Kind>()) return itself;
  return static_cast<Kind*>(Game::World().Section().FindMechanismAtCell(mechanism.Cell, Kind::kKind));
}

}  // namespace

using Kind = PlayerOrderKind;

void CPlayer::ExecuteOrder() {
  if (orderFlags_.busy) return ExecuteOrderWhileBusy();
  if (!HasExecutableOrder()) return ComeToRest();

  if (!orderFlags_.routed || order_.targetCell != routeCell_ || order_.kind == Kind::TurnTo) {
    if (!StartOrder()) ComeToRest();
  } else if (orderFlags_.following) {
    if (!ContinueRoute()) ComeToRest();
  } else if (routeState_ == RouteState::Arrived) {
    ActOnArrival();
  }
}

void CPlayer::ExecuteOrderWhileBusy() {
  if (order_.kind != Kind::SendBird || order_.refused) return;
  if (heroIndex_ == Hero::kVek && IsInHideout())
    Game::World().Players().Bird()->FlyToOrder(*order_.birdTarget);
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
  routePoint_ = order_.destination;
  routeCell_ = order_.targetCell;

  if (order_.kind == Kind::SendBird) {
    routeState_ = RouteState::Arrived;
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
  moveTarget_ = order_.targetPoint;
  FaceMoveTarget();
  ChangeState(PlayerState::Turn);
  FinishOrder();
}

void CPlayer::SetOff() {
  FollowRoute();
  if (orderFlags_.partialRoute) {
    order_.SetPoint(routePoint_);
    order_.fallsShort = true;
  } else if (Game::Input().UsesGamepad() && order_.kind != Kind::GoToHero && !order_.mechanism &&
             order_.targetCell == cell_) {
    orderFlags_.stayInPlace = true;
    TurnTowards(order_.direction);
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

  if (!order_.mechanism && order_.kind != Kind::GoToHero) {
    order_.Clear();
    return false;
  }
  if (order_.fallsShort || orderFlags_.partialRoute) {
    order_.ShowRefusal(Hint::kPartialRoute);
    return false;
  }
  routeState_ = RouteState::Arrived;
  return true;
}

void CPlayer::ActOnArrival() {
  if (order_.kind == Kind::GoToHero) return ExchangeStatues();
  if (order_.kind == Kind::SendBird) return SendBird();
  if (order_.mechanism) return UseOrderedMechanism();
  FinishOrder();
}

bool CPlayer::TurnToFace(const Tresk::Vector3& point) {
  moveTarget_ = point;
  FaceMoveTarget();
  if (orientation_ == targetOrientation_) return true;
  ChangeState(PlayerState::Turn);
  return false;
}

void CPlayer::ExchangeStatues() {
  CPlayer* other = Game::World().Players().GetHero(order_.targetHero);
  if (!other || other == this) return FinishOrder();

  // Turning would tear a hero out of a hideout_, or off a platform_.
  const bool otherFaces = other->orderFlags_.busy || other->TurnToFace(position_);
  if (!TurnToFace(other->position_) || !otherFaces) return;

  CMechanismStatue* const given = carriedStatue_;
  Carry(other->carriedStatue_);
  other->Carry(given);
  PulseHudBubble(other->heroIndex_);
  ChangeState(PlayerState::Arrive);
  FinishOrder();
}

void CPlayer::SendBird() {
  if (heroIndex_ == Hero::kVek) {
    if (!TurnToFace(order_.targetPoint)) return;
    Game::World().Players().Bird()->FlyToOrder(*order_.birdTarget);
  }
  ChangeState(PlayerState::Arrive);
  FinishOrder();
}

void CPlayer::UseOrderedMechanism() {
  CMechanism& mechanism = *order_.mechanism;
  if (!TurnToFace(mechanism.GetPosition())) return;
  if (order_.kind == Kind::PlaceStatue) {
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
    if (!order_.refused) order_.Clear();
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

void CPlayer::UseStatueOrStand(CMechanism& mechanism) {
  const CMechanismStand* stand = FindAt<CMechanismStand>(mechanism);
  if (stand && !stand->IsOn()) return Hint::Show(Hint::kStandDisabled);

  targetStatue_ = FindAt<CMechanismStatue>(mechanism);
  if (!targetStatue_) {
    PutStatueOn(mechanism);
  } else if (!carriedStatue_) {
    ChangeState(PlayerState::PickStatue);
  } else if (!TrySwapStatue()) {
    Hint::Show(Hint::kStatueExchangeRefused);
  }
}

void CPlayer::UseStand(CMechanism& support) {
  if (!support.CanHoldStatue() || !carriedStatue_) return;
  if (support.GetKind() == MechanismKind::Stand && !support.IsOn()) return Hint::Show(Hint::kStandDisabled);

  targetStatue_ = FindAt<CMechanismStatue>(support);
  if (targetStatue_) {
    TrySwapStatue();
  } else {
    PutStatueOn(support);
  }
}

bool CPlayer::TrySwapStatue() {
  if (targetStatue_->Support() != StatueSupport::Plate) return false;
  if (targetStatue_->GetVariant() == carriedStatue_->GetVariant()) return false;
  carriedStatue_->Cell = targetStatue_->Cell;
  ChangeState(PlayerState::SwapOnStand);
  return true;
}

// A plate takes any statue, a stand only that of its own variant.
void CPlayer::PutStatueOn(const CMechanism& support) {
  const auto wanted = static_cast<int>(support.Variant);
  if (support.GetKind() == MechanismKind::Stand &&
      (!carriedStatue_ || carriedStatue_->GetVariant() != wanted))
    return Hint::Show(static_cast<int>(Hint::kWrongStatue + support.Variant));
  carriedStatue_->Cell = support.Cell;
  ChangeState(PlayerState::PutOnStand);
}
