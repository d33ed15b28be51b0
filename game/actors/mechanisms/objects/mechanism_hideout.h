#pragma once

#include "game/actors/heroes/hero_types.h"
#include "game/actors/mechanisms/clip_mechanism.h"

enum class HideoutState { None = -1, Idle, JumpIn, JumpOut };

/// A jar or a bush in which a hero hides. The hero's states drive it.
class CMechanismHideout final : public CClipMechanism<HideoutState, HideoutState::Idle> {
 public:
  static constexpr MechanismKind kKind = MechanismKind::Hideout;

  explicit CMechanismHideout(int id) : CClipMechanism(id, kKind) {}

  void ApplyState() override { SetAnimState(HideoutState::Idle); }
  void Update() override;
  void SaveCheckpoint() override;
  void RestoreCheckpoint() override;
  MechanismForce GetForce() const override { return {static_cast<ForceMode>(occupant), checkpointSaved_}; }

  void PlayAnim(HideoutState clip) { StartTransition(clip); }
  /// The dust or leaves of a hero who has just got in, or starts to get out.
  void SpawnEffect(bool entered) const;

  /// The index of the hero inside, if any.
  int occupant = Hero::kNone;

 private:
  bool checkpointSaved_ = false;
  int checkpointOccupant_ = Hero::kNone;
};
