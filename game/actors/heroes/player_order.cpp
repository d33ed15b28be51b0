/*
 * Turns player input into one order for the current hero: a kind, a target, a cell to walk to and
 * a marker. Each way of giving an order drops the old targets first, fills in the new ones, and
 * then sets the kind before placing the marker, since the marker's scale depends on the kind.
 * CPlayer reads the result to find a route, and reports back through FallShortAt, ShowRefusal or
 * Clear. A refused order keeps its kind but is no longer pending, so the hero stops while
 * UpdateMarker fades the marker and asks for the hint.
 */
#include "game/actors/heroes/player_order.h"

#include <optional>

#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/hint_dialogue.h"
#include "game/actors/mechanisms/controls/mechanism_sun_trigger.h"
#include "game/actors/mechanisms/objects/mechanism_hideout.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/input_manager.h"
#include "game/world/level/game_world.h"

using Tresk::Vector3;
using Kind = PlayerOrderKind;

namespace {

// Nearer to the hero than this, a point cancels the order.
constexpr float kCancelRadiusAtRest = 0.3f;
// Smaller than at rest: a point 0.25 away cancels for an idle hero, but not for one who already
// has an order.
constexpr float kCancelRadiusUnderWay = 0.2f;

// How strongly a blocked target is moved towards the hero.
constexpr float kPointPull = 0.1f;
constexpr float kMechanismPull = 0.5f;
constexpr float kHideoutPull = 1;

// How many cells from it a hero stands to reach a stand or a plate, and another hero.
constexpr int kSupportReach = 5;
constexpr int kHeroReach = 4;

constexpr Tresk::Color kRefusalColor{1, 0, 0, 1};
constexpr float kPointMarkerScale = 0.5f;
constexpr float kMarkerGoneWithin = 0.25f;
constexpr float kMarkerFullFrom = 0.5f;
constexpr float kMarkerFadeRate = 5;
constexpr float kRefusalSeconds = 1;
constexpr float kRefusalTimeAfterHint = 0.9f;

/// The free cell nearest to `reference` on the square ring that lies `reach` cells around `centre`.
GridCell CellOnRing(GridCell centre, int reach, GridCell reference) {
  const CVoxel& grid = Game::World().Grid();
  // With the centre at 20 and a reach of 5, the outer corners lie at 15 and 24 on each axis and
  // the inner ones at 16 and 23, which leaves a ring one cell wide.
  const GridCell lower = centre - GridCell{reach, reach};
  const GridCell upper = centre + GridCell{reach - 1, reach - 1};
  GridCell cell = centre;
  grid.NearestFreeCellOutside(cell, lower, upper, lower + GridCell{1, 1}, upper - GridCell{1, 1}, reference);
  return cell;
}

float PullOf(const CMechanism* mechanism) {
  if (!mechanism) return kPointPull;
  return mechanism->GetKind() == MechanismKind::Hideout ? kHideoutPull : kMechanismPull;
}

/// Why the hero may not use the mechanism as a sun trigger; nothing for any other kind.
std::optional<int> SunTriggerRefusal(const CMechanism* mechanism, const CPlayer* hero) {
  const auto* trigger = mechanism ? mechanism->As<CMechanismSunTrigger>() : nullptr;
  if (!trigger) return std::nullopt;
  // Tested before the charge, so the wrong hero gets this hint even at a charged trigger.
  if (!hero || hero->HeroIndex() != Hero::kAveran) return Hint::kSunTriggerWrongHero;
  if (trigger->IsCharged())
    return trigger->IsHeroNear() ? std::nullopt : std::optional(CPlayerOrder::kNoHint);
  if (!trigger->IsOn()) return Hint::kSunTriggerDisabled;
  return trigger->IsSpent() ? Hint::kSunTriggerSpent : Hint::kSunTriggerAsleep;
}

std::optional<int> HideoutRefusal(const CMechanism* mechanism, const CPlayer* hero) {
  const auto* hideout = mechanism ? mechanism->As<CMechanismHideout>() : nullptr;
  if (!hideout) return std::nullopt;
  // The occupant's own order is refused without a hint; anyone else is told that the place is
  // taken.
  if (Hero::IsValid(hideout->occupant))
    return hero && hero->HeroIndex() == hideout->occupant ? CPlayerOrder::kNoHint : Hint::kHideoutOccupied;
  if (hero && hero->Flags().costume) return Hint::kHideoutRefusedInCostume;
  return std::nullopt;
}

/// A sun trigger is used from where the hero stands.
Vector3 PointToUse(const CMechanism& mechanism, const CPlayer* hero) {
  return hero && mechanism.GetKind() == MechanismKind::SunTrigger ? hero->Position()
                                                                  : mechanism.GetUsePoint();
}

}  // namespace

