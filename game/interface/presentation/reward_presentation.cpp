/*
 * Shows a found item rising, flying in a loop to a point before the camera, waiting there and
 * fading out. Update runs the step for the current state, and each step moves the state on when
 * its time or progress is used up. Finish hands over the reward, and the active_ flag lets that
 * happen once, whether the fade ends, Stop cuts it short or a new Start replaces it. The item and
 * its effect are placed anew after every step, while the halo stays where Start put it.
 */
#include "game/interface/presentation/reward_presentation.h"

#include <algorithm>
#include <utility>

#include "engine/core/math/easing.h"
#include "engine/scene/scene_node.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/view/projection.h"
#include "game/framework/view/spawn.h"
#include "game/interface/presentation/render_layer.h"
#include "game/world/level/game_world.h"
#include "game/world/visuals/common_game_object.h"
#include "game/world/visuals/game_particle_object.h"
#include "game/world/visuals/particle_pool.h"

using Tresk::Pi;
using Tresk::Quaternion;
using Tresk::Vector3;

/// What differs between the artwork and a key. Speeds are per second.
struct RewardPresentation::Style {
  float startScale = 1;
  float targetScale = 1;
  float flySpeed = 1;
  float waitTime = 0;
  float fadeSpeed = 1;
  /// These two are reached at the end of the fade.
  float fadedScale = 1;
  Vector3 fadeOffset;
  float tilt = 0;
};

namespace {

/// It rises by one unit a second.
constexpr float kRiseTime = 1.5f;
constexpr float kStartSpinSpeed = Tresk::TwoPi;
constexpr float kEndSpinSpeed = Tresk::TwoPi / 3;
constexpr float kLoopRadius = 0.4f;
constexpr float kTargetDistance = 3;

// From the target, away from the camera.
constexpr Vector3 kEffectOffset{0, 0, -0.1f};
constexpr Vector3 kHaloOffset{0, 0, -4};
constexpr Vector3 kHaloScale{4, 0.1f, 4};
constexpr float kHaloOpacity = 0.75f;

// Parts of the flight.
constexpr float kHaloFadeStart = 0.1f;
constexpr float kHaloFadeLength = 0.5f;
constexpr float kEffectEnd = 0.7f;

// Both are drawn after the level.
constexpr uint32_t kHaloLayer = 3;
constexpr uint32_t kItemLayer = 5;

Tresk::GameObject* SpawnInLayer(int asset, uint32_t layer) {
  // Null when nothing could be spawned. The placing and colouring code skips a null item or halo,
  // so the sequence still runs and the reward is still given.
  CCommonGameObject* object = SpawnGameObject(asset);
  if (!object) return nullptr;
  object->SetShown(true);
  SetMeshRenderLayer(object->MeshInstance(), layer);
  return object;
}

}  // namespace

// Speeds are the inverse of durations: the artwork flies for 2 seconds and fades in 0.2, a key
// flies for 1.4 and fades in 0.6. Anything that is not a key takes the artwork's style.
const RewardPresentation::Style& RewardPresentation::GetStyle() const {
  static constexpr Style kArtwork{.startScale = 1.5f,
                                  .targetScale = 1.75f,
                                  .flySpeed = 0.5f,
                                  .waitTime = 2,
                                  .fadeSpeed = 5,
                                  .fadedScale = 0.75f,
                                  .fadeOffset = {}};
  static constexpr Style kKey{.startScale = 0.2f,
                              .targetScale = 0.3f,
                              .flySpeed = 1 / 1.4f,
                              .waitTime = 0.4f,
                              .fadeSpeed = 1 / 0.6f,
                              .fadedScale = 0.1f,
                              .fadeOffset = {0.65f, 0.18f, 0},
                              .tilt = 20 * Tresk::DegToRad};
  return IsKey() ? kKey : kArtwork;
}

bool RewardPresentation::IsKey() const {
  return itemId_ >= Asset::kFirstBonusKey && itemId_ < Asset::kFirstBonusKey + Asset::kBonusKeyCount;
}

void RewardPresentation::Start(int itemId, const Vector3& position, int effectId) {
  // Must come first, since Finish needs the old itemId_. The objects and the effect are released
  // next, because the reset below would lose the pointers to them.
  Finish();
  ReleaseObjects();
  if (effect_) Game::World().Particles().Release(*effect_);
  *this = {};

  itemId_ = itemId;
  active_ = true;
  state_ = RewardState::Rise;
  riseTime_ = kRiseTime;
  // GetStyle depends on itemId_, so the item has to be set before this.
  waitTime_ = GetStyle().waitTime;
  spin_ = Pi;

  // The camera is read once. The item therefore flies to where the view was at the start, even if
  // the camera moves later.
  const Tresk::Matrix34 camera = ViewCamera(Game::View()).cameraToWorld;
  startPosition_ = position;
  targetPosition_ = TransformPoint(camera, {0, 0, -kTargetDistance});
  targetRotation_ = MatrixToQuaternion(camera);

  // Everything is created before it is placed and coloured, so the first frame already shows it in
  // its starting pose.
  CreateObjects();
  SpawnEffect(effectId);
  ApplyItemTransform();
  PlaceHalo();
  ApplyColours();
}

void RewardPresentation::CreateObjects() {
  item_ = SpawnInLayer(itemId_, kItemLayer);
  halo_ = SpawnInLayer(Asset::kHelperBox, kHaloLayer);
}

void RewardPresentation::SpawnEffect(int effectId) {
  const EffectCategory category = EffectOfAsset(effectId);
  if (category != EffectCategory::None) effect_ = Game::World().Particles().Spawn(category);
  if (effect_) SetEffectRenderLayer(*effect_, kItemLayer);
}

