/*
 * Finds what a gamepad player could act on from where the hero stands, and shows a marker on it.
 * Update collects key guards, a mechanism and another hero; GetTargetKind then picks one by a
 * fixed priority, from which TargetToShow makes the marker's target. ReadPadTarget gives the same
 * choice to other code as a kind and an id. The marker exists only while a gamepad is in use,
 * though the search runs either way.
 */
#include "game/actors/heroes/pad_target_indicator.h"

#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/mechanisms/level_camera.h"
#include "game/actors/mechanisms/mechanism.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/input_manager.h"
#include "game/world/grid/best_candidate.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"

namespace {

constexpr float kReach = 2;
constexpr float kNoDistanceLimit = -1;
// Alpha gained per second, so a full fade takes a fifth of a second.
constexpr float kFadeRate = 5;

const CPlayerManager& Players() { return Game::World().Players(); }

bool ShowsKeyGuards(InLevelState state) {
  return state == InLevelState::Play || state == InLevelState::FreeLook ||
         state == InLevelState::HintDialogue || state == InLevelState::EventMessage;
}

}  // namespace

void CPadTargetIndicator::Reset() {
  // Drops the old marker first, so that ShowForPadOnly makes a new one if a gamepad is in use.
  EndLevel();
  ShowForPadOnly();
}

void CPadTargetIndicator::EndLevel() {
  ClearKeyGuards();
  ClearTargets();
  indicator_.reset();
  shownTarget_ = {};
  alpha_ = 0;
}

void CPadTargetIndicator::ClearKeyGuards() {
  keyGuards = {};
  keyGuardsOnScreen = 0;
  nearestKey = kNoLevelKey;
}

void CPadTargetIndicator::ClearTargets() {
  sunTarget = mechanismTarget = nullptr;
  heroTarget = Hero::kNone;
}

void CPadTargetIndicator::Update() {
  // While play is disabled, the results of the last update stay as they are.
  if (Game::Manager().PlayDisabled()) return;
  FindNearby();
  const CPlayer* hero = Players().GetCurrentHero();
  if (hero && !hero->IsInHideout()) {
    FindMechanism(*hero);
    FindHero(*hero);
  } else {
    // Without a hero, or with one in a hideout, the earlier targets must go, or GetTargetKind
    // would still offer them.
    ClearTargets();
  }
  UpdateIndicator();
}

void CPadTargetIndicator::FindNearby() {
  // Cleared before the early return, so no guards are left over in states that do not show them.
  ClearKeyGuards();
  const CLevelCamera& camera = Game::World().LevelCamera();
  const CPlayer* hero = Players().GetCurrentHero();
  // Past this line either the camera has a focus or hero is not null, which the choice of centre
  // below depends on.
  if (!ShowsKeyGuards(Game::Manager().State()) || (!camera.focusActive && !hero)) return;

  const KeyCarriers found = Game::World().Section().CollectEnemiesOnScreen(
      camera.focusActive ? camera.focusPoint : hero->Position(), kNoDistanceLimit);
  keyGuards = found.carriers;
  keyGuardsOnScreen = found.onScreenMask;
  nearestKey = found.nearestKey;
}

void CPadTargetIndicator::FindMechanism(const CPlayer& hero) {
  mechanismTarget = Game::World().Section().FindNearestUsableMechanism(
      hero.Position(), hero.CarriedStatue() != nullptr, kReach);
}

void CPadTargetIndicator::FindHero(const CPlayer& hero) {
  BestCandidate<int> nearest;
  for (const auto& other : Players().Heroes()) {
    const bool available = Game::Manager().IsHeroAvailable(other->HeroIndex());
    // The hero himself drops out here too, since his variant equals his own. Nobody is offered
    // while he carries no statue.
    if (!hero.CarriedStatue() || !available || other->CarriedVariant() == hero.CarriedVariant()) continue;
    const float distanceSquared = DistanceSquared(hero.Position(), other->Position());
    // Compares squares to save a root: with a reach of 2 the limit is 4, and a hero exactly 2 away
    // is out of reach.
    if (distanceSquared < Tresk::Square(kReach)) nearest.Offer(other->HeroIndex(), distanceSquared);
  }
  heroTarget = nearest.ValueOr(Hero::kNone);
}

CEnemySpawn* CPadTargetIndicator::NearestKeyGuard() const {
  // The range test covers the case where no key was found, and gives null.
  return nearestKey >= 0 && nearestKey < kKeyCount ? keyGuards[static_cast<size_t>(nearestKey)] : nullptr;
}

