/*
 * Opens and closes a pedestal with On, and passes on as its output whether its cell is occupied.
 * Occupancy is read from the grid, not from a statue. A timed stand also counts down while it is
 * on and empty, and switches itself off at zero.
 */
#include "game/actors/mechanisms/objects/mechanism_stand.h"

#include <algorithm>

#include "game/actors/mechanisms/surroundings.h"
#include "game/framework/data/tagged_stream.h"
#include "game/framework/game.h"
#include "game/world/level/game_world.h"
#include "game/world/visuals/game_particle_object.h"
#include "game/world/visuals/node_placement.h"
#include "game/world/visuals/particle_pool.h"

namespace {

/// The seconds for which a timed stand may be empty, in all.
constexpr float kEmptyTimeAllowed = 0.5f;
constexpr Tresk::Vector3 kMarkerPosition{0, 0.4f, -0.12f};

}  // namespace

bool CMechanismStand::LoadExtra(CTaggedStream& stream) {
  if (stream.Version() >= MechanismFormat::kTimedStandVersion) timed_ = stream.ReadU8() != 0;
  return true;
}

void CMechanismStand::SaveExtra(CTaggedStream& stream) const { stream.WriteU8(timed_); }

void CMechanismStand::CreateVisuals() {
  CMechanism::CreateVisuals();
  CreateMarker();
}

void CMechanismStand::ReleaseVisuals() {
  ReleaseMarker();
  CMechanism::ReleaseVisuals();
}

void CMechanismStand::CreateMarker() {
  // The null check keeps a repeated call from spawning a second marker and losing the first.
  if (marker_ || Surroundings::LevelMode() == PlayMode::Editor) return;
  marker_ = Game::World().Particles().Spawn(EffectCategory::StandMarker);
  if (!marker_) return;
  marker_->SetEmitting(false);
  HangAtOrigin(*marker_->node, *Visual.Root());
  marker_->node->SetLocalTransform({kMarkerPosition});
}

void CMechanismStand::ReleaseMarker() {
  // The pointer is cleared in the same step, so the destructor doesn't release the marker again
  // after ReleaseVisuals.
  if (marker_) Game::World().Particles().Release(*std::exchange(marker_, nullptr));
}

void CMechanismStand::ApplyState() {
  COpeningMechanism::ApplyState();
  // Refilled only here. Putting a statue back doesn't restore the time, so 0.3 seconds empty now
  // and 0.2 later use it up.
  timer_ = kEmptyTimeAllowed;
}

void CMechanismStand::Update() {
  const bool occupied = IsOccupied();
  // Comes before the base Update, so that it already sees On as false in the frame in which the
  // time runs out.
  if (timed_ && IsOn() && !occupied) CountDown();
  const OpenState shown = AnimState();
  COpeningMechanism::Update();
  if (AnimState() != shown && (AnimState() == OpenState::Opening || AnimState() == OpenState::Closing))
    UpdateRootAfterStartup();
  // Tried on each Update until Activate has brought the output in line with the occupancy.
  if (occupied != IsActivated()) TryStartChain(occupied);
  if (marker_) marker_->SetEmitting(Surroundings::LevelMode() == PlayMode::Play && IsOn() && IsActivated());
}

bool CMechanismStand::Activate(bool value) {
  state.Activated = value;
  if (!value) UpdateRootAfterStartup();
  return true;
}

bool CMechanismStand::IsOccupied() const {
  return !Surroundings::IsPlayDisabled() && Game::World().Grid().TestRectBits(Cell, Cell);
}

void CMechanismStand::CountDown() {
  timer_ = std::max(timer_ - Game::FrameTime(), 0.0f);
  if (timer_ > 0) return;
  options.OneShot = state.Changed = true;
  state.On = false;
}
