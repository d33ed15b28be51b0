#include "game/actors/mechanisms/objects/reward_container.h"

#include "game/actors/hint_dialogue.h"
#include "game/framework/game.h"
#include "game/world/level/game_world.h"
#include "game/world/visuals/particle_pool.h"

namespace {

/// How far the lid has opened when the reward comes out.
constexpr float kRewardPhase = 0.6f;
constexpr float kUsePointShift = 0.4f;

}  // namespace

bool CRewardContainer::Open() {
  if (AnimState() != OpenState::Closed) {
    Hint::Show(Hint::kChestAlreadyOpen);
    return false;
  }
  SetAnimState(OpenState::Opening);
  rewardPending_ = true;
  return true;
}

void CRewardContainer::Update() {
  if (AnimState() != OpenState::Opening) return;
  // A long frame can skip the rest of the clip, and a finished clip's phase reads 0.
  if (rewardPending_ && (HasClipFinished() || Visual.GetAnimPhase() >= kRewardPhase)) {
    ShowReward();
    Game::World().Particles().PlayAt(EffectCategory::ChestGlow, GetPosition());
    rewardPending_ = false;
  }
  AdvanceIf(HasClipFinished() && TryStartChain(true), OpenState::Open);
}

bool CRewardContainer::Activate(bool /*value*/) {
  if (AnimState() != OpenState::Opening) return false;
  state.Activated = true;
  return true;
}

Tresk::Vector3 CRewardContainer::GetUsePoint() const {
  return PointInFront(RotationStep == 0 ? kUsePointShift : 0);
}
