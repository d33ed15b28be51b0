#include <algorithm>

#include "game/actors/mechanisms/controls/mechanism_plate.h"
#include "game/actors/mechanisms/level_camera.h"
#include "game/actors/mechanisms/script/mechanism_waypoint_camera.h"
#include "game/actors/mechanisms/surroundings.h"
#include "game/framework/game.h"
#include "game/framework/view/camera_manager.h"
#include "game/world/level/game_world.h"
#include "game/world/visuals/particle_pool.h"

namespace {

using enum MechanismKind;

/// The seconds for which a completed combination flashes before anything follows from it.
constexpr float kCombinationDelay = 0.5f;
/// The seconds for which a camera stop may leave the hero off screen.
constexpr float kOffScreenPatience = 0.5f;

constexpr uint32_t kCameras = KindMask(WaypointCamera);
constexpr uint32_t kKindsThatActAtOnce = KindMask(Event, WaypointCamera);
constexpr uint32_t kKindsWithoutCombination =
    KindMask(Event, Hideout, Trigger, WaypointCamera, Collectible, Flock);

bool IsOfKinds(const CMechanism& mechanism, uint32_t kindMask) {
  return (KindMask(mechanism.GetKind()) & kindMask) != 0;
}

/// Visits the inputs that it wants activated.
template <class Visit>
void ForEachWantedInput(const CMechanism& mechanism, Visit visit) {
  for (size_t i = 0; i < mechanism.inputs.Size(); ++i) {
    if (mechanism.links[i].expected) visit(*mechanism.inputs[i]);
  }
}

/// Adds the symbol plates that must all be down for the dependent. Those behind a trigger zone count only
/// while they are.
void CollectCombination(const CMechanism& dependent, Tresk::Array<const CMechanism*>& plates) {
  if (!dependent.options.DrivenByInputs || dependent.inputMode != MechanismInputMode::And) return;
  if (IsOfKinds(dependent, kKindsWithoutCombination)) return;

  const auto add = [&plates](const CMechanism& input) {
    const auto* plate = input.As<CMechanismPlate>();
    if (plate && plate->IsSymbolPlate() && !plates.Contains(plate)) plates.PushBack(plate);
  };
  ForEachWantedInput(dependent, [&](const CMechanism& input) {
    if (input.GetKind() != Trigger) return add(input);
    ForEachWantedInput(input, [&](const CMechanism& behind) {
      if (behind.IsActivated()) add(behind);
    });
  });
}

/// Returns whether it has run out.
bool CountDown(float& timer) {
  timer = std::max(timer - Game::FrameTime(), 0.0f);
  return !(timer > 0);
}

}  // namespace

bool CLevelCamera::CanStartChain() const { return Surroundings::IsInPlay() && IsChainIdle(); }

void CLevelCamera::StartActivationChain(CMechanism& mechanism, bool value) {
  if (!CanStartChain() || !mechanism.Activate(value)) return;
  CollectChangedDependents(mechanism);
  if (queue_.Empty()) return;

  chainState_ = ChainState::ApplyGroup;
  chainSource_ = &mechanism;
  groupPriority_ = queue_.Front()->priority;
  if (value && ChainNeedsCamera()) {
    chainState_ = ChainState::Delay;
    delayTimer_ = kCombinationDelay;
    chainNeedsCamera = true;
  }
  UpdateActivationChain();
}

void CLevelCamera::CollectChangedDependents(const CMechanism& mechanism) {
  for (CMechanism* dependent : mechanism.dependents) {
    if (dependent->IsOutOfStep()) queue_.PushBack(dependent);
  }
}

bool CLevelCamera::ChainNeedsCamera() const {
  Tresk::Array<const CMechanism*> plates;
  for (const CMechanism* dependent : queue_) CollectCombination(*dependent, plates);
  if (std::ranges::all_of(plates, &CMechanism::IsActivated)) {
    for (const CMechanism* plate : plates)
      Game::World().Particles().PlayAt(EffectCategory::Activation, plate->GetPosition());
  }
  return !plates.Empty();
}

void CLevelCamera::UpdateActivationChain() {
  if (IsChainIdle()) return UpdateIdle();
  while (StepChain()) continue;
}

void CLevelCamera::UpdateIdle() {
  const bool lookingAway = !chainNeedsCamera && Surroundings::IsInPlay() && !Game::Camera().IsBlending() &&
                           moving_ && !targetIsHero_ && focusCamera_;
  if (!moving_ || progress_ >= 1) chainNeedsCamera = false;

  offScreenTimer_ = lookingAway && IsHeroOffScreen() ? offScreenTimer_ + Game::FrameTime() : 0;
  if (offScreenTimer_ >= kOffScreenPatience) focusCamera_->Finish();
}

bool CLevelCamera::StepChain() {
  switch (chainState_) {
    case ChainState::Delay: return StepDelay();
    case ChainState::ApplyGroup: return StepApplyGroup();
    case ChainState::WaitCamera: return StepWaitCamera();
    case ChainState::Hold: return StepHold();
    case ChainState::Idle: break;
  }
  return false;
}

bool CLevelCamera::StepDelay() {
  if (!CountDown(delayTimer_)) return false;
  chainState_ = ChainState::ApplyGroup;
  return true;
}

bool CLevelCamera::StepApplyGroup() {
  if (queue_.Empty()) {
    EndChain();
    return false;
  }
  chainNeedsCamera = chainNeedsCamera || GroupHasCameraStop();
  ApplyGroup(kCameras);
  if (IsInFlight()) {
    chainState_ = ChainState::WaitCamera;
    return false;
  }
  ApplyGroup(~kCameras);
  NextGroup();
  return Surroundings::IsInPlay();
}

bool CLevelCamera::StepWaitCamera() {
  if (IsInFlight()) return false;
  ApplyGroup(~kCameras);
  NextGroup();
  if (focusCamera_ && focusCamera_->Stop().holdTime > 0) {
    chainState_ = ChainState::Hold;
    holdTimer_ = focusCamera_->Stop().holdTime;
    return false;
  }
  chainState_ = ChainState::ApplyGroup;
  return Surroundings::IsInPlay();
}

bool CLevelCamera::StepHold() {
  if (!CountDown(holdTimer_)) return false;
  if (!Surroundings::IsPlayDisabled()) ReturnToHero();
  chainState_ = ChainState::ApplyGroup;
  return true;
}

bool CLevelCamera::GroupHasCameraStop() const {
  return std::ranges::any_of(queue_, [this](const CMechanism* dependent) {
    const auto* camera = dependent->As<CMechanismWaypointCamera>();
    return camera && camera->priority >= groupPriority_ && camera->Stop().holdTime > 0;
  });
}

void CLevelCamera::ApplyGroup(uint32_t kindMask) {
  for (CMechanism* dependent : queue_) {
    if (dependent->priority != groupPriority_ || !IsOfKinds(*dependent, kindMask)) continue;
    if (dependent->IsOutOfStep()) {
      dependent->state.On = !dependent->state.On;
      dependent->state.Changed = true;
    }
    if (IsOfKinds(*dependent, kKindsThatActAtOnce)) dependent->Update();
  }
}

void CLevelCamera::NextGroup() {
  while (!queue_.Empty() && queue_.Front()->priority == groupPriority_) queue_.Erase(0);
  if (!queue_.Empty()) groupPriority_ = queue_.Front()->priority;
}

void CLevelCamera::EndChain() {
  chainState_ = ChainState::Idle;
  chainSource_ = nullptr;
  offScreenTimer_ = 0;
  Game::World().RequestCheckpoint();
}
