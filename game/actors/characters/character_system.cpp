/*
 * Keeps a character's models in slots under one root and cross-fades clips on one animation layer
 * of the body. Build fills the slots and then takes the skeleton and layer from the body, so the
 * later calls depend on it; Release drops both pointers with the models. PlayAnimation puts a new
 * entry at the end of the layer, UpdateBlend raises its weight each step and removes what it
 * covers, and the queries read that last entry.
 */
#include "game/actors/characters/character_system.h"

#include "engine/animation/gc_animation_skeleton.h"
#include "engine/scene/scene_node.h"
#include "game/world/level/level_lighting.h"
#include "game/world/visuals/common_game_object.h"

using Tresk::AnimationEntry;

namespace {

constexpr float kInstantBlendRate = 1e6f;
constexpr float kShadowHeight = 0.01f;

}  // namespace

CCharacterSystem::~CCharacterSystem() = default;

void CCharacterSystem::Build() {
  if (layerCreated_) return;
  layerCreated_ = true;
  visual.CreateRoot();
  visual.Show();
  visual.SetTransform(Tresk::Transform::Neutral);
  AddModel(bodyAsset, kBodySlot);
  BuildVisual();
  InitAnimationLayer();
}

void CCharacterSystem::Release() {
  layerCreated_ = false;
  skeleton_ = nullptr;
  layer_ = nullptr;
  visual.Destroy();
}

CCommonGameObject* CCharacterSystem::AddModel(int asset, int slot) {
  CCommonGameObject* object = visual.InstantiateSlot(asset, slot);
  if (!object) return nullptr;
  object->lightPreset = kCharacterLightPreset;
  object->SetCulling(CullingRegistration::Dynamic);
  return object;
}

void CCharacterSystem::AddShadow(int slot) {
  // AddModel has just set the characters' light preset, which is replaced by 0 for the shadow.
  if (CCommonGameObject* shadow = AddModel(Asset::kShadow, slot)) shadow->lightPreset = 0;
  visual.SetSlotPosition({0, kShadowHeight, 0}, slot);
}

void CCharacterSystem::InitAnimationLayer() {
  currentAnimation = kNoAnimation;
  visual.PlayAnimLayer(kBodySlot);
  if (!Body() || !Body()->Controller()) return;
  skeleton_ = Body()->skeleton;
  skeleton_->rootMotion = true;
  skeleton_->applyRootMotion = false;
  layer_ = skeleton_->controller->layers.Back().get();
  layer_->SetFlag(Tresk::LayerRootMotion, true);
}

CCommonGameObject* CCharacterSystem::Body() const { return visual.Slot(kBodySlot); }

bool CCharacterSystem::IsOnScreen() const { return Body() && Body()->IsInView(); }

bool CCharacterSystem::IsAttached() const { return visual.FollowsParent(); }

void CCharacterSystem::AttachToNode(Tresk::SceneNode& parent) {
  Tresk::SceneNode* root = visual.Root();
  if (!root) return;
  // Read before the parent changes. A free root keeps its world rotation and scale as local values
  // under the new parent; an attached one carries over those that it had under the old.
  Tresk::Transform local = IsAttached() ? root->GetLocalTransform() : root->GetWorldTransform();
  local.position = Tresk::Vector3::Zero;
  visual.ParentToNode(&parent);
  root->SetLocalTransform(local);
}

void CCharacterSystem::Detach() {
  if (IsAttached()) visual.ParentToNode(nullptr);
}

void CCharacterSystem::PlayAnimation(int animation, const PlayOptions& options) {
  currentAnimation = animation;
  if (!layer_) return;
  const Tresk::ClipHandle clip = skeleton_->controller->Clip(static_cast<size_t>(animation));
  // Fetched before a new entry is added, since NewestEntry would then return that one.
  AnimationEntry* const previous = NewestEntry();
  const bool reused = previous && previous->clip == clip;

  AnimationEntry& entry = reused ? *previous : *layer_->AddEntryAutoName(clip);
  entry.maxLoops = options.loop ? 0 : 1;
  entry.SetSpeed(options.speed);
  if (reused) {
    if (!options.loop) entry.Restart();
    return;
  }
  // With nothing playing, a clip starts at full weight even when a blend is asked for, as there is
  // nothing to fade from.
  entry.weight = previous && options.blend ? 0.0f : 1.0f;
  entry.SetFlag(Tresk::EntryRootMotion, clip && clip->rootTrack);
  entry.SetPhase(previous && options.syncPhase ? previous->GetPhase() : options.startPhase);
  blendRate = kDefaultBlendRate;
}

void CCharacterSystem::SetBlendDuration(float seconds) {
  blendRate = seconds > 0 ? 1 / seconds : kInstantBlendRate;
}

void CCharacterSystem::UpdateBlend(float dt) {
  if (!layer_) return;
  // Runs from newest to oldest. The first full entry that is not additive covers those before it,
  // so they are removed and index reaches 0, which also ends the outer loop. At the default rate
  // of 10, a frame of 0.02 s adds 0.2, so a fade takes about five such frames.
  for (size_t index = layer_->entries.Size(); index-- > 0;) {
    AnimationEntry& entry = *layer_->entries[index];
    if (entry.weight < 1) entry.weight = Tresk::Saturate(entry.weight + blendRate * dt);
    if (entry.weight < 1 || entry.Has(Tresk::EntryAdditive)) continue;
    while (index > 0) layer_->RemoveEntry(--index);
  }
}

void CCharacterSystem::ClearAnimations() {
  if (layer_) layer_->ClearEntries();
}

AnimationEntry* CCharacterSystem::NewestEntry() const {
  return layer_ && !layer_->entries.Empty() ? layer_->entries.Back().get() : nullptr;
}

float CCharacterSystem::GetAnimationPhase() const { return NewestEntry() ? NewestEntry()->GetPhase() : 0; }

bool CCharacterSystem::IsAnimationFinished() const {
  return !NewestEntry() || NewestEntry()->Has(Tresk::EntryStopped);
}

bool CCharacterSystem::HasAnimationWrapped() const {
  return !NewestEntry() || NewestEntry()->Has(Tresk::EntryLooped);
}

float CCharacterSystem::GetAnimationProgress() const {
  return IsAnimationFinished() ? 1 : GetAnimationPhase();
}

const Tresk::Transform& CCharacterSystem::RootMotion() const {
  return skeleton_ ? skeleton_->GetRootTransform() : Tresk::Transform::Neutral;
}
