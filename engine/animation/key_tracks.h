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

/// Starts from the track's own cursor, which all players of the clip share.
KeyInterval FindKey(const AnimationTrack& track, float time);
/// Starts from `cursor` and leaves it at the interval found. A cursor is only a search hint: the result is
/// the same wherever it stands.
KeyInterval FindKey(const AnimationTrack& track, float time, int32_t& cursor);

/// The search hints of one player of a clip for the three tracks of one bone.
struct KeyCursors {
  int32_t position = 0;
  int32_t rotation = 0;
  int32_t scale = 0;
};

Vector3 SampleVector(const VectorTrack& track, float time);
/// At a key's own time the result is that key, not normalised.
Quaternion SampleRotation(const RotationTrack& track, float time);

Transform Sample(const BoneTrack& track, float time);
Transform Sample(const BoneTrack& track, float time, KeyCursors& cursors);
/// Sample for each of four tracks into `out`, the rotations interpolated side by side and, on request,
/// renormalised. A null track leaves its result as it was. Where a cursor misses, the search tries the
/// interval `hint` next, and leaves there the last interval found: the tracks of a clip mostly share their
/// key times.
void SampleLanes(const BoneTrack* const (&tracks)[kRotationLanes], float time,
                 KeyCursors* const (&cursors)[kRotationLanes], bool renormalize,
                 Transform* const (&out)[kRotationLanes], size_t& hint);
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
