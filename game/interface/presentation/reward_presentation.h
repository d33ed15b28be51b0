#pragma once

#include "engine/core/math/transform.h"

class CGameParticleObject;
namespace Tresk {
class GameObject;

}  // namespace Tresk

enum class RewardState { Rise, Fly, Wait, Fade, Done };

/// Flies what a chest or a treasure held up to the camera, and then gives it to the player. Its objects live
/// in the level's scene: Stop it before the level goes.
class RewardPresentation {
 public:
  /// `itemId` is the asset of the artwork or of a key, and `effectId` that of a particle effect, or
  /// Asset::kNone. A reward that is still being presented is given first.
  void Start(int itemId, const Tresk::Vector3& position, int effectId);
  void Update(float step);
  /// Gives the reward, if that is still to do, and removes the objects.
  void Stop();

  RewardState State() const { return state_; }
  bool IsDone() const { return state_ == RewardState::Done; }
  /// Whether the last reward was a key.
  bool IsKey() const;

  /// The object, and the dark panel behind it; null once stopped.
  const Tresk::GameObject* Item() const { return item_; }

 private:
  struct Style;
  const Style& GetStyle() const;

  void CreateObjects();
  void SpawnEffect(int effectId);
  void ReleaseObjects();
  void LetEffectGo();

  void Rise(float step);
  void Fly(float step);
  void Wait(float step);
  void Fade(float step);
  void Finish();

  void ApplyItemTransform();
  void PlaceHalo();
  void ApplyColours();

  Tresk::GameObject* item_ = nullptr;
  Tresk::GameObject* halo_ = nullptr;
  CGameParticleObject* effect_ = nullptr;
  int itemId_ = -1;
  RewardState state_ = RewardState::Done;
  /// The reward has yet to be given.
  bool active_ = false;

  Tresk::Vector3 startPosition_;
  Tresk::Vector3 targetPosition_;
  Tresk::Quaternion targetRotation_;
  /// Seconds that are left.
  float riseTime_ = 0;
  float waitTime_ = 0;
  float flyProgress_ = 0;
  float spin_ = 0;
  float alpha_ = 1;
  float haloAlpha_ = 0;
};