void RewardPresentation::Update(float step) {
  switch (state_) {
    case RewardState::Rise: Rise(step); break;
    case RewardState::Fly: Fly(step); break;
    case RewardState::Wait: Wait(step); break;
    case RewardState::Fade: Fade(step); break;
    case RewardState::Done: break;
  }
  // The item slows from one turn a second at the start of the flight to a third of a turn at its
  // end.
  spin_ += step * Tresk::Lerp(kStartSpinSpeed, kEndSpinSpeed, flyProgress_);
  ApplyItemTransform();
}

void RewardPresentation::Rise(float step) {
  // The last step is cut to what is left, so the rise has the same height at any frame rate. With
  // 0.1 left and a step of 0.25, the item rises by 0.1 and the flight begins.
  startPosition_.y += std::min(step, riseTime_);
  riseTime_ -= step;
  if (riseTime_ <= 0) state_ = RewardState::Fly;
}

void RewardPresentation::Fly(float step) {
  flyProgress_ = std::min(flyProgress_ + step * GetStyle().flySpeed, 1.0f);
  if (flyProgress_ >= 1) state_ = RewardState::Wait;
  if (flyProgress_ >= kEffectEnd) LetEffectGo();
  // The halo begins at progress 0.1 and is complete at 0.6. At 0.35 the value is 0.5, which
  // ApplyColours turns into an opacity of 0.375.
  haloAlpha_ = Tresk::Saturate((flyProgress_ - kHaloFadeStart) / kHaloFadeLength);
  ApplyColours();
}

void RewardPresentation::Wait(float step) {
  waitTime_ -= step;
  if (waitTime_ <= 0) state_ = RewardState::Fade;
}

void RewardPresentation::Fade(float step) {
  // Item and halo share one value from here on, so they vanish together.
  haloAlpha_ = alpha_ = std::max(alpha_ - step * GetStyle().fadeSpeed, 0.0f);
  ApplyColours();
  if (alpha_ > 0) return;
  state_ = RewardState::Done;
  Finish();
}

void RewardPresentation::Finish() {
  // Clearing the flag while testing it keeps a reward from being counted twice, as when Stop
  // follows a completed fade.
  if (!std::exchange(active_, false)) return;
  if (IsKey()) Game::Manager().OnObjectCollected(itemId_ - Asset::kFirstBonusKey);
  if (itemId_ == Asset::kBonusPage) Game::Campaign().result.BonusFound = true;
}

void RewardPresentation::Stop() {
  // A presentation that is cut short still gives its reward.
  Finish();
  ReleaseObjects();
  LetEffectGo();
  state_ = RewardState::Done;
}

void RewardPresentation::ReleaseObjects() {
  DespawnSceneObject(std::exchange(item_, nullptr));
  DespawnSceneObject(std::exchange(halo_, nullptr));
}

void RewardPresentation::LetEffectGo() {
  // The pool keeps the effect until it has played out. The pointer is cleared at once, so repeated
  // calls during the flight do nothing and the effect is no longer moved.
  if (effect_) Game::World().Particles().ReleaseWhenDone(*std::exchange(effect_, nullptr));
}

void RewardPresentation::ApplyItemTransform() {
  const Style& style = GetStyle();
  const float eased = Tresk::EaseInOut(flyProgress_);
  const float loopAngle = Pi - Tresk::TwoPi * eased;
  // A circle that starts and ends at zero offset, so it bends the path without moving either end.
  // With eased at 0.25 the offset is (0.4, 0.4), at 0.5 it is (0.8, 0), and at 1 it is zero again.
  const Vector3 loop = Vector3{Tresk::CosF(loopAngle) + 1, Tresk::SinF(loopAngle), 0} * kLoopRadius;
  const Vector3 position = Lerp(startPosition_, targetPosition_, eased) + loop;
  const Quaternion rotation = QuaternionSlerp(Quaternion::Identity, targetRotation_, eased);
  const Vector3 scale = Vector3{1, 1, 1} * Tresk::Lerp(style.startScale, style.targetScale, eased);

  if (effect_)
    effect_->node->SetLocalTransform({position + Rotate(targetRotation_, kEffectOffset), rotation, scale});
  // Tested only after the effect, which can be there without an item.
  if (!item_) return;
  const float faded = 1 - alpha_;
  const Quaternion turn = Quaternion::FromAxisAngle(Vector3::UnitY, spin_) *
                          Quaternion::FromAxisAngle(Vector3::UnitX, style.tilt * eased);
  // A key halfway through its fade is moved by (0.325, 0.09, 0), and its scale of 0.3 is
  // multiplied by 0.55 to give 0.165.
  item_->node->SetLocalTransform({position + style.fadeOffset * faded, rotation * turn,
                                  scale * Tresk::Lerp(1, style.fadedScale, faded)});
}

void RewardPresentation::PlaceHalo() {
  if (!halo_) return;
  // The box is thin along Y, so a quarter turn about X brings its broad side towards the camera.
  halo_->node->SetLocalTransform({targetPosition_ + Rotate(targetRotation_, kHaloOffset),
                                  targetRotation_ * Quaternion::FromAxisAngle(Vector3::UnitX, Tresk::HalfPi),
                                  kHaloScale});
}

void RewardPresentation::ApplyColours() {
  if (item_) item_->SetColorScale({1, 1, 1, alpha_});
  // Black with partial opacity, so the halo darkens the level behind the item.
  if (halo_) halo_->SetColorScale({0, 0, 0, kHaloOpacity * haloAlpha_});
}
