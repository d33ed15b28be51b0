/*
 * Spreads a mechanism's change to the dependents that it puts out of step. Start queues them, and
 * Update then runs steps until one returns false, because a timer or the camera must be waited
 * for, the game has left play, or the queue is done. In each group the waypoint cameras are
 * applied first, and if they set the level camera flying, the rest of the group waits for its
 * arrival. Groups run in the order of the mechanism's dependents, so equal priorities have to
 * stand together there.
 */
#include "game/actors/mechanisms/activation_chain.h"

#include <algorithm>

#include "game/actors/mechanisms/controls/mechanism_plate.h"
#include "game/actors/mechanisms/level_camera.h"
#include "game/actors/mechanisms/script/mechanism_waypoint_camera.h"
#include "game/actors/mechanisms/surroundings.h"
#include "game/framework/game.h"
#include "game/world/level/game_world.h"
#include "game/world/visuals/particle_pool.h"

namespace {

using enum MechanismKind;

/// The seconds for which a completed combination flashes before anything follows from it.
constexpr float kCombinationDelay = 0.5f;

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
  // Only a dependent that needs all its inputs at once can form a combination; with another input
  // mode, one plate could be enough.
  if (!dependent.options.DrivenByInputs || dependent.inputMode != MechanismInputMode::And) return;
  if (IsOfKinds(dependent, kKindsWithoutCombination)) return;

  const auto add = [&plates](const CMechanism& input) {
    const auto* plate = input.As<CMechanismPlate>();
    if (plate && plate->IsSymbolPlate() && !plates.Contains(plate)) plates.PushBack(plate);
  };
  ForEachWantedInput(dependent, [&](const CMechanism& input) {
    // Looks through a trigger zone, one level deep, to the plates that feed it.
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

bool CActivationChain::CanStart() const { return Surroundings::IsInPlay() && IsIdle(); }

void CActivationChain::Start(CMechanism& mechanism, bool value, CLevelCamera& camera) {
  // The order matters: when a chain cannot start, Activate is not called and the mechanism stays
  // untouched.
  if (!CanStart() || !mechanism.Activate(value)) return;
  CollectChangedDependents(mechanism);
  // The mechanism stays activated, but without dependents to change no chain runs and no
  // checkpoint is requested.
  if (queue_.Empty()) return;

  state_ = ChainState::ApplyGroup;
  source_ = &mechanism;
  groupPriority_ = queue_.Front()->priority;
  // NeedsCamera also plays the plates' effects, so it must be asked just once, and only for an
  // activation.
  if (value && NeedsCamera()) {
    state_ = ChainState::Delay;
    delayTimer_ = kCombinationDelay;
    camera.chainNeedsCamera = true;
  }
  // The first step runs in the same frame, so without a delay the first group can change at once.
  Update(camera);
}

void CActivationChain::CollectChangedDependents(const CMechanism& mechanism) {
  for (CMechanism* dependent : mechanism.dependents) {
    if (dependent->IsOutOfStep()) queue_.PushBack(dependent);
  }
}

bool CActivationChain::NeedsCamera() const {
  Tresk::Array<const CMechanism*> plates;
  for (const CMechanism* dependent : queue_) CollectCombination(*dependent, plates);
  // The effects appear only when every plate is down, but the result is true as soon as a
  // combination exists, complete or not.
  if (std::ranges::all_of(plates, &CMechanism::IsActivated)) {
    for (const CMechanism* plate : plates)
      Game::World().Particles().PlayAt(EffectCategory::Activation, plate->GetPosition());
  }
  return !plates.Empty();
}

void CActivationChain::Update(CLevelCamera& camera) {
  while (Step(camera)) continue;
}

bool CActivationChain::Step(CLevelCamera& camera) {
  switch (state_) {
    case ChainState::Delay: return StepDelay();
    case ChainState::ApplyGroup: return StepApplyGroup(camera);
    case ChainState::WaitCamera: return StepWaitCamera(camera);
    case ChainState::Hold: return StepHold(camera);
    case ChainState::Idle: break;
  }
  return false;
}

bool CActivationChain::StepDelay() {
  if (!CountDown(delayTimer_)) return false;
  state_ = ChainState::ApplyGroup;
  return true;
}

bool CActivationChain::StepApplyGroup(CLevelCamera& camera) {
  if (queue_.Empty()) {
    End(camera);
    return false;
  }
  camera.chainNeedsCamera = camera.chainNeedsCamera || GroupHasCameraStop();
  ApplyGroup(kCameras);
  // Asked only after the cameras of the group have been updated, as that is what may start a
  // flight. Without one, the group is finished in this step.
  if (camera.IsInFlight()) {
    state_ = ChainState::WaitCamera;
    return false;
  }
  ApplyGroup(~kCameras);
  NextGroup();
  // Applying a group can take the game out of play; the chain then pauses and goes on at a later
  // Update.
  return Surroundings::IsInPlay();
}

bool CActivationChain::StepWaitCamera(CLevelCamera& camera) {
  if (camera.IsInFlight()) return false;
  ApplyGroup(~kCameras);
  // Done before the hold, so that the chain resumes with the next group and does not apply this
  // one twice.
  NextGroup();
  const CMechanismWaypointCamera* focus = camera.FocusCamera();
  if (focus && focus->Stop().holdTime > 0) {
    state_ = ChainState::Hold;
    holdTimer_ = focus->Stop().holdTime;
    return false;
  }
  state_ = ChainState::ApplyGroup;
  return Surroundings::IsInPlay();
}

bool CActivationChain::StepHold(CLevelCamera& camera) {
  if (!CountDown(holdTimer_)) return false;
  if (!Surroundings::IsPlayDisabled()) camera.ReturnToHero();
  state_ = ChainState::ApplyGroup;
  return true;
}

bool CActivationChain::GroupHasCameraStop() const {
  return std::ranges::any_of(queue_, [this](const CMechanism* dependent) {
    // Looks ahead as well: a stop in a group of higher priority counts, not just one in the
    // current group.
    const auto* camera = dependent->As<CMechanismWaypointCamera>();
    return camera && camera->priority >= groupPriority_ && camera->Stop().holdTime > 0;
  });
}

void CActivationChain::ApplyGroup(uint32_t kindMask) {
  for (CMechanism* dependent : queue_) {
    if (dependent->priority != groupPriority_ || !IsOfKinds(*dependent, kindMask)) continue;
    // Asked again because an earlier group may have brought the dependent back in step. Being out
    // of step means that On is the opposite of what is wanted, so flipping it is enough.
    if (dependent->IsOutOfStep()) {
      dependent->state.On = !dependent->state.On;
      dependent->state.Changed = true;
    }
    if (IsOfKinds(*dependent, kKindsThatActAtOnce)) dependent->Update();
  }
}

void CActivationChain::NextGroup() {
  while (!queue_.Empty() && queue_.Front()->priority == groupPriority_) queue_.Erase(0);
  if (!queue_.Empty()) groupPriority_ = queue_.Front()->priority;
}

void CActivationChain::End(CLevelCamera& camera) {
  state_ = ChainState::Idle;
  source_ = nullptr;
  camera.RestartOffScreenPatience();
  // Requested once the whole chain has run, so no checkpoint is asked for between two groups.
  Game::World().RequestCheckpoint();
}
