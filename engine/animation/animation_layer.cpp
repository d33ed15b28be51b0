/*
 * Mixes the entries of one layer into a pose and blends that onto what earlier layers wrote.
 * Entries are applied in list order, to the scratch pose when there is one and otherwise straight
 * to the target; BlendNode then carries the scratch pose over with the layer's weight. Entry times
 * move only when the frame number differs from the controller's `lastFrame`, so the controller
 * must not change that before its layers have run.
 */
#include "engine/animation/animation_layer.h"

#include <algorithm>

#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_globals.h"
#include "engine/animation/pose.h"
#include "engine/animation/skeleton.h"
#include "engine/core/memory/module_pools.h"
#include "engine/core/text_format.h"
#include "engine/scene/sub_level_instance.h"

namespace Tresk {

AnimationLayer::AnimationLayer(AnimationController& owner)
    : controller(&owner),
      name(AnimationLayerNameBuffer.data()),
      clock(Clock::CreateChild(owner.clock.get())),
      entries(Pools::animation),
      activeEntries_(Pools::animation) {}

AnimationLayer::AnimationLayer(AnimationController& owner, const AnimationLayerDefinition& layerDefinition)
    : AnimationLayer(owner) {
  definition = &layerDefinition;
  name = definition->name;
  flags = definition->flags;
  speed = definition->speed;
  weight = definition->weight;
  // The delegated constructor has already made the clock, at its own default speed.
  clock->speed = speed * speedFactor;

  entries.Reserve(definition->entries.size());
  for (const AnimationEntryDefinition& entry : definition->entries) {
    entries.PushBack(MakePooled<AnimationEntry>(Pools::animation, *this, entry));
  }
  RefreshFirstEntryDuration();
}

AnimationEntry* AnimationLayer::AddEntry(ClipHandle clip) {
  entries.PushBack(MakePooled<AnimationEntry>(Pools::animation, *this, clip));
  RefreshFirstEntryDuration();
  return entries.Back().get();
}

AnimationEntry* AnimationLayer::AddEntryAutoName(ClipHandle clip) {
  // The entry's constructor reads its name from this buffer, so the text has to be there before
  // AddEntry.
  FormatString(AnimationEntryNameBuffer, "ani_entry_%d", AnimationEntryNameCounter++);
  return AddEntry(clip);
}

void AnimationLayer::RemoveEntry(size_t index) {
  // An index out of range removes nothing.
  if (index < entries.Size()) entries.Erase(index);
  RefreshFirstEntryDuration();
}

void AnimationLayer::ClearEntries() {
  entries.Clear();
  RefreshFirstEntryDuration();
}

void AnimationLayer::RefreshFirstEntryDuration() {
  // A cached copy, so whatever changes the list of entries has to call this afterwards.
  firstEntryDuration = entries.Empty() ? 0 : entries.Front()->duration;
}

void AnimationLayer::Evaluate(Skeleton* skeleton, Skeleton* scratch, bool rootMotion, int32_t frame,
                              const PropertyTargets* targets) {
  const float weightSum = SelectActiveEntries(frame);
  // With no active entries the pose stays untouched, and the division below never sees a zero sum.
  if (weightSum == 0) return;
  rootMotion = rootMotion && Has(LayerRootMotion);

  // Two entries of weight 0.25 sum to 0.5, so the factor is 2 and each is applied at 0.5.
  const float factor = Has(LayerNormalizeWeights) ? 1 / weightSum : 1;
  for (AnimationEntry* entry : activeEntries_) {
    const float ownWeight = entry->weight;
    if (ownWeight * factor <= kNegligibleWeight) continue;
    // Apply reads the weight from the entry itself, so the effective one is stored there for the
    // call and the entry's own is put back, clamped, afterwards.
    entry->weight = Saturate(ownWeight * factor);
    entry->Apply(scratch ? scratch : skeleton, rootMotion, targets);
    entry->weight = Saturate(ownWeight);
  }

  // Without a scratch pose the entries have already written to their target.
  if (!skeleton || !scratch) return;
  const size_t boneCount = std::min(skeleton->boneCount, scratch->boneCount);
  for (size_t i = 0; i < boneCount; ++i) BlendNode(scratch->pose[i], skeleton->pose[i]);
  // The root is not among the pose's bones and needs a blend of its own.
  if (rootMotion) BlendNode(scratch->root, skeleton->root);
}

float AnimationLayer::SelectActiveEntries(int32_t frame) {
  activeEntries_.Clear();
  float weightSum = 0;
  for (const PoolPtr<AnimationEntry>& entry : entries) {
    if (!entry->Has(EntryEnabled)) continue;
    // The time is updated before the weight is tested, so an enabled entry faded down to nothing
    // keeps its place in the clip.
    if (frame != controller->lastFrame) entry->UpdateTime();
    if (entry->weight > kNegligibleWeight) {
      activeEntries_.PushBack(entry.get());
      weightSum += entry->weight;
    }
  }
  return weightSum;
}

void AnimationLayer::EvaluateSubLevel(SubLevelInstance& instance, SubLevelInstance* scratch, bool rootMotion,
                                      int32_t frame) {
  rootMotion = rootMotion && Has(LayerRootMotion);
  for (const PoolPtr<AnimationEntry>& entry : entries) {
    // On a sub-level, disabled entries follow their clocks too.
    if (frame != controller->lastFrame) entry->UpdateTime();
    if (entry->Has(EntryEnabled) && entry->weight > kNegligibleWeight) {
      entry->ApplySubLevel(scratch ? *scratch : instance, rootMotion);
    }
  }

  if (!scratch) return;
  const size_t nodeCount = std::min(instance.nodes.Size(), scratch->nodes.Size());
  for (size_t i = 0; i < nodeCount; ++i) BlendNode(*scratch->nodes[i], *instance.nodes[i]);
  if (rootMotion) BlendNode(scratch->root, instance.root);
}

void AnimationLayer::ScalePose(Skeleton& skeleton) const {
  for (BonePose& bone : skeleton.pose) {
    // Unwritten bones hold no pose from this layer, so there is nothing to weight.
    if (IsPoseWritten(bone)) WriteNodePose(bone, WeightPose(bone.local, weight));
  }
}

template <class Target>
void AnimationLayer::BlendNode(const Target& source, Target& node) const {
  // Nodes that no entry of this layer wrote keep what the earlier layers gave them.
  if (!IsPoseWritten(source)) return;
  if (!IsPoseWritten(node)) {
    WriteNodePose(node, WeightPose(source.local, weight));
  } else if (Has(LayerAdditive)) {
    WriteNodePose(node, AddPose(node.local, source.local, weight));
  } else {
    // Between layers, rotations are blended as they stand, even the long way round.
    Transform blended = BlendPose(node.local, source.local, weight);
    // Replaces only the rotation of the blend. A weighted sum of two rotations is generally
    // shorter than unit length, hence the normalising.
    blended.rotation = Normalized(node.local.rotation * (1 - weight) + source.local.rotation * weight);
    WriteNodePose(node, blended);
  }
}

}  // namespace Tresk