CPlayerOrder::CPlayerOrder() {
  PlaceMarker();
  SetKind(Kind::None);
}

void CPlayerOrder::SetFromInput(const Vector3& facing, const Vector3& point, PlayerOrderKind newKind,
                                CMechanism* target) {
  const CPlayer* hero = Game::World().Players().GetCurrentHero();
  const float cancelRadius = kind_ == Kind::None ? kCancelRadiusAtRest : kCancelRadiusUnderWay;
  if (hero && newKind != Kind::PlaceStatue && Length(Flattened(point - hero->Position())) < cancelRadius)
    return Clear();

  // This also resets the speed mode, so a caller who wants walking or running must set it after
  // this call. It comes before the test for following, so that a kept target still gets the new
  // direction.
  ClearTargets();
  direction_ = facing;
  if (KeepsFollowing(newKind, point)) return;

  mechanism_ = target;
  // A refusal here skips the choice of a cell, and the points of the previous order remain. The
  // hero does not walk to them, because a refused order is not pending.
  std::optional<int> refusal = SunTriggerRefusal(mechanism_, hero);
  if (!refusal) {
    if (newKind == Kind::PlaceStatue && !(mechanism_ && mechanism_->CanHoldStatue())) return Clear();
    ChooseTargetCell(newKind, mechanism_ ? PointToUse(*mechanism_, hero) : point, hero);
    refusal = HideoutRefusal(mechanism_, hero);
  }
  // SetKind withdraws any refusal, so ShowRefusal has to come after it.
  SetKind(newKind);
  PlaceMarker();
  if (refusal) ShowRefusal(*refusal);
}

// While the held pointer passes over an obstacle, the hero carries on to the last open point.
bool CPlayerOrder::KeepsFollowing(PlayerOrderKind newKind, const Vector3& point) const {
  if (Game::Input().UsesGamepad()) return false;
  if (newKind != Kind::Follow || kind_ != Kind::Follow || refused_) return false;
  const CVoxel& grid = Game::World().Grid();
  const GridCell cell = WorldToCell(point);
  // Only a blocked cell inside the grid keeps the old target; a point off the grid replaces it.
  return grid.Contains(cell) && !grid.IsWalkable(cell);
}

// Finds the cell to walk to, preferring cells near the hero, or near the aimed cell when there is
// no hero. A statue is placed from the ring around its support, a turn keeps the aimed cell even
// if it is blocked, and other kinds are pulled towards the hero by an amount that depends on the
// mechanism.
void CPlayerOrder::ChooseTargetCell(PlayerOrderKind newKind, const Vector3& point, const CPlayer* hero) {
  const CVoxel& grid = Game::World().Grid();
  const GridCell aimed = WorldToCell(point);
  const GridCell reference = hero ? hero->Cell() : aimed;
  targetCell_ = aimed;
  if (newKind == Kind::PlaceStatue) {
    targetCell_ = CellOnRing(aimed, kSupportReach, reference);
  } else if (newKind != Kind::TurnTo) {
    grid.BestFreeCellNear(targetCell_, reference, PullOf(mechanism_));
  }
  if (newKind != Kind::TurnTo) grid.NearestFreeCell(targetCell_, reference);
  targetPoint_ = CellCentre(targetCell_);
  // The exact point counts only while its own cell was kept. Once the target has moved to another
  // cell, the hero goes to the centre of that cell.
  destination_ = targetCell_ == aimed ? Flattened(point) : targetPoint_;
}

void CPlayerOrder::GoToHero(int heroIndex) {
  const CPlayer* hero = Game::World().Players().GetCurrentHero();
  const CPlayer* other = Game::World().Players().GetHero(heroIndex);
  if (!hero || !other || other == hero) return Clear();

  ClearTargets();
  targetHero_ = heroIndex;
  // The target point stays on the other hero, where the marker is drawn, while the destination is
  // a cell beside them.
  targetPoint_ = other->Position();
  targetCell_ = CellOnRing(WorldToCell(targetPoint_), kHeroReach, hero->Cell());
  Game::World().Grid().NearestFreeCell(targetCell_, hero->Cell());
  destination_ = CellCentre(targetCell_);
  SetKind(Kind::GoToHero);
  PlaceMarker();
}

