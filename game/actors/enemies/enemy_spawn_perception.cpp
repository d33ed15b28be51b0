/*
 * Decides in each frame whether the guard sees the current hero, and turns that into a gauge and
 * state changes. UpdatePerception tests sight first, then costumes, then moves the gauge, and only
 * then reacts, since the reactions read the new gauge value. Guards influence one another through
 * the danger zone's alert timer, which one raises and others linked to that zone read.
 * WouldSeeFromPost puts the same sight test to a planned start instead of the live guard.
 */
#include <algorithm>

#include "engine/scene/scene_node.h"
#include "game/actors/characters/facing.h"
#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/enemies/enemy_tuning.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/progress/profile_manager.h"
#include "game/world/level/game_world.h"
#include "game/world/zones/zone.h"

using Tresk::Vector3;

namespace {

// In seconds.
constexpr float kShortestGaugeTime = 0.01f;
constexpr float kSaluteHold = 2;
constexpr float kHeroRunTime = 1;
constexpr float kHeroCautionTime = 1;

/// Whether a clear line leads to the cell or to one of its eight neighbours.
bool IsCellExposed(GridCell eye, GridCell cell) {
  for (int dz = -1; dz <= 1; ++dz) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (Game::World().Grid().HasLineOfSight(eye, cell + GridCell{dx, dz})) return true;
    }
  }
  return false;
}

/// The sight test of a guard who stands at `eye` and sees by `cone`; `facing` gives the way it looks.
template <class Facing>
bool SeesFrom(const EnemyPerception& perception, const SightCone& cone, const Vector3& eye,
              const Vector3& heroPosition, const Facing& facing) {
  const float distance = Length(Flattened(heroPosition - eye));
  // This close, neither the guard's facing nor anything in between matters.
  if (distance <= perception.distanceMin) return true;
  if (distance >= cone.distanceMax) return false;
  const Vector3 bearing = Normalized(Flattened(heroPosition - eye));
  // The aperture is measured from the middle of the view, so 45 degrees covers 90 in all. The
  // angle comes first because the cell test may need nine lines of sight.
  return AngleBetweenDirections(bearing, facing()) <= cone.aperture &&
         IsCellExposed(WorldToCell(eye), WorldToCell(heroPosition));
}

float FillTime(const EnemyPerception& perception, float distance) {
  const float beyondNear = distance - perception.distanceMed;
  const float range = perception.alert.distanceMax - perception.distanceMed;
  // With distanceMed 2 and an alert distanceMax of 6, a hero at 4 has farness 0.5 and a fill time
  // midway between near and far. The alert range is used even for a calm guard. When both
  // distances are equal, farness jumps from 0 to 1 there instead of dividing by zero.
  const float farness = range != 0 ? Tresk::Saturate(beyondNear / range) : beyondNear > 0 ? 1 : 0;
  return std::max(Tresk::Lerp(perception.fillTimeNear, perception.fillTimeFar, farness), kShortestGaugeTime);
}

}  // namespace

void CEnemySpawn::UpdatePerception(float dt) {
  const CGameManager& manager = Game::Manager();
  const bool catching = state_ == EnemyState::CatchHero;
  // In test mode a catching guard still updates its gauge and seen hero, but the later check keeps
  // it from reacting.
  if (catching && manager.LevelMode != PlayMode::Test) return;
  if (!manager.IsPlaying() && !manager.IsInState(InLevelState::FreeLook)) return;

  CPlayer* hero = Game::World().Players().GetCurrentHero();
  const float distance = hero ? DistanceTo(hero->Position()) : 0;
  const bool inSight = hero && !hero->Flags().hidden && CanSeeHero(hero->Position());
  // A costume works only beyond distanceMin; at or within it the hero is seen as usual.
  const bool fooled = inSight && hero->Flags().costume && distance > perception_->distanceMin;
  const bool sees = inSight && !fooled;
  const bool salutes = fooled || (!sees && NoticesWaitingCostume());
  if (salutes) saluteTimer_ = 0;
  UpdateGauge(distance, dt, sees);
  seenHero_ = sees ? hero : nullptr;

  // A suspicious guard finishes its turn first. The gauge may fill meanwhile, but the catch waits
  // until it faces its target.
  if (catching || (state_ == EnemyState::Suspicious && !FacesTarget())) return;
  if (sees) {
    ReactToHero(*hero);
  } else if (salutes) {
    ChangeState(EnemyState::Salute);
    if (hero) hero->SneakFor(kHeroCautionTime);
  } else {
    ReactToNobody();
  }
}