bool CPadTargetIndicator::IsKeyGuardOnScreen(int key) const {
  // One bit for each key: a mask of 5 means that the guards of keys 0 and 2 are on screen.
  return key >= 0 && key < kKeyCount && (keyGuardsOnScreen >> key & 1) != 0;
}

// The order of the tests is the priority: a mechanism in reach hides the rest, then comes Vek's
// guard or Averan's sun target, and another hero is last. Outside normal play there is no target.
PadTargetKind CPadTargetIndicator::GetTargetKind() const {
  if (Game::Manager().State() != InLevelState::Play || Game::World().LevelCamera().chainNeedsCamera)
    return PadTargetKind::None;
  if (mechanismTarget)
    return mechanismTarget->CanHoldStatue() ? PadTargetKind::Support : PadTargetKind::Mechanism;

  const int current = Players().CurrentHeroIndex();
  if (current == Hero::kVek && NearestKeyGuard() && IsKeyGuardOnScreen(nearestKey))
    return PadTargetKind::Guard;
  if (current == Hero::kAveran && sunTarget) return PadTargetKind::Special;
  return heroTarget != Hero::kNone ? PadTargetKind::Hero : PadTargetKind::None;
}

// Must not be called on an empty target: with no guard and no mechanism, it reads the hero.
Tresk::Vector3 CPadTargetIndicator::Target::Position() const {
  if (guard) return guard->Position();
  return mechanism ? mechanism->GetPosition() : hero->Position();
}

CPadTargetIndicator::Target CPadTargetIndicator::TargetToShow() const {
  switch (GetTargetKind()) {
    case PadTargetKind::None: break;
    case PadTargetKind::Guard: return {.guard = NearestKeyGuard()};
    case PadTargetKind::Special: return {.mechanism = sunTarget};
    case PadTargetKind::Mechanism:
    case PadTargetKind::Support:
      // A plate gets no marker, although GetTargetKind still reports it and it can still be used.
      if (mechanismTarget->GetKind() == MechanismKind::Plate) break;
      return {.mechanism = mechanismTarget};
    case PadTargetKind::Hero: return {.hero = Players().GetHero(heroTarget)};
  }
  return {};
}

void CPadTargetIndicator::ShowForPadOnly() {
  const bool usesPad = Game::Input().UsesGamepad();
  // Nothing to do while the marker's existence already matches the input device.
  if (usesPad == indicator_.has_value()) return;
  if (usesPad) {
    indicator_.emplace();
  } else {
    indicator_.reset();
  }
  // Forgetting the target makes UpdateIndicator see a change, so a new marker is placed and shown.
  shownTarget_ = {};
  alpha_ = 0;
}

void CPadTargetIndicator::UpdateIndicator() {
  ShowForPadOnly();
  if (!indicator_) return;
  const Target target = TargetToShow();
  const bool shown = target != Target{};
  // Runs when the target changes, also to or from none. Alpha restarts at 0, so a new target fades
  // in and a lost one disappears at once.
  if (target != shownTarget_) {
    shownTarget_ = target;
    indicator_->SetShown(shown);
    if (shown) indicator_->Place(target.Position(), 1);
    alpha_ = 0;
  }
  // At 60 frames a second each frame adds about 0.083, so the marker is opaque after some 12
  // frames.
  if (shown) alpha_ = Tresk::Saturate(alpha_ + kFadeRate * Game::FrameTime());
  indicator_->SetColor(Tresk::Color::White, alpha_);
}

PadTarget ReadPadTarget() {
  if (!Game::World().IsLoaded()) return {};
  const CPadTargetIndicator& indicator = Game::World().PadIndicator();
  // What the id means depends on the kind: an enemy, a mechanism or a hero index. Mechanism and
  // Special leave it at its default.
  PadTarget target{.kind = indicator.GetTargetKind(), .currentHero = Players().CurrentHeroIndex()};
  // GetTargetKind returns Guard only when there is a nearest key guard, so the pointer is not null
  // here; the same holds for mechanismTarget with Support.
  if (target.kind == PadTargetKind::Guard) target.id = indicator.NearestKeyGuard()->Id();
  if (target.kind == PadTargetKind::Support) target.id = indicator.mechanismTarget->Id();
  if (target.kind == PadTargetKind::Hero) target.id = indicator.heroTarget;
  return target;
}
