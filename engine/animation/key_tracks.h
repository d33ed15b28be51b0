#pragma once

#include <cstdint>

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

KeyInterval FindKey(const AnimationTrack& track, float time);

Vector3 SampleVector(const VectorTrack& track, float time);
/// At a key's own time the result is that key, not normalised.
Quaternion SampleRotation(const RotationTrack& track, float time);

Transform Sample(const BoneTrack& track, float time);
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
