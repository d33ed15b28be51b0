/*
 * Turns an entry's clock into a place in its clip and writes the clip's pose there into a skeleton
 * or the nodes of a sub-level, with root motion and property values. UpdateTime has to run before
 * Apply or ApplySubLevel, which read the `time`, `previousTime` and `delta` that it leaves. On a
 * skeleton the bones go in groups through one of three paths; the two that overwrite are shortcuts
 * for unwritten bones at full weight, and BlendBones handles the rest. Since an entry combines its
 * sample with what is already written, the order in which entries are applied matters.
 */
#include "engine/animation/animation_entry.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_globals.h"
#include "engine/animation/pose.h"
#include "engine/animation/root_motion.h"
#include "engine/animation/skeleton.h"
#include "engine/core/memory/module_pools.h"
#include "engine/scene/objects/scene_object.h"
#include "engine/scene/sub_level_instance.h"

namespace Tresk {
namespace {

float WrapTime(double time, float duration) {
  // The remainder keeps the sign of `time`, so negative times are shifted up by one duration. With
  // a duration of 2, a time of 5 gives 1 and -0.5 gives 1.5.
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
  // These two flags are playing state, so a definition cannot make an entry start out stopped.
  flags = definition->flags & ~(EntryLooped | EntryStopped);
  weight = definition->weight;
  maxLoops = definition->loopCount;
  SetSpeed(definition->speed);

  const std::span<const ClipHandle> clips = owner.controller->system->clips;
  const auto found = std::ranges::find(clips, clip);
  // A clip that is not in the system's list leaves `clipIndex` at kNoIndex.
  if (found != clips.end()) clipIndex = static_cast<int32_t>(found - clips.begin());
}

void AnimationEntry::SetSpeed(float newSpeed) {
  speed = newSpeed;
  clock->speed = speedFactor * speed;
}

void AnimationEntry::SetPhase(float phase) {
  const float phaseTime = phase * duration;
  if (phaseTime == clock->time) return;
  // Moving `previousTime` along with `time` keeps the jump from being counted as loops.
  clock->time = clock->previousTime = phaseTime;
  clock->delta = 0;
  loopsDone = 0;

  const bool atAnEnd = phase == 0 || phase == 1;
  SetFlag(EntryStopped, atAnEnd);
  // UpdateTime does not read the clock of a stopped entry, so `time` must be set here. In the
  // other case the next update sets it.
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
    // With no step left, a stopped entry keeps its pose but adds no further root motion.
    previousTime = time;
    delta = 0;
    return;
  }
  // Returning here avoids dividing by a zero duration below. An entry with a loop limit counts as
  // finished at once; one without never stops.
  if (duration <= 0) {
    time = previousTime = delta = 0;
    loopsDone = maxLoops;
    if (maxLoops != 0) flags |= EntryLooped | EntryStopped;
    return;
  }

  time = WrapTime(clock->time, duration);
  delta = clock->delta;
  // Backwards, a wrapped 0 means the end where a pass begins. With a duration of 2, a clock at 0
  // or -2 shows the pose at 2.
  if (time == 0 && (delta < 0 || clock->speed < 0)) time = duration;
  if (delta == 0) return;

