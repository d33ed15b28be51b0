#include "engine/animation/key_tracks.h"

#include <algorithm>

#include "engine/animation/skeleton.h"
#include "engine/core/memory/module_pools.h"
#include "engine/scene/sub_level_instance.h"

namespace Tresk {
namespace {

bool IntervalHolds(std::span<const float> times, size_t first, float time) {
  return first + 1 < times.size() && times[first] <= time && time < times[first + 1];
}

/// For a time inside the keys that has left the interval `cursor`. Playback mostly finds it in a neighbour.
size_t SeekInterval(std::span<const float> times, size_t cursor, float time) {
  const size_t last = times.size() - 2;
  const size_t next = cursor < last ? cursor + 1 : 0;
  if (IntervalHolds(times, next, time)) return next;
  const size_t previous = cursor > 0 ? cursor - 1 : last;
  if (IntervalHolds(times, previous, time)) return previous;
  return static_cast<size_t>(std::ranges::upper_bound(times, time) - times.begin()) - 1;
}

constexpr Quaternion Unpack(const PackedRotation& key) {
  return Quaternion{float(key.x), float(key.y), float(key.z), float(key.w)} * PackedRotation::kUnit;
}

/// The transform made of the key that `choose` picks from each track.
template <class ChooseKey>
Transform PickKeys(const BoneTrack& track, ChooseKey choose) {
  Transform result;
  if (track.position) result.position = track.position->keyValues[choose(*track.position)];
  if (track.rotation) result.rotation = Unpack(track.rotation->keyValues[choose(*track.rotation)]);
  if (track.scale) result.scale = track.scale->keyValues[choose(*track.scale)];
  return result;
}

template <class NameOf>
BoneTrackTable Bind(const AnimationClip& clip, size_t nodeCount, NameOf nameOf) {
  BoneTrackTable table(Pools::animation);
  table.Reserve(nodeCount);
  size_t cursor = 0;
  for (size_t i = 0; i < nodeCount; ++i) table.PushBack(FindBoneTrack(clip, nameOf(i), cursor));
  return table;
}

/// FindKey, which tries the interval `hint` after the cursor and before a wider search, and leaves the
/// interval found in `hint`.
KeyInterval FindHintedKey(const AnimationTrack& track, float time, int32_t& cursor, size_t hint) {
  const std::span<const float> times = track.keyTimes;
  const size_t last = times.size() - 1;
  if (last == 0 || !(time > times.front())) return {};
  if (time >= times[last] || time == track.clip->duration) return {last, last, 0};

  auto first = static_cast<size_t>(cursor);
  if (!IntervalHolds(times, first, time)) {
    first = IntervalHolds(times, hint, time) ? hint : SeekInterval(times, first, time);
    cursor = static_cast<int32_t>(first);
  }
  return {first, first + 1, (time - times[first]) / (times[first + 1] - times[first])};
}

/// With the keys found from `cursor` and then `hint`, which becomes the interval found.
Vector3 SampleVector(const VectorTrack& track, float time, int32_t& cursor, size_t& hint) {
  const KeyInterval keys = FindHintedKey(track, time, cursor, hint);
  hint = keys.first;
  const Vector3& first = track.keyValues[keys.first];
  return keys.fraction == 0 ? first : Lerp(first, track.keyValues[keys.second], keys.fraction);
}

}  // namespace

KeyInterval FindKey(const AnimationTrack& track, float time) { return FindKey(track, time, track.cursor); }

KeyInterval FindKey(const AnimationTrack& track, float time, int32_t& cursor) {
  return FindHintedKey(track, time, cursor, static_cast<size_t>(cursor));
}

Vector3 SampleVector(const VectorTrack& track, float time) {
  size_t hint = static_cast<size_t>(track.cursor);
  return SampleVector(track, time, track.cursor, hint);
}

Quaternion SampleRotation(const RotationTrack& track, float time) {
  const KeyInterval keys = FindKey(track, time);
  const Quaternion first = Unpack(track.keyValues[keys.first]);
  return keys.fraction == 0 ? first : Nlerp(first, Unpack(track.keyValues[keys.second]), keys.fraction);
}

[[gnu::flatten]] Transform Sample(const BoneTrack& track, float time) {
  return {track.position ? SampleVector(*track.position, time) : Vector3::Zero,
          track.rotation ? SampleRotation(*track.rotation, time) : Quaternion::Identity,
          track.scale ? SampleVector(*track.scale, time) : Vector3::One};
}

Transform Sample(const BoneTrack& track, float time, KeyCursors& cursors) {
  const BoneTrack* const tracks[kRotationLanes] = {&track};
  KeyCursors* const laneCursors[kRotationLanes] = {&cursors};
  Transform sample;
  Transform* const out[kRotationLanes] = {&sample};
  size_t hint = static_cast<size_t>(cursors.position);
  SampleLanes(tracks, time, laneCursors, false, out, hint);
  return sample;
}

[[gnu::flatten]] void SampleLanes(const BoneTrack* const (&tracks)[kRotationLanes], float time,
                                  KeyCursors* const (&cursors)[kRotationLanes], bool renormalize,
                                  Transform* const (&out)[kRotationLanes], size_t& hint) {
  RotationKeys rotationKeys[kRotationLanes];
  size_t found = hint;
  for (size_t lane = 0; lane < kRotationLanes; ++lane) {
    const BoneTrack* track = tracks[lane];
    if (!track) continue;
    KeyCursors& cursor = *cursors[lane];
    Transform& sample = *out[lane];
    sample.position =
        track->position ? SampleVector(*track->position, time, cursor.position, found) : Vector3::Zero;
    // Scale mostly has a single key, which says nothing of the others' intervals.
    size_t scaleHint = found;
    sample.scale = track->scale ? SampleVector(*track->scale, time, cursor.scale, scaleHint) : Vector3::One;
    if (!track->rotation) continue;
    const KeyInterval keys = FindHintedKey(*track->rotation, time, cursor.rotation, found);
    found = keys.first;
    const PackedRotation* values = track->rotation->keyValues.data();
    rotationKeys[lane] = {values + keys.first, values + keys.second, keys.fraction};
  }
  hint = found;
  Quaternion rotations[kRotationLanes];
  InterpolateRotationLanes(rotationKeys, renormalize, rotations);
  for (size_t lane = 0; lane < kRotationLanes; ++lane) {
    if (tracks[lane]) out[lane]->rotation = rotations[lane];
  }
}

Transform SampleKey(const BoneTrack& track, float time) {
  return PickKeys(track, [time](const AnimationTrack& keys) { return FindKey(keys, time).first; });
}

Transform SampleLast(const BoneTrack& track) {
  return PickKeys(track, [](const AnimationTrack& keys) { return keys.keyTimes.size() - 1; });
}

const BoneTrack* FindBoneTrack(const AnimationClip& clip, NameView name, size_t& cursor) {
  const size_t count = clip.boneTracks.size();
  for (size_t tried = 0; tried < count; ++tried) {
    cursor %= count;
    const BoneTrack& track = clip.boneTracks[cursor++];
    if (track.boneName == name) return &track;
  }
  return nullptr;
}

BoneTrackTable BindToSkeleton(const AnimationClip& clip, const Skeleton& skeleton) {
  return Bind(clip, skeleton.boneCount, [&](size_t i) -> NameView { return skeleton.bones[i].name; });
}

BoneTrackTable BindToSubLevel(const AnimationClip& clip, const SubLevelInstance& instance) {
  return Bind(clip, instance.nodes.Size(), [&](size_t i) -> NameView { return instance.nodes[i]->name; });
}

}  // namespace Tresk
