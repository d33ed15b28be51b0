#pragma once

#include "engine/core/math/transform.h"
#include "game/framework/resources/asset_table.h"
#include "game/world/visuals/element_visual.h"

namespace Tresk {
class AnimationEntry;
class AnimationLayer;
class GCAnimationSkeleton;
class SceneNode;
}  // namespace Tresk

/// How a clip is started: `PlayAnimation(clip, {.loop = true, .blend = true})`.
struct PlayOptions {
  bool loop = false;
  /// Fades in over what was playing.
  bool blend = false;
  /// Starts at the phase of what was playing, so that a change of gait stays in step.
  bool syncPhase = false;
  float startPhase = 0;
  float speed = 1;
};

/// What is seen of a character: its models, and the layer on which its body's clips are cross-faded. The
/// clips' root motion is extracted but not applied: the owner reads it and moves the character.
/// Without a body, or before Build, the animation commands do nothing and every clip counts as finished.
class CCharacterSystem {
 public:
  static constexpr int kBodySlot = 0;
  /// The ground shadow of a hero or an animal. A guard holds weapon and hat before it, and so holds it later.
  static constexpr int kShadowSlot = 1;
  static constexpr int kNoAnimation = -1;
  /// Weight per second.
  static constexpr float kDefaultBlendRate = 10;

  CCharacterSystem() = default;
  CCharacterSystem(const CCharacterSystem&) = delete;
  CCharacterSystem& operator=(const CCharacterSystem&) = delete;
  virtual ~CCharacterSystem();

  /// Creates the models, shown at the origin, and the animation layer. Nothing when it is built already.
  void Build();
  bool IsBuilt() const { return layerCreated_; }
  /// Destroys the models. It can be built again.
  void Release();

  CCommonGameObject* Body() const;
  /// Whether the culling manager has found the body in view.
  bool IsOnScreen() const;
  /// Whether the root follows another node, as it does on a platform or a shoulder.
  bool IsAttached() const;
  /// Hangs the root on the origin of `parent`.
  void AttachToNode(Tresk::SceneNode& parent);
  /// Frees the root from its parent, where it is.
  void Detach();

  /// A clip that is the newest already runs on when it is to loop, and restarts otherwise. Any other resets
  /// `blendRate`.
  void PlayAnimation(int animation, const PlayOptions& options);
  /// Sets `blendRate` for a fade of that many seconds, instant when not above 0. Call it after PlayAnimation.
  void SetBlendDuration(float seconds);
  /// Fades the clips in, and drops those that are wholly covered.
  void UpdateBlend(float dt);
  void ClearAnimations();

  /// The clip started last; null when there is none. The three queries below are about it.
  Tresk::AnimationEntry* NewestEntry() const;
  /// From 0 up to 1; 0 again once it has finished.
  float GetAnimationPhase() const;
  bool IsAnimationFinished() const;
  /// Whether it passed its end in the last animation step. True without a clip.
  bool HasAnimationWrapped() const;
  /// Like GetAnimationPhase, but 1 once it has finished: no frame is long enough to skip a threshold of this.
  float GetAnimationProgress() const;

  /// What the clips moved and turned the body by in the last animation step; forward is +z.
  const Tresk::Transform& RootMotion() const;

  CElementVisual visual;
  int bodyAsset = Asset::kNone;
  int currentAnimation = kNoAnimation;
  float blendRate = kDefaultBlendRate;

 protected:
  /// Fills the slots. The root exists, and the body is in its slot.
  virtual void BuildVisual() {}
  /// A model that takes the characters' light and is culled as a moving object. Null when the asset is none
  /// or is not loaded.
  CCommonGameObject* AddModel(int asset, int slot);
  /// The shadow blob, just above the ground.
  void AddShadow(int slot);

 private:
  void InitAnimationLayer();

  bool layerCreated_ = false;
  Tresk::GCAnimationSkeleton* skeleton_ = nullptr;
  Tresk::AnimationLayer* layer_ = nullptr;
};
