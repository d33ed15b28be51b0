/*
 * Carries a sun from sleep to Spent as Averan comes near and uses her medal. Update wakes it
 * within kReach; StayAwake starts Gathering when she gathers light, and once Full it waits until
 * released_ is set and a chain can start. That chain calls Activate, which sets the lasting
 * Activated flag. From Awake, her leaving or the loss of IsOn sends it back to sleep; from
 * Gathering on, neither is looked at.
 */
#include "game/actors/mechanisms/controls/mechanism_sun_trigger.h"

#include "game/actors/heroes/pad_target_indicator.h"
#include "game/actors/heroes/player.h"
#include "game/actors/mechanisms/surroundings.h"
#include "game/framework/game.h"
#include "game/world/level/game_world.h"

using enum SunState;

namespace {

// Compared squared, on the flattened offset: 3 by 3 units gives 18, within 20.25, while 4 by 3
// gives 25 and is out of reach.
constexpr float kReach = 4.5f;

bool IsAveranIn(PlayerState state) {
  const CPlayer* averan = Surroundings::GetHero(Hero::kAveran);
  return !Surroundings::IsPlayDisabled() && averan && averan->State() == state;
}

}  // namespace

std::optional<float> CMechanismSunTrigger::RayTest(const Tresk::Vector3& origin,
                                                   const Tresk::Vector3& direction) {
  // Relies on the order of SunState: Ready to Rising come before Waking and get the lower box,
  // while FallingAsleep comes after it and keeps the tall one.
  constexpr float kDownHalfHeight = 0.1f, kAsleepHalfHeight = 0.25f, kAwakeHalfHeight = 0.6f;
  return RayTestPickBox(origin, direction,
                        !IsOn()                ? kDownHalfHeight
                        : AnimState() < Waking ? kAsleepHalfHeight
                                               : kAwakeHalfHeight);
}

void CMechanismSunTrigger::ApplyState() {
  SetAnimState(!IsOn() ? Down : IsActivated() ? Spent : Ready);
  StopSound(true);
}

void CMechanismSunTrigger::Update() {
  switch (AnimState()) {
    case Ready: return IsOn() ? AdvanceIf(!IsInActiveFog() && IsHeroNear(), Waking) : SetAnimState(Lowering);
    case Lowering: return AdvanceAfterClip(Down);
    case Down: return AdvanceIf(IsOn(), Rising);
    case Rising:
    case FallingAsleep: return AdvanceAfterClip(Ready);
    case Waking:
      AdvanceAfterClip(Awake);
      if (AnimState() == Awake) UpdateSound();
      return;
    case Awake: return StayAwake();
    // Watched already while the clip plays, since she may lower the medal before it is Full.
    case Gathering: WatchMedal(); return AdvanceAfterClip(Full);
    case Full: return ReleaseWithMedal();
    case Releasing: return AdvanceAfterClip(Spent);
    case Spent:
    case None: return;
  }
}

void CMechanismSunTrigger::StayAwake() {
  if (!IsOn() || !IsHeroNear()) {
    SetAnimState(FallingAsleep);
    StopSound(true);
  } else if (IsAveranIn(PlayerState::AveranGatherLight)) {
    SetAnimState(Gathering);
    released_ = false;
    UpdateSound();
  } else {
    Game::World().PadIndicator().sunTarget = this;
  }
}

void CMechanismSunTrigger::WatchMedal() {
  // A platform that starts to turn makes her lower the medal early.
  released_ = released_ || IsAveranIn(PlayerState::AveranReleaseLight) || IsAveranIn(PlayerState::OnPlatform);
}

void CMechanismSunTrigger::ReleaseWithMedal() {
  WatchMedal();
  // Activate accepts the light only in Full, so the chain has to start before the state moves on.
  if (!released_ || !TryStartChain(true)) return;
  SetAnimState(Releasing);
  StopSound(true);
}

bool CMechanismSunTrigger::Activate(bool value) {
  if (!value || AnimState() != Full) return false;
  state.Activated = true;
  return true;
}

bool CMechanismSunTrigger::IsHeroNear() const {
  if (Surroundings::IsPlayDisabled() || Surroundings::CurrentHeroIndex() != Hero::kAveran) return false;
  const CPlayer* averan = Surroundings::CurrentHero();
  return averan && LengthSquared(Flattened(averan->Position() - GetPosition())) <= Tresk::Square(kReach);
}