// The hero needs no route for this kind, so the target cell may be the enemy's own. Only the
// enemy's address is kept, so the enemy must outlive the order.
void CPlayerOrder::SendBirdToEnemy(CEnemySpawn& guard) {
  ClearTargets();
  birdTarget_ = &guard;
  AimAt(guard.Position());
  SetKind(Kind::SendBird);
  PlaceMarker();
}

void CPlayerOrder::ResetAtPoint(const Vector3& point) {
  Clear();
  AimAt(point);
}

void CPlayerOrder::Clear() {
  SetKind(Kind::None);
  ClearTargets();
}

// Leaves the kind, the refusal flag and the points alone. SetKind resets the flag.
void CPlayerOrder::ClearTargets() {
  mechanism_ = nullptr;
  birdTarget_ = nullptr;
  targetHero_ = Hero::kNone;
  speedMode_ = SpeedMode::Automatic;
  feedbackCode_ = kNoHint;
  direction_ = Vector3::Zero;
}

void CPlayerOrder::AimAt(const Vector3& point) {
  destination_ = targetPoint_ = point;
  targetCell_ = WorldToCell(point);
}

// Starts afresh even when the kind is unchanged: the marker is transparent again and UpdateMarker
// fades it in.
void CPlayerOrder::SetKind(PlayerOrderKind newKind) {
  kind_ = newKind;
  refused_ = fallsShort_ = false;
  feedbackTime_ = markerAlpha_ = 0;
  const bool noMarker = Game::Input().UsesGamepad();
  markerShown_ = !noMarker && kind_ != Kind::None && kind_ != Kind::Follow && kind_ != Kind::TurnTo;
  marker_.SetShown(markerShown_);
  PaintMarker();
  if (markerShown_) marker_.RestartAnimation();
}

// Moves the target cell too. If that differs from the cell of the hero's route, ExecuteOrder
// starts the order anew.
void CPlayerOrder::SetPoint(const Vector3& point) {
  AimAt(point);
  PlaceMarker();
}

void CPlayerOrder::FallShortAt(const Vector3& point) {
  SetPoint(point);
  // Set last, and lost at the next SetKind, so it holds for this order only.
  fallsShort_ = true;
}

void CPlayerOrder::ShowRefusal(int code) {
  refused_ = true;
  feedbackCode_ = code;
  feedbackTime_ = 0;
  // A code with a hint brings up the marker even where the kind or the pad hides it, because the
  // hint waits for the marker to be fully shown.
  markerShown_ = markerShown_ || code >= 0;
  marker_.SetShown(markerShown_);
  PaintMarker();
}

void CPlayerOrder::PlaceMarker() {
  const bool plainPoint = !mechanism_ && kind_ != Kind::GoToHero && kind_ != Kind::SendBird;
  marker_.Place(mechanism_ ? mechanism_->GetPosition() : targetPoint_, plainPoint ? kPointMarkerScale : 1);
}

void CPlayerOrder::PaintMarker() {
  marker_.SetColor(refused_ ? kRefusalColor : Tresk::Color::White, markerAlpha_);
}

void CPlayerOrder::UpdateMarker(float dt, float distance) {
  feedbackTime_ += dt;
  if (refused_ && feedbackCode_ >= 0 && markerAlpha_ >= 1 && Game::Manager().State() == InLevelState::Play) {
    Hint::Show(feedbackCode_);
    // Forgetting the code makes the hint appear once per refusal.
    feedbackCode_ = kNoHint;
    // Leaves 0.1 of the 1 second before the red marker starts to fade.
    feedbackTime_ = kRefusalTimeAfterHint;
  }
  const bool expired = refused_ && feedbackTime_ >= kRefusalSeconds;
  // At a distance of 0.375 this gives 0.5; from 0.5 on it is 1, and within 0.25 it is 0.
  const float wanted =
      Tresk::Saturate((distance - kMarkerGoneWithin) / (kMarkerFullFrom - kMarkerGoneWithin));
  // At a rate of 5 a full fade takes 0.2 seconds.
  markerAlpha_ = Tresk::MoveTowards(markerAlpha_, expired ? 0 : wanted, kMarkerFadeRate * dt);
  PaintMarker();
}
