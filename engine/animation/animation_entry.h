#pragma once

#include <cstdint>

#include "engine/animation/bone_mask.h"
#include "engine/animation/key_tracks.h"
#include "engine/animation/property_tracks.h"
#include "engine/animation/root_motion.h"
#include "engine/core/time/clock.h"
#include "engine/resource/records/animation_system_resource.h"

namespace Tresk {

class AnimationLayer;
class SceneNode;
struct BonePose;

/// Masks of AnimationEntry::flags.
enum AnimationEntryFlag : uint32_t {
  EntryEnabled = 0x1,
  EntryAdditive = 0x2,  ///< Adds to what earlier entries wrote instead of blending towards its own pose.
  EntryRootMotion = 0x4,
  EntryWeightedRootMotion = 0x8,  ///< Otherwise a skeleton gets the whole root motion, whatever the weight.
  EntryLooped = 0x10,             ///< The last time update crossed an end of the clip.
  EntryStopped = 0x20,            ///< It has played `maxLoops` times, or SetPhase has parked it at an end.
  EntryFadeUntracked = 0x100,     ///< Bones that the clip does not animate are pulled towards the bind pose.
};

/// One clip being played, with its own clock. Its layer owns it; the game steers it through its fields.
class AnimationEntry : public BoneSelection {
 public:
  /// Named by AnimationEntryNameBuffer. A null clip plays as an empty one of length 0.
  AnimationEntry(AnimationLayer& owner, ClipHandle playedClip);
  AnimationEntry(AnimationLayer& owner, const AnimationEntryDefinition& entryDefinition);

  bool Has(AnimationEntryFlag flag) const { return (flags & flag) != 0; }
  void SetFlag(AnimationEntryFlag flag, bool on) { flags = on ? flags | flag : flags & ~flag; }

  /// Stores `speed` and passes it on to the clock. A negative speed plays backwards.
  void SetSpeed(float newSpeed);

  /// Moves the clock to that fraction of the clip, unless it is there already. Exactly 0 or 1 parks the entry
  /// at that end; from any other phase it runs on.
  void SetPhase(float phase);
  /// From 0 up to 1; an entry that stands at its end has phase 0.
  float GetPhase() const;

  /// Plays again from the start, also when it has stopped.
  void Restart();

  /// Follows the clock. The layer calls it once a frame.
  void UpdateTime();

  /// Writes the pose at `time` into the skeleton and the property values into the map; either may be null.
  void Apply(Skeleton* target, bool rootMotion, const PropertyTargets* targets);
  void ApplySubLevel(SubLevelInstance& target, bool rootMotion);

  AnimationLayer* const layer = nullptr;
  const AnimationEntryDefinition* definition = nullptr;  ///< Null for an entry added at run time.
  InternedString name;
  const ClipHandle clip;
  int32_t clipIndex = kNoIndex;  ///< Among the clips of the controller's system; only with a definition.
  const PoolPtr<Clock> clock;    ///< Backward play counts from 0 down to minus the duration.
  uint32_t flags = EntryEnabled | EntryRootMotion;
  float speed = 1;
  float speedFactor = 1;  ///< The clock's speed should be `speed` times this.
  float weight = 1;       ///< Clamped to 0..1 whenever the entry is applied to a skeleton.
  uint32_t maxLoops = 0;  ///< 0 loops for ever.
  uint32_t loopsDone = 0;
  bool applyProperties = true;
  bool interpolateProperties = true;  ///< Otherwise single-float tracks step from key to key.
  float duration = 0;
  float time = 0;  ///< From 0 to `duration`.
  float previousTime = 0;
  float delta = 0;  ///< Signed seconds of clip that the last update covered.

 private:
  void CountLoops();
  void StopAtEnd(uint32_t passesLeft);
  void BindBoneTracks(BoneTrackTable table);
  void ApplyBoneTracks(Skeleton& target);
  /// Whether none of the kRotationLanes bones from `first` on is written yet.
  static bool IsFirstWriteOfAll(const Skeleton& target, size_t first);
  void OverwriteFullLanes(Skeleton& target, size_t first) const;
  /// Whether each of the bones from `first` on has a track and is not written yet.
  bool IsFirstWriteOfTracked(const Skeleton& target, size_t first, size_t lanes) const;
  void OverwriteBones(Skeleton& target, size_t first, size_t lanes) const;
  void BlendBones(Skeleton& target, size_t first, size_t lanes, bool masked) const;
  /// `sample` is the track's pose at `time`; without a track it is not read.
  void ApplyBoneTrack(const BoneTrack* track, const Transform& sample, float lengthFactor,
                      BonePose& bone) const;
  void ApplyRootMotion(SceneNode& root, float lengthFactor, float motionWeight);
  void ApplyPropertyTracks(const PropertyTargets& targets, uint64_t targetId) const;
  /// Into a bone of a skeleton's pose, or into a node.
  template <class Target>
  void WriteSample(const BoneTrack& track, Transform sample, float lengthFactor, float sampleWeight,
                   Target& node) const;

  BoneTrackTable boneTracks_;  ///< Bound at the first application.
  // Each playing entry keeps its own key cursors, one for each distinct key times of the bound tracks,
  // rather than the one in the clip's tracks that all players share and so keep moving from under each
  // other. A cursor is only a search hint, so no result depends on where it lives.
  KeyTimelines timelines_;
  MotionSampler rootSampler_;
};

}  // namespace Tresk
