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
  if (!hero || hero->HeroIndex() != Hero::kAveran) return Hint::kSunTriggerWrongHero;
  if (trigger->IsCharged())
    return trigger->IsHeroNear() ? std::nullopt : std::optional(CPlayerOrder::kNoHint);
  if (!trigger->IsOn()) return Hint::kSunTriggerDisabled;
  return trigger->IsSpent() ? Hint::kSunTriggerSpent : Hint::kSunTriggerAsleep;
}

std::optional<int> HideoutRefusal(const CMechanism* mechanism, const CPlayer* hero) {
  const auto* hideout = mechanism ? mechanism->As<CMechanismHideout>() : nullptr;
  if (!hideout) return std::nullopt;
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

void CPlayerOrder::SetFromInput(const Vector3& facing, const Vector3& point, Kind newKind,
                                CMechanism* target) {
  const CPlayer* hero = Game::World().Players().GetCurrentHero();
  const float cancelRadius = kind == Kind::None ? kCancelRadiusAtRest : kCancelRadiusUnderWay;
  if (hero && newKind != Kind::PlaceStatue && Length(Flattened(point - hero->Position())) < cancelRadius)
    return Clear();

  ClearTargets();
  direction = facing;
  if (KeepsFollowing(newKind, point)) return;

  mechanism = target;
  std::optional<int> refusal = SunTriggerRefusal(mechanism, hero);
  if (!refusal) {
    if (newKind == Kind::PlaceStatue && !(mechanism && mechanism->CanHoldStatue())) return Clear();
    ChooseTargetCell(newKind, mechanism ? PointToUse(*mechanism, hero) : point, hero);
    refusal = HideoutRefusal(mechanism, hero);
  }
  SetKind(newKind);
  PlaceMarker();
  if (refusal) ShowRefusal(*refusal);
}

// While the held pointer passes over an obstacle, the hero carries on to the last open point.
bool CPlayerOrder::KeepsFollowing(Kind newKind, const Vector3& point) const {
  if (Game::Input().UsesGamepad()) return false;
  if (newKind != Kind::Follow || kind != Kind::Follow || refused) return false;
  const CVoxel& grid = Game::World().Grid();
  const GridCell cell = WorldToCell(point);
  return grid.Contains(cell) && !grid.IsWalkable(cell);
}

void CPlayerOrder::ChooseTargetCell(Kind newKind, const Vector3& point, const CPlayer* hero) {
  const CVoxel& grid = Game::World().Grid();
  const GridCell aimed = WorldToCell(point);
  const GridCell reference = hero ? hero->Cell() : aimed;
  targetCell = aimed;
  if (newKind == Kind::PlaceStatue) {
    targetCell = CellOnRing(aimed, kSupportReach, reference);
  } else if (newKind != Kind::TurnTo) {
    grid.BestFreeCellNear(targetCell, reference, PullOf(mechanism));
  }
  if (newKind != Kind::TurnTo) grid.NearestFreeCell(targetCell, reference);
  targetPoint = CellCentre(targetCell);
  destination = targetCell == aimed ? Flattened(point) : targetPoint;
}

void CPlayerOrder::GoToHero(int heroIndex) {
  const CPlayer* hero = Game::World().Players().GetCurrentHero();
  const CPlayer* other = Game::World().Players().GetHero(heroIndex);
  if (!hero || !other || other == hero) return Clear();

  ClearTargets();
  targetHero = heroIndex;
  targetPoint = other->Position();
  targetCell = CellOnRing(WorldToCell(targetPoint), kHeroReach, hero->Cell());
  Game::World().Grid().NearestFreeCell(targetCell, hero->Cell());
  destination = CellCentre(targetCell);
  SetKind(Kind::GoToHero);
  PlaceMarker();
}

void CPlayerOrder::SendBirdToEnemy(CEnemySpawn& guard) {
  ClearTargets();
  birdTarget = &guard;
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

void CPlayerOrder::ClearTargets() {
  mechanism = nullptr;
  birdTarget = nullptr;
  targetHero = Hero::kNone;
  speedMode = SpeedMode::Automatic;
  feedbackCode = kNoHint;
  direction = Vector3::Zero;
}

void CPlayerOrder::AimAt(const Vector3& point) {
  destination = targetPoint = point;
  targetCell = WorldToCell(point);
}

void CPlayerOrder::SetKind(Kind newKind) {
  kind = newKind;
  refused = fallsShort = false;
  feedbackTime = markerAlpha = 0;
  const bool noMarker = Game::Input().UsesGamepad();
  markerShown = !noMarker && kind != Kind::None && kind != Kind::Follow && kind != Kind::TurnTo;
  marker_.SetShown(markerShown);
  PaintMarker();
  if (markerShown) marker_.RestartAnimation();
}

void CPlayerOrder::SetPoint(const Vector3& point) {
  AimAt(point);
  PlaceMarker();
}

void CPlayerOrder::ShowRefusal(int code) {
  refused = true;
  feedbackCode = code;
  feedbackTime = 0;
  markerShown = markerShown || code >= 0;
  marker_.SetShown(markerShown);
  PaintMarker();
}

void CPlayerOrder::PlaceMarker() {
  const bool plainPoint = !mechanism && kind != Kind::GoToHero && kind != Kind::SendBird;
  marker_.Place(mechanism ? mechanism->GetPosition() : targetPoint, plainPoint ? kPointMarkerScale : 1);
}

void CPlayerOrder::PaintMarker() {
  marker_.SetColor(refused ? kRefusalColor : Tresk::Color::White, markerAlpha);
}

void CPlayerOrder::UpdateMarker(float dt, float distance) {
  if (refused && feedbackCode >= 0 && markerAlpha >= 1 && Game::Manager().State() == InLevelState::Play) {
    Hint::Show(feedbackCode);
    feedbackCode = kNoHint;
    feedbackTime = kRefusalTimeAfterHint;
  }
  const bool expired = refused && feedbackTime >= kRefusalSeconds;
  const float wanted =
      Tresk::Saturate((distance - kMarkerGoneWithin) / (kMarkerFullFrom - kMarkerGoneWithin));
  markerAlpha = Tresk::MoveTowards(markerAlpha, expired ? 0 : wanted, kMarkerFadeRate * dt);
  PaintMarker();
}
