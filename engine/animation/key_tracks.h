#pragma once

#include <cstdint>

#include "engine/animation/rotation_lanes.h"
#include "engine/core/containers/array.h"
#include "engine/core/math/transform.h"
#include "engine/resource/records/animation_clip.h"

// Sampling the tracks of a clip. Times are in seconds; outside its keys a track shows the nearest one.

namespace Tresk {

class Skeleton;
class SubLevelInstance;

/// The two keys around a time, and how far the time lies from the first towards the second.
struct KeyInterval {
  size_t first = 0;
  size_t second = 0;
  float fraction = 0;
};

/// Starts from the track's own cursor, which all players of the clip share. A time equal to the clip's
/// duration gives the last key, before any key's time is looked at.
KeyInterval FindKey(const AnimationTrack& track, float time);
/// Starts from `cursor` and leaves it at the interval found. A cursor is only a search hint: the result is
/// the same wherever it stands.
KeyInterval FindKey(const AnimationTrack& track, float time, int32_t& cursor);

Vector3 SampleVector(const VectorTrack& track, float time);
/// At a key's own time the result is that key, not normalised.
Quaternion SampleRotation(const RotationTrack& track, float time);

Transform Sample(const BoneTrack& track, float time);

/// A bone track, its key values, and the timelines of a KeyTimelines that its position, rotation and scale
/// keys follow. Null values stand for an absent key track.
struct TimedBoneTrack {
  const BoneTrack* track = nullptr;
  const Vector3* positions = nullptr;
  const PackedRotation* rotations = nullptr;
  const Vector3* scales = nullptr;
  float positionScale = 0;  ///< The track's.
  uint32_t position = 0;
  uint32_t rotation = 0;
  uint32_t scale = 0;
};

/// For each track of a bone track table, the timelines that its keys follow: the distinct key times among the
/// table's tracks. The tracks of a clip mostly share their key times, so Seek finds the keys around a time
/// once for all the tracks that share them. Each player keeps its own, so that its cursors walk on from
/// where its last time stood; they are only search hints, and the keys found are those of FindKey.
class KeyTimelines {
 public:
  KeyTimelines();
  explicit KeyTimelines(std::span<const BoneTrack* const> table);

  /// Finds the keys around `time` on every timeline.
  void Seek(float time);

  /// One for each entry of the table, in its order; `track` is null where the table's entry is.
  std::span<const TimedBoneTrack> Tracks() const { return tracks_; }
  /// Where Seek found the time, by timeline.
  std::span<const KeyInterval> Keys() const { return keys_; }
  /// No entry of the table is null.
  bool AllTracked() const { return allTracked_; }
  /// Some track has a `positionScale`.
  bool ScalesPositions() const { return scalesPositions_; }

 private:
  struct Timeline {
    std::span<const float> times{};
    float duration = 0;
    int32_t cursor = 0;
  };

  uint32_t TimelineOf(const AnimationTrack* track, uint32_t& previous);

  Array<Timeline> timelines_;
  Array<KeyInterval> keys_;
  Array<TimedBoneTrack> tracks_;
  bool allTracked_ = true;
  bool scalesPositions_ = false;
};

/// The track's pose at the time that `keys` was sought for.
Transform Sample(const TimedBoneTrack& track, std::span<const KeyInterval> keys);
/// Sample for each of four tracks into `out`, the rotations interpolated side by side and, on request,
/// renormalised. A null track leaves its result as it was.
void SampleLanes(const TimedBoneTrack* const (&tracks)[kRotationLanes], std::span<const KeyInterval> keys,
                 bool renormalize, Transform* const (&out)[kRotationLanes]);
/// SampleLanes, renormalised, for the kRotationLanes tracks from `tracks` on, none of them null.
void SampleFullLanes(const TimedBoneTrack* tracks, std::span<const KeyInterval> keys,
                     Transform* const (&out)[kRotationLanes]);

/// The keys at or before the time, without interpolation.
Transform SampleKey(const BoneTrack& track, float time);
Transform SampleLast(const BoneTrack& track);

/// Searches from `cursor` on, wrapping, and leaves it behind the track found: names asked for in the clip's
/// order cost one comparison each. Null when no track has the name.
const BoneTrack* FindBoneTrack(const AnimationClip& clip, NameView name, size_t& cursor);

/// For each bone or node, the track of its name or null.
using BoneTrackTable = Array<const BoneTrack*>;
BoneTrackTable BindToSkeleton(const AnimationClip& clip, const Skeleton& skeleton);
BoneTrackTable BindToSubLevel(const AnimationClip& clip, const SubLevelInstance& instance);

}  // namespace Tresk
