#include "engine/animation/animation_entry.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_globals.h"
#include "engine/animation/pose.h"
#include "engine/animation/root_motion.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/objects/scene_object.h"
#include "engine/scene/sub_level_instance.h"

namespace Tresk {
namespace {

float WrapTime(double time, float duration) {
  const double wrapped = std::fmod(time, double{duration});
  return static_cast<float>(wrapped < 0 ? wrapped + duration : wrapped);
}

}  // namespace

AnimationEntry::AnimationEntry(AnimationLayer& owner, ClipHandle playedClip)
    : layer(&owner),
      name(AnimationEntryNameBuffer.data()),
      clip(playedClip),
      clock(Clock::CreateChild(owner.clock.get())),
      duration(clip ? clip->duration : 0) {}

AnimationEntry::AnimationEntry(AnimationLayer& owner, const AnimationEntryDefinition& entryDefinition)
    : AnimationEntry(owner, entryDefinition.clip) {
  definition = &entryDefinition;
  name = definition->name;
  flags = definition->flags & ~(EntryLooped | EntryStopped);
  weight = definition->weight;
  maxLoops = definition->loopCount;
  SetSpeed(definition->speed);

  const std::span<const ClipHandle> clips = owner.controller->system->clips;
  const auto found = std::ranges::find(clips, clip);
  if (found != clips.end()) clipIndex = static_cast<int32_t>(found - clips.begin());
}

void AnimationEntry::SetSpeed(float newSpeed) {
  speed = newSpeed;
  clock->speed = speedFactor * speed;
}

void AnimationEntry::SetPhase(float phase) {
  const float phaseTime = phase * duration;
  if (phaseTime == clock->time) return;
  clock->time = clock->previousTime = phaseTime;
  clock->delta = 0;
  loopsDone = 0;

  const bool atAnEnd = phase == 0 || phase == 1;
  SetFlag(EntryStopped, atAnEnd);
  if (atAnEnd) time = phaseTime;
}

void AnimationEntry::Restart() {
  clock->time = clock->previousTime = 0;
  time = clock->delta = 0;
  loopsDone = 0;
  SetFlag(EntryStopped, false);
}

float AnimationEntry::GetPhase() const {
  if (duration <= 0) return 0;
  const float phase = FmodF(time, duration) / duration;
  return phase < 0 ? phase + 1 : phase;
}

void AnimationEntry::UpdateTime() {
  SetFlag(EntryLooped, false);
  if (Has(EntryStopped)) {
    previousTime = time;
    delta = 0;
    return;
  }
  if (duration <= 0) {
    time = previousTime = delta = 0;
    loopsDone = maxLoops;
    if (maxLoops != 0) flags |= EntryLooped | EntryStopped;
    return;
  }

  time = WrapTime(clock->time, duration);
  delta = clock->delta;
  if (time == 0 && (delta < 0 || clock->speed < 0)) time = duration;
  if (delta == 0) return;

  previousTime = WrapTime(clock->previousTime, duration);
  CountLoops();
}

void AnimationEntry::CountLoops() {
  const uint32_t passesLeft = loopsDone < maxLoops ? maxLoops - loopsDone : 1;
  const double crossed = std::trunc(clock->time / duration) - std::trunc(clock->previousTime / duration);
  if (crossed != 0) {
    flags |= EntryLooped;
    loopsDone += static_cast<uint32_t>(TruncateToInt(std::abs(crossed)));
  }
  if (maxLoops != 0 && loopsDone >= maxLoops) StopAtEnd(passesLeft);
}

// The last step is measured from the place in the clip, not from the clock: the game may have reset
// `loopsDone` or set `maxLoops` long after the clock started.
void AnimationEntry::StopAtEnd(uint32_t passesLeft) {
  loopsDone = maxLoops;
  flags |= EntryStopped;
  const float wholePasses = duration * static_cast<float>(passesLeft - 1);
  if (delta > 0) {
    time = duration;
    delta = duration - previousTime + wholePasses;
  } else {
    time = 0;
    delta = -((previousTime > 0 ? previousTime : duration) + wholePasses);
  }
}

void AnimationEntry::Apply(Skeleton* target, bool rootMotion, const PropertyTargets* targets) {
  if (!clip) return;
  if (target) {
    ApplyBoneTracks(*target);
    const float lengthFactor = target->resource ? target->resource->rootLengthFactor : 0;
    if (rootMotion) ApplyRootMotion(target->root, lengthFactor, Has(EntryWeightedRootMotion) ? weight : 1);
  }
  if (applyProperties && targets) ApplyPropertyTracks(*targets, PropertyTrack::kPlayingObject);
}

void AnimationEntry::ApplySubLevel(SubLevelInstance& target, bool rootMotion) {
  if (!clip) return;
  if (boneTracks_.Size() != target.nodes.Size()) boneTracks_ = BindToSubLevel(*clip, target);
  for (size_t i = 0; i < boneTracks_.Size(); ++i) {
    SceneNode& node = *target.nodes[i];
    if (boneTracks_[i]) ApplyBoneTrack(boneTracks_[i], node);
    const PropertyTargets* targets =
        applyProperties && node.owner ? node.owner->GetPropertyTargets() : nullptr;
    if (targets) ApplyPropertyTracks(*targets, node.owner->id);
  }
  if (rootMotion) ApplyRootMotion(target.root, 0, weight);
}

[[gnu::flatten]] void AnimationEntry::ApplyBoneTracks(Skeleton& target) {
  if (boneTracks_.Size() != target.boneCount) boneTracks_ = BindToSkeleton(*clip, target);
  const bool masked = target.maskEnabled || layer->maskEnabled || maskEnabled;
  for (size_t i = 0; i < target.boneCount; ++i) {
    if (masked && !(target.Selects(i) && layer->Selects(i) && Selects(i))) continue;
    ApplyBoneTrack(boneTracks_[i], target.bones[i]);
  }
}

void AnimationEntry::ApplyBoneTrack(const BoneTrack* track, SceneNode& bone) const {
  if (track) {
    WriteSample(*track, Sample(*track, time), bone.definition->lengthFactor, weight, bone);
  } else if (Has(EntryFadeUntracked) && IsPoseWritten(bone)) {
    WriteNodePose(bone, BlendPose(bone.local, Transform::Neutral, weight));
  }
}

void AnimationEntry::ApplyRootMotion(SceneNode& root, float lengthFactor, float motionWeight) const {
  const BoneTrack* track = clip->rootTrack;
  if (!Has(EntryRootMotion) || delta == 0 || !track) return;
  WriteSample(*track, ComputeMotion(*track, previousTime, time, delta), lengthFactor, motionWeight, root);
}

void AnimationEntry::ApplyPropertyTracks(const PropertyTargets& targets, uint64_t targetId) const {
  for (const auto& tracks : {clip->floatTracks, clip->vector3Tracks, clip->vector4Tracks}) {
    for (const PropertyTrack& track : tracks) {
      if (track.targetId == targetId) ApplyPropertyTrack(track, time, interpolateProperties, targets);
    }
  }
}

void AnimationEntry::WriteSample(const BoneTrack& track, Transform sample, float lengthFactor,
                                 float sampleWeight, SceneNode& node) const {
  if (track.positionScale != 0) sample.position *= track.positionScale * lengthFactor;
  if (IsPoseWritten(node)) {
    sample = Has(EntryAdditive) ? AddPose(node.local, sample, sampleWeight)
                                : BlendPose(node.local, sample, sampleWeight);
  } else if (sampleWeight != 1 || Has(EntryFadeUntracked)) {
    sample = WeightPose(sample, sampleWeight);
  }
  sample.rotation = Renormalized(sample.rotation);
  WriteNodePose(node, sample);
}

}  // namespace Tresk
