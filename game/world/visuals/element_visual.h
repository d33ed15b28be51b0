#pragma once

#include <array>

#include "engine/core/math/color.h"
#include "engine/core/math/transform.h"
#include "engine/core/names/interned_string.h"
#include "game/framework/services/timer_manager.h"

class CCommonGameObject;
namespace Tresk {
class AnimationEntry;
class Bone;
class SceneNode;
}  // namespace Tresk

/// The presence of a level element or an actor in the level's scene: a root node and up to four objects
/// under it, which it owns and moves, shows and colours together. Operations on an empty slot do nothing.
class CElementVisual {
 public:
  static constexpr int kSlotCount = 4;
  /// The slot of the model that has the skeleton and the clips. The others hold attachments.
  static constexpr int kMainSlot = 0;

  /// Hidden, and without a root.
  CElementVisual() = default;
  ~CElementVisual() { Destroy(); }
  CElementVisual(const CElementVisual&) = delete;
  CElementVisual& operator=(const CElementVisual&) = delete;

  /// Does nothing the second time. The root must exist before anything is placed or put into a slot.
  void CreateRoot();
  /// Releases the objects and the root. Effects that hang on the root stay where they are.
  void Destroy();
  Tresk::SceneNode* Root() const { return root_; }

  /// The root stays where it is and follows `parent` from now on. Null sets it free.
  void ParentToNode(Tresk::SceneNode* parent);
  bool FollowsParent() const;
  /// In the world, whether or not the root follows a parent.
  void SetTransform(const Tresk::Transform& transform);
  const Tresk::Transform& GetTransform() const;
  Tresk::Vector3 GetPosition() const { return GetTransform().position; }

  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  void SetShown(bool shown);
  bool IsShown() const { return shown_; }

  /// Null when the slot is empty.
  CCommonGameObject* Slot(int slot) const { return slots_[slot]; }
  CCommonGameObject* Model() const { return slots_[kMainSlot]; }
  /// Takes over the object, which may be null, unless the slot is occupied.
  void AttachObject(CCommonGameObject* object, int slot = kMainSlot);
  /// Null when the slot is occupied or the asset is not loaded.
  CCommonGameObject* InstantiateSlot(int asset, int slot = kMainSlot);
  void ReleaseSlot(int slot);
  void ReleaseAll();
  /// Effects that hang on the root stop following it.
  void FreezeParticleChildren();

  /// In the main model's skeleton; null when it has none of that name.
  Tresk::Bone* FindBoneById(Tresk::NameView name) const;
  void AttachSlotToBone(int slot, Tresk::NameView boneName);

  /// Relative to what the object hangs on.
  void SetSlotPosition(const Tresk::Vector3& position, int slot);
  void SetSlotScale(const Tresk::Vector3& scale, int slot);
  /// Keeps the object's alpha.
  void SetSlotColour(const Tresk::Color& colour, int slot);
  /// Of the main model; clamped to 0..1.
  void SetAlpha(float alpha);
  /// Added to the colour of every object. Its alpha is ignored.
  void SetHighlight(const Tresk::Color& colour);

  /// Gives the object a fresh, empty animation layer that runs on `clock`, without root motion.
  void PlayAnimLayer(int slot = kMainSlot, TimerClock clock = TimerClock::Game);
  /// Appends a clip to that layer. Null without the layer or the clip.
  Tresk::AnimationEntry* PlayAnimEntry(int slot, int clip, bool loop, float startPhase = 0, float speed = 1);
  void ClearAnimEntries(int slot = kMainSlot);
  /// Of the main model's newest clip. Without one it counts as finished, at phase 1.
  bool IsAnimFinished() const;
  float GetAnimPhase() const;

 private:
  const Tresk::AnimationEntry* NewestEntry() const;
  void SetLocalPart(int slot, Tresk::Vector3 Tresk::Transform::*part, const Tresk::Vector3& value);

  Tresk::SceneNode* root_ = nullptr;
  std::array<CCommonGameObject*, kSlotCount> slots_ = {};
  bool shown_ = false;
};
