/*
 * Handles a root node and its slots as one thing. `CreateRoot` comes first, because placing the
 * visual and filling slots use the root directly. `PlayAnimLayer` must precede `PlayAnimEntry`,
 * which needs a layer to append to. The shown state is remembered, so an object attached later
 * takes it over. After `Destroy` the visual can be given a new root.
 */
#include "game/world/visuals/element_visual.h"

#include <utility>

#include "engine/animation/gc_animation_skeleton.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/node_names.h"
#include "engine/scene/scene.h"
#include "game/framework/game.h"
#include "game/framework/view/spawn.h"
#include "game/world/visuals/common_game_object.h"
#include "game/world/visuals/node_placement.h"

using Tresk::Color;
using Tresk::Transform;
using Tresk::Vector3;

void CElementVisual::CreateRoot() {
  if (root_) return;
  root_ = Game::Scene().CreateNode(Tresk::MakeUniqueNodeName("go_system"));
  root_->SetInheritTransform(false);
}

void CElementVisual::Destroy() {
  if (!root_) return;
  // Must run while the effects are still children of the root, whose node goes last.
  FreezeParticleChildren();
  ReleaseAll();
  Game::Scene().DestroyNode(std::exchange(root_, nullptr));
}

void CElementVisual::ParentToNode(Tresk::SceneNode* parent) { ReparentInPlace(*root_, parent); }

bool CElementVisual::FollowsParent() const { return root_ && root_->Inherits(); }

void CElementVisual::SetTransform(const Transform& transform) { PlaceInWorld(*root_, transform); }

const Transform& CElementVisual::GetTransform() const {
  return root_ ? root_->GetWorldTransform() : Transform::Neutral;
}

void CElementVisual::SetShown(bool shown) {
  for (CCommonGameObject* object : slots_) {
    if (object) object->SetShown(shown);
  }
  shown_ = shown;
}

void CElementVisual::AttachObject(CCommonGameObject* object, int slot) {
  if (!object || slots_[slot]) return;
  slots_[slot] = object;
  object->SetShown(shown_);
  object->HangOn(*root_);
}

CCommonGameObject* CElementVisual::InstantiateSlot(int asset, int slot) {
  // Tested before spawning, because `AttachObject` would refuse the new object and leave it
  // without an owner.
  if (slots_[slot]) return nullptr;
  AttachObject(SpawnGameObject(asset), slot);
  return slots_[slot];
}

void CElementVisual::ReleaseSlot(int slot) {
  CCommonGameObject* object = std::exchange(slots_[slot], nullptr);
  if (!object) return;
  // Taken off its parent first, so that it does not hang on a root that `Destroy` removes right
  // afterwards.
  ReparentInPlace(*object->node, nullptr);
  DespawnSceneObject(object);
}

void CElementVisual::ReleaseAll() {
  for (int slot = 0; slot < kSlotCount; ++slot) ReleaseSlot(slot);
}

void CElementVisual::FreezeParticleChildren() {
  // Visits direct children only; an effect that hangs on a bone is not reached.
  for (Tresk::SceneNode* child = root_ ? root_->FirstChild() : nullptr; child; child = child->NextSibling()) {
    if (child->owner && child->owner->kind == Tresk::ObjectKind::Particle) child->SetInheritTransform(false);
  }
}

Tresk::Bone* CElementVisual::FindBoneById(Tresk::NameView name) const {
  return Model() ? Model()->FindBone(name) : nullptr;
}

void CElementVisual::AttachSlotToBone(int slot, Tresk::NameView boneName) {
  Tresk::Bone* bone = FindBoneById(boneName);
  // Without the bone, the object stays where it hung before.
  if (bone && slots_[slot]) slots_[slot]->HangOn(*bone);
}

void CElementVisual::SetLocalPart(int slot, Vector3 Transform::*part, const Vector3& value) {
  if (!slots_[slot]) return;
  Tresk::SceneNode& node = *slots_[slot]->node;
  // Reads the whole transform and writes it back, so setting the position keeps the scale and
  // rotation, and the reverse.
  Transform local = node.GetLocalTransform();
  local.*part = value;
  node.SetLocalTransform(local);
}

void CElementVisual::SetSlotPosition(const Vector3& position, int slot) {
  SetLocalPart(slot, &Transform::position, position);
}

void CElementVisual::SetSlotScale(const Vector3& scale, int slot) {
  SetLocalPart(slot, &Transform::scale, scale);
}

void CElementVisual::SetSlotColour(const Color& colour, int slot) {
  if (CCommonGameObject* object = slots_[slot])
    object->SetColorScale({colour.r, colour.g, colour.b, object->GetColorScale().a});
}

void CElementVisual::SetAlpha(float alpha) {
  if (!Model()) return;
  Color scale = Model()->GetColorScale();
  scale.a = Tresk::Saturate(alpha);
  Model()->SetColorScale(scale);
}

void CElementVisual::SetHighlight(const Color& colour) {
  for (CCommonGameObject* object : slots_) {
    if (object) object->SetColorBias({colour.r, colour.g, colour.b, 0});
  }
}

void CElementVisual::PlayAnimLayer(int slot, TimerClock clock) {
  CCommonGameObject* object = slots_[slot];
  if (!object) return;
  object->StartAnimLayer();
  if (Tresk::AnimationController* controller = object->Controller()) {
    object->skeleton->rootMotion = false;
    // The animation takes its time from the chosen clock through this link.
    controller->clock->LinkAsFirstChild(&Game::Timer().GetClock(clock));
  }
}

Tresk::AnimationEntry* CElementVisual::PlayAnimEntry(int slot, int clip, bool loop, float startPhase,
                                                     float speed) {
  return slots_[slot] ? slots_[slot]->AddAnimEntry(clip, loop, startPhase, speed) : nullptr;
}

void CElementVisual::ClearAnimEntries(int slot) {
  if (slots_[slot]) slots_[slot]->ClearAnimEntries();
}

const Tresk::AnimationEntry* CElementVisual::NewestEntry() const {
  return Model() ? Model()->LastAnimEntry() : nullptr;
}

bool CElementVisual::IsAnimFinished() const {
  const Tresk::AnimationEntry* entry = NewestEntry();
  // A missing model, layer or clip also counts as finished, so code that waits for the end does
  // not wait forever.
  return !entry || entry->Has(Tresk::EntryStopped);
}

float CElementVisual::GetAnimPhase() const {
  const Tresk::AnimationEntry* entry = NewestEntry();
  return entry ? entry->GetPhase() : 1.0f;
}