  previousTime = WrapTime(clock->previousTime, duration);
  CountLoops();
}

void AnimationEntry::CountLoops() {
  // Taken before `loopsDone` grows. It is at least 1, because StopAtEnd subtracts 1 from this
  // unsigned value.
  const uint32_t passesLeft = loopsDone < maxLoops ? maxLoops - loopsDone : 1;
  // Truncating towards zero counts passes alike in both directions. With a duration of 2, going
  // from 1.9 to 2.1 gives 1 and from -1.9 to -2.1 gives -1, while the first step back from 0 to
  // -0.1 gives 0.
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
  // Cuts the step off where the last pass ends. With a duration of 2, `previousTime` 1.5 and two
  // passes left, forward play gets a `delta` of 2 - 1.5 + 2 = 2.5. Backwards, a `previousTime` of
  // 0 stands for the clip's end, so one whole pass gives -2.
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
  // The table is bound again only when its size differs from the target's, so targets of equal
  // size have to list their nodes in the same order.
  if (boneTracks_.Size() != target.nodes.Size()) BindBoneTracks(BindToSubLevel(*clip, target));
  timelines_.Seek(time);
  const std::span<const TimedBoneTrack> tracks = timelines_.Tracks();
  for (size_t i = 0; i < tracks.size(); ++i) {
    SceneNode& node = *target.nodes[i];
    if (const BoneTrack* track = tracks[i].track) {
      WriteSample(*track, Sample(tracks[i], timelines_.Keys()), node.definition->lengthFactor, weight, node);
    }
    const PropertyTargets* targets =
        applyProperties && node.owner ? node.owner->GetPropertyTargets() : nullptr;
    // In a sub-level each property track belongs to the object whose id it carries, so every
    // node's owner picks out its own.
    if (targets) ApplyPropertyTracks(*targets, node.owner->id);
  }
  if (rootMotion) ApplyRootMotion(target.root, 0, weight);
}

void AnimationEntry::BindBoneTracks(BoneTrackTable table) {
  boneTracks_ = std::move(table);
  // Built from the member, since `table` has been moved from.
  timelines_ = KeyTimelines(boneTracks_);
}

// Four bones at a time, so that their rotations are sampled side by side.
[[gnu::flatten]] void AnimationEntry::ApplyBoneTracks(Skeleton& target) {
  if (boneTracks_.Size() != target.boneCount) BindBoneTracks(BindToSkeleton(*clip, target));
  // Any one of the three masks rules out overwriting, because those paths write their bones
  // without asking Selects.
  const bool masked = target.maskEnabled || layer->maskEnabled || maskEnabled;
  // A first write at full weight takes the sample as it stands.
  const bool mayOverwrite = !masked && weight == 1 && !Has(EntryFadeUntracked);
  // Must come before any sampling: the sampling calls are given no time of their own.
  timelines_.Seek(time);
  const bool mayOverwriteAll = mayOverwrite && timelines_.AllTracked();
  for (size_t first = 0; first < target.boneCount; first += kRotationLanes) {
    const size_t lanes = std::min(kRotationLanes, target.boneCount - first);
    // Ten bones make groups of 4, 4 and 2; a short last group cannot take the full-lane path.
    if (mayOverwriteAll && lanes == kRotationLanes && IsFirstWriteOfAll(target, first)) {
      OverwriteFullLanes(target, first);
    } else if (mayOverwrite && IsFirstWriteOfTracked(target, first, lanes)) {
      OverwriteBones(target, first, lanes);
    } else {
      BlendBones(target, first, lanes, masked);
    }
  }
}

bool AnimationEntry::IsFirstWriteOfTracked(const Skeleton& target, size_t first, size_t lanes) const {
  const std::span<const TimedBoneTrack> tracks = timelines_.Tracks();
  bool firstWrite = true;
  for (size_t bone = first; bone < first + lanes; ++bone) {
    firstWrite = firstWrite && tracks[bone].track && !IsPoseWritten(target.pose[bone]);
  }
  return firstWrite;
}

bool AnimationEntry::IsFirstWriteOfAll(const Skeleton& target, size_t first) {
  return CountWritten(target.pose.Data() + first) == 0;
}

// OverwriteBones for kRotationLanes bones that all have tracks.
void AnimationEntry::OverwriteFullLanes(Skeleton& target, size_t first) const {
  BonePose* poses = target.pose.Data() + first;
  const TimedBoneTrack* tracks = timelines_.Tracks().data() + first;
  SampleFullLanes(tracks, timelines_.Keys(),
                  {&poses[0].local, &poses[1].local, &poses[2].local, &poses[3].local});
  const NodeDefinition* definitions = target.resource->bones.data() + first;
#pragma GCC unroll 4
  for (size_t lane = 0; lane < kRotationLanes; ++lane) {
    const float positionScale = tracks[lane].positionScale;
    // A `positionScale` of 0 means that the position stays as sampled, not that it is multiplied
    // by 0. WriteSample follows the same rule.
    if (timelines_.ScalesPositions() && positionScale != 0) {
      poses[lane].local.position *= positionScale * definitions[lane].lengthFactor;
    }
    // Makes later entries blend with this pose instead of replacing it.
    poses[lane].written = true;
  }
}

// What WriteSample does with a first write at full weight, with the rotations renormalised side by side.
void AnimationEntry::OverwriteBones(Skeleton& target, size_t first, size_t lanes) const {
  const TimedBoneTrack* tracks[kRotationLanes] = {};
  // In a short last group the spare lanes have null tracks, and their outputs point here rather
  // than past the end of the pose.
  Transform unused;
  Transform* out[kRotationLanes] = {&unused, &unused, &unused, &unused};
  for (size_t lane = 0; lane < lanes; ++lane) {
    tracks[lane] = &timelines_.Tracks()[first + lane];
    out[lane] = &target.pose[first + lane].local;
  }
  SampleLanes(tracks, timelines_.Keys(), true, out);
  for (size_t lane = 0; lane < lanes; ++lane) {
    BonePose& bone = target.pose[first + lane];
    const float positionScale = tracks[lane]->positionScale;
    if (positionScale != 0) {
      bone.local.position *= positionScale * target.resource->bones[first + lane].lengthFactor;
    }
    bone.written = true;
  }
}

void AnimationEntry::BlendBones(Skeleton& target, size_t first, size_t lanes, bool masked) const {
  bool selected[kRotationLanes] = {};
  const TimedBoneTrack* tracks[kRotationLanes] = {};
  for (size_t lane = 0; lane < lanes; ++lane) {
    const size_t bone = first + lane;
    // With masks in play a bone must be selected by the skeleton, the layer and the entry;
    // otherwise its pose is left alone.
    selected[lane] = !masked || (target.Selects(bone) && layer->Selects(bone) && Selects(bone));
    const TimedBoneTrack& bound = timelines_.Tracks()[bone];
    if (selected[lane] && bound.track) tracks[lane] = &bound;
  }
  Transform samples[kRotationLanes];
  Transform* const out[kRotationLanes] = {&samples[0], &samples[1], &samples[2], &samples[3]};
  SampleLanes(tracks, timelines_.Keys(), false, out);
  for (size_t lane = 0; lane < lanes; ++lane) {
    const size_t bone = first + lane;
    if (!selected[lane]) continue;
    // A selected bone without a track still goes through, because EntryFadeUntracked may have to
    // act on it.
    ApplyBoneTrack(tracks[lane] ? tracks[lane]->track : nullptr, samples[lane],
                   target.resource->bones[bone].lengthFactor, target.pose[bone]);
  }
}

void AnimationEntry::ApplyBoneTrack(const BoneTrack* track, const Transform& sample, float lengthFactor,
                                    BonePose& bone) const {
  if (track) {
    // An unwritten bone without a track stays unwritten, as there is nothing yet to fade.
    WriteSample(*track, sample, lengthFactor, weight, bone);
  } else if (Has(EntryFadeUntracked) && IsPoseWritten(bone)) {
    WriteNodePose(bone, BlendPose(bone.local, Transform::Neutral, weight));
  }
}

void AnimationEntry::ApplyRootMotion(SceneNode& root, float lengthFactor, float motionWeight) {
  const BoneTrack* track = clip->rootTrack;
  if (!Has(EntryRootMotion) || delta == 0 || !track) return;
  // The two times are wrapped, so `delta` is needed to tell the direction and the number of
  // passes. In a clip of length 2, going from 1.9 to 0.1 may be 0.2 forwards or 1.8 backwards.
  WriteSample(*track, ComputeMotion(*track, previousTime, time, delta, rootSampler_), lengthFactor,
              motionWeight, root);
}

void AnimationEntry::ApplyPropertyTracks(const PropertyTargets& targets, uint64_t targetId) const {
  for (const auto& tracks : {clip->floatTracks, clip->vector3Tracks, clip->vector4Tracks}) {
    for (const PropertyTrack& track : tracks) {
      if (track.targetId == targetId) ApplyPropertyTrack(track, time, interpolateProperties, targets);
    }
  }
}

template <class Target>
void AnimationEntry::WriteSample(const BoneTrack& track, Transform sample, float lengthFactor,
                                 float sampleWeight, Target& node) const {
  if (track.positionScale != 0) sample.position *= track.positionScale * lengthFactor;
  // The first writer has nothing to blend with, so its weight is applied to the sample alone.
  // EntryFadeUntracked takes that branch even at weight 1, which is why ApplyBoneTracks does not
  // overwrite when the flag is set.
  if (IsPoseWritten(node)) {
    sample = Has(EntryAdditive) ? AddPose(node.local, sample, sampleWeight)
                                : BlendPose(node.local, sample, sampleWeight);
  } else if (sampleWeight != 1 || Has(EntryFadeUntracked)) {
    sample = WeightPose(sample, sampleWeight);
  }
  // Done after the blending, whose result need not have unit length.
  sample.rotation = Renormalized(sample.rotation);
  WriteNodePose(node, sample);
}

}  // namespace Tresk