bool CEnemySpawn::NoticesWaitingCostume() const {
  const CPlayerManager& players = Game::World().Players();
  const CPlayer* averan = players.GetHero(Hero::kAveran);
  // Concerns this hero only while another one is being played.
  return averan && averan != players.GetCurrentHero() && averan->Flags().costume &&
         averan->Flags().inDanger && CanSeeHero(averan->Position());
}

bool CEnemySpawn::CanSeeHero(const Vector3& heroPosition) const {
  const SightCone& cone = IsAlerted() ? perception_->alert : perception_->calm;
  return SeesFrom(*perception_, cone, position_, heroPosition, [this] { return GetEyeDirection(); });
}

bool CEnemySpawn::WouldSeeFromPost(const CPlayer& hero) const {
  const PatrolStart start = PlanPatrolStart();
  // An Inactive guard has no route and so never sees anyone.
  if (start.state == EnemyState::Inactive || hero.Flags().hidden) return false;
  // A restored guard takes his perception afresh, and starts calm.
  const EnemyPerception& perception = PerceptionOf(kind_, size_);
  const Vector3 facing = Forward(start.rotation);
  if (!SeesFrom(perception, perception.calm, start.position, hero.Position(), [&] { return facing; }))
    return false;
  // The same limit as in UpdatePerception: in costume, the hero is seen only at distanceMin or
  // nearer.
  return !hero.Flags().costume ||
         Length(Flattened(hero.Position() - start.position)) <= perception.distanceMin;
}

Vector3 CEnemySpawn::GetEyeDirection() const {
  // Only the Alerted state looks where the head points; in the others the head's animation does
  // not move the view. The bone's forward axis is opposite to the gaze, hence the minus.
  if (state_ != EnemyState::Alerted || !headBone_) return Forward(rotation_);
  return Normalized(Flattened(-Forward(headBone_->GetWorldTransform().rotation)));
}

float CEnemySpawn::DistanceTo(const Vector3& point) const { return Length(Flattened(point - position_)); }

void CEnemySpawn::UpdateGauge(float distance, float dt, bool sees) {
  if (!sees) {
    gauge_ = std::max(gauge_ - dt / std::max(perception_->drainTime, kShortestGaugeTime), 0.0f);
  } else if (distance < perception_->distanceMin) {
    gauge_ = 1;
  } else {
    // Without the help option the gauge fills twice as fast: a fill time of 3 seconds takes 1.5.
    const float haste = Game::Profile().options.help ? 1 : 2;
    gauge_ = std::min(gauge_ + dt / FillTime(*perception_, distance) * haste, 1.0f);
  }
}

void CEnemySpawn::ReactToHero(CPlayer& hero) {
  if (state_ == EnemyState::Suspicious) {
    if (gauge_ >= 1) ChangeState(EnemyState::CatchHero);
  } else if (state_ != EnemyState::AlertSuspicious) {
    // A gauge that is already full skips the wary state and leads straight to the catch. The
    // target facing is set only on this first reaction, so later frames in a wary state do not
    // follow the hero.
    const EnemyState wary =
        state_ == EnemyState::Alerted ? EnemyState::AlertSuspicious : EnemyState::Suspicious;
    ChangeState(gauge_ >= 1 ? EnemyState::CatchHero : wary);
    FaceToward(hero.Position());
  }
  RaiseZoneAlert(perception_->zoneAlert);
  hero.RunFor(kHeroRunTime);
}

void CEnemySpawn::ReactToNobody() {
  if (dangerZone_ && dangerZone_->alertTimer > 0) {
    // An alerted zone also rouses guards who saw nothing themselves. One who is startled completes
    // its turn before it looks around.
    if (state_ != EnemyState::AlertSuspicious || FacesTarget()) ChangeState(EnemyState::Alerted);
  } else if (state_ == EnemyState::Suspicious || state_ == EnemyState::Alerted) {
    ChangeState(EnemyState::AlertWait);
  } else if (state_ == EnemyState::Salute && saluteTimer_ >= kSaluteHold) {
    // The timer restarts whenever the costume is noticed, so the salute ends two seconds after the
    // last time.
    ChangeState(EnemyState::SaluteEnd);
  }
}

void CEnemySpawn::RaiseZoneAlert(float value) {
  if (!dangerZone_) return;
  // A weaker alert never shortens a running one: 5 seconds left and a value of 3 stay at 5. The
  // hero below is replaced in either case.
  dangerZone_->alertTimer = std::max({dangerZone_->alertTimer, value, 0.0f});
  dangerZone_->alertHero = Game::World().Players().CurrentHeroIndex();
}
