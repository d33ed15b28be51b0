/*
 * Returns a hideout to idle after its jump clips and keeps its occupant across checkpoints. The
 * clips are started from outside through PlayAnim; Update only waits for them to end.
 */
#include "game/actors/mechanisms/objects/mechanism_hideout.h"

#include "game/actors/mechanisms/mechanism_assets.h"
#include "game/framework/game.h"
#include "game/world/level/game_world.h"
#include "game/world/visuals/particle_pool.h"

namespace {

EffectCategory EffectOf(int asset, bool entered) {
  // The bushes use one effect for both directions; any other asset counts as a jar.
  if (asset == MechanismAsset::kBlueBush) return EffectCategory::BlueBushEnter;
  if (asset == MechanismAsset::kGreenBush) return EffectCategory::BushEnter;
  return entered ? EffectCategory::JarEnter : EffectCategory::JarLeave;
}

}  // namespace

void CMechanismHideout::Update() {
  if (AnimState() > HideoutState::Idle) AdvanceAfterClip(HideoutState::Idle);
}

void CMechanismHideout::SaveCheckpoint() {
  CMechanism::SaveCheckpoint();
  checkpointSaved_ = true;
  checkpointOccupant_ = occupant;
}

void CMechanismHideout::RestoreCheckpoint() {
  CMechanism::RestoreCheckpoint();
  // Hero::kNone if no checkpoint was saved, which leaves the hideout empty.
  occupant = checkpointOccupant_;
}

void CMechanismHideout::SpawnEffect(bool entered) const {
  Game::World().Particles().PlayAt(EffectOf(GetFirstResourceId(), entered), GetPosition());
}
