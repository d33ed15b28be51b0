/*
 * Finds the keys around a time and interpolates them, for single tracks or for a whole table of
 * bones. Binding matches a clip's tracks to bones or nodes by name, and KeyTimelines groups the
 * tracks of such a table by equal key times. One Seek then leaves an interval for each group,
 * which the sampling functions look up by the timeline number stored with each track, so Seek has
 * to run before they sample a new time.
 */
#include "engine/animation/key_tracks.h"

#include <algorithm>
#include <cstring>

#include "engine/animation/skeleton.h"
#include "engine/core/memory/module_pools.h"
#include "engine/scene/sub_level_instance.h"

namespace Tresk {
namespace {

// The interval is half open: with keys at 0, 1 and 2, time 1 belongs to interval 1 and not to 0.
// Two keys at the same time form an empty interval that holds nothing. The size test also rejects
// a cursor that stands on the last key or beyond.
bool IntervalHolds(std::span<const float> times, size_t first, float time) {
  return first + 1 < times.size() && times[first] <= time && time < times[first + 1];
}

/// For a time inside the keys that has left the interval `cursor`. Playback mostly finds it in a neighbour.
size_t SeekInterval(std::span<const float> times, size_t cursor, float time) {
  // Index of the last interval, one less than that of the last key: 5 keys make the intervals 0 to
  // 3. The subtraction needs at least two keys, which FindHintedKey ensures.
  const size_t last = times.size() - 2;
  // Wraps to the first interval, where looping playback goes on after the last one; the step back
  // below wraps the other way for reversed playback.
  const size_t next = cursor < last ? cursor + 1 : 0;
  if (IntervalHolds(times, next, time)) return next;
  const size_t previous = cursor > 0 ? cursor - 1 : last;
  if (IntervalHolds(times, previous, time)) return previous;
  // The first key later than the time ends the interval, so the key before it starts it: for keys
  // 0, 1, 2 and time 1.5 the bound is index 2 and the result 1. The time lies after the first key,
  // so the subtraction cannot go below zero.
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
  // Shared by all the lookups, so each one starts behind the track found for the node before.
  size_t cursor = 0;
  for (size_t i = 0; i < nodeCount; ++i) table.PushBack(FindBoneTrack(clip, nameOf(i), cursor));
  return table;
}

/// FindKey on `times` of a clip of that duration, which tries the interval `hint` after the cursor and before
/// a wider search.
KeyInterval FindHintedKey(std::span<const float> times, float duration, float time, int32_t& cursor,
                          size_t hint) {
  // Needs at least one key, as the subtraction would wrap around on an empty track.
  const size_t last = times.size() - 1;
  if (last == 0) return {};
  // The end of the clip shows its last key even where the keys end elsewhere, as in a clip without length.
  if (time == duration) return {last, last, 0};
  // Written as a negation so that a NaN time also ends at the first key; it would otherwise pass
  // both range tests and reach the search, which has no interval for it.
  if (!(time > times.front())) return {};
  if (time >= times[last]) return {last, last, 0};

  auto first = static_cast<size_t>(cursor);
  if (!IntervalHolds(times, first, time)) {
    first = IntervalHolds(times, hint, time) ? hint : SeekInterval(times, first, time);
    cursor = static_cast<int32_t>(first);
  }
  // With keys at 1 and 3, time 1.5 gives 0.5 / 2 = 0.25. IntervalHolds accepts only intervals
  // whose second key is later than the first, so the divisor is not zero.
  return {first, first + 1, (time - times[first]) / (times[first + 1] - times[first])};
}

Vector3 SampleVector(const Vector3* values, const KeyInterval& keys) {
  const Vector3& first = values[keys.first];
  // A fraction of zero returns the stored key exactly and leaves the second key unread.
  return keys.fraction == 0 ? first : Lerp(first, values[keys.second], keys.fraction);
}

Quaternion SampleRotation(const PackedRotation* values, const KeyInterval& keys) {
  const Quaternion first = Unpack(values[keys.first]);
  return keys.fraction == 0 ? first : Nlerp(first, Unpack(values[keys.second]), keys.fraction);
}

/// The track's rotation keys around the time that `keys` was sought for.
RotationKeys RotationKeysOf(const TimedBoneTrack& track, std::span<const KeyInterval> keys) {
  if (!track.rotations) return {};
  const KeyInterval& at = keys[track.rotation];
  return {track.rotations + at.first, track.rotations + at.second, at.fraction};
}

/// The timeline of the tracks with a single key, where every time finds that key.
constexpr uint32_t kStill = 0;

/// A vector track's value at the keys found on its timeline; a single key needs no interval.
Vector3 SampleVector(const Vector3* values, std::span<const KeyInterval> keys, uint32_t timeline) {
  return timeline == kStill ? values[0] : SampleVector(values, keys[timeline]);
}

bool SameTimes(std::span<const float> a, std::span<const float> b) {
  // Tracks that point at the same array need no comparison. The others are compared by their
  // bytes, so 0 and -0 count as different, which costs an additional timeline but changes no
  // result.
  return a.size() == b.size() &&
         (a.data() == b.data() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

}  // namespace

KeyInterval FindKey(const AnimationTrack& track, float time) { return FindKey(track, time, track.cursor); }

KeyInterval FindKey(const AnimationTrack& track, float time, int32_t& cursor) {
  return FindHintedKey(track.keyTimes, track.clip->duration, time, cursor, static_cast<size_t>(cursor));
}

Vector3 SampleVector(const VectorTrack& track, float time) {
  return SampleVector(track.keyValues.data(), FindKey(track, time));
}

Quaternion SampleRotation(const RotationTrack& track, float time) {
  return SampleRotation(track.keyValues.data(), FindKey(track, time));
}

[[gnu::flatten]] Transform Sample(const BoneTrack& track, float time) {
  return {track.position ? SampleVector(*track.position, time) : Vector3::Zero,
          track.rotation ? SampleRotation(*track.rotation, time) : Quaternion::Identity,
          track.scale ? SampleVector(*track.scale, time) : Vector3::One};
}

KeyTimelines::KeyTimelines()
    : timelines_(Pools::animation), keys_(Pools::animation), tracks_(Pools::animation) {}

// Only pointers and spans into the clips' keys are kept, so that storage must stay in place for as
// long as this object is used.
KeyTimelines::KeyTimelines(std::span<const BoneTrack* const> table) : KeyTimelines() {
  // Timeline 0 is kStill. Seek passes over it, so its interval keeps the default of key 0 and
  // fraction 0, and a single-key rotation can be looked up like any other.
  timelines_.PushBack({});
  tracks_.Reserve(table.size());
  uint32_t previous = kStill;
  for (const BoneTrack* track : table) {
    // A null track gets an entry as well, which keeps the index of an entry equal to that of its
    // bone or node.
    TimedBoneTrack& timed = tracks_.EmplaceBack(TimedBoneTrack{track});
    allTracked_ = allTracked_ && track;
    if (!track) continue;
    timed.positionScale = track->positionScale;
    scalesPositions_ = scalesPositions_ || track->positionScale != 0;
    if (track->position) timed.positions = track->position->keyValues.data();
    if (track->rotation) timed.rotations = track->rotation->keyValues.data();
    if (track->scale) timed.scales = track->scale->keyValues.data();
    timed.position = TimelineOf(track->position, previous);
    timed.rotation = TimelineOf(track->rotation, previous);
    timed.scale = TimelineOf(track->scale, previous);
  }
  // The number of timelines is known only after the loop. Until the first Seek each interval
  // stands at its first key.
  keys_.Resize(timelines_.Size());
}

// Neighbouring tracks mostly share the times of the last one found.
uint32_t KeyTimelines::TimelineOf(const AnimationTrack* track, uint32_t& previous) {
  // Returns without touching `previous`, so a still track between two moving ones does not lose
  // the timeline they share.
  if (!track || track->keyTimes.size() <= 1) return kStill;
  const float duration = track->clip->duration;
  const auto follows = [&](const Timeline& timeline) {
    // The duration has to match too, because a time equal to it jumps to the last key. With keys
    // at 0, 1 and 3, time 2 gives the last key for a duration of 2, but a point halfway between
    // the last two keys for a duration of 3.
    return timeline.duration == duration && SameTimes(timeline.times, track->keyTimes);
  };
  // At first `previous` is kStill, whose times are empty, so a track with two or more keys cannot
  // match it by mistake.
  if (follows(timelines_[previous])) return previous;
  for (uint32_t i = kStill + 1; i < timelines_.Size(); ++i) {
    if (follows(timelines_[i])) return previous = i;
  }
  timelines_.PushBack({track->keyTimes, duration});
  return previous = static_cast<uint32_t>(timelines_.Size() - 1);
}

void KeyTimelines::Seek(float time) {
  // Each timeline resumes from its own cursor, which the search updates when the time has left the
  // interval.
  for (size_t i = kStill + 1; i < timelines_.Size(); ++i) {
    Timeline& timeline = timelines_[i];
    keys_[i] = FindHintedKey(timeline.times, timeline.duration, time, timeline.cursor,
                             static_cast<size_t>(timeline.cursor));
  }
}

Transform Sample(const TimedBoneTrack& track, std::span<const KeyInterval> keys) {
  return {track.positions ? SampleVector(track.positions, keys, track.position) : Vector3::Zero,
          track.rotations ? SampleRotation(track.rotations, keys[track.rotation]) : Quaternion::Identity,
          track.scales ? SampleVector(track.scales, keys, track.scale) : Vector3::One};
}

[[gnu::flatten]] void SampleLanes(const TimedBoneTrack* const (&tracks)[kRotationLanes],
                                  std::span<const KeyInterval> keys, bool renormalize,
                                  Transform* const (&out)[kRotationLanes]) {
  RotationKeys rotationKeys[kRotationLanes];
  Quaternion unused[kRotationLanes];
  Quaternion* rotations[kRotationLanes];
#pragma GCC unroll 4
  for (size_t lane = 0; lane < kRotationLanes; ++lane) {
    const TimedBoneTrack* track = tracks[lane];
    // A lane without a track writes its rotation here, so its `out` pointer is never dereferenced.
    rotations[lane] = &unused[lane];
    if (!track) continue;
    Transform& sample = *out[lane];
    rotations[lane] = &sample.rotation;
    sample.position =
        track->positions ? SampleVector(track->positions, keys, track->position) : Vector3::Zero;
    sample.scale = track->scales ? SampleVector(track->scales, keys, track->scale) : Vector3::One;
    if (!track->rotations) continue;
    const KeyInterval& at = keys[track->rotation];
    rotationKeys[lane] = {track->rotations + at.first, track->rotations + at.second, at.fraction};
  }
  InterpolateRotationLanes(rotationKeys, renormalize, rotations);
}

// Reads a full group of consecutive tracks without testing for null, so a shorter rest at the end
// of a table has to go through SampleLanes.
[[gnu::flatten]] void SampleFullLanes(const TimedBoneTrack* tracks, std::span<const KeyInterval> keys,
                                      Transform* const (&out)[kRotationLanes]) {
#pragma GCC unroll 4
  for (size_t lane = 0; lane < kRotationLanes; ++lane) {
    const TimedBoneTrack& track = tracks[lane];
    Transform& sample = *out[lane];
    sample.position = track.positions ? SampleVector(track.positions, keys, track.position) : Vector3::Zero;
    sample.scale = track.scales ? SampleVector(track.scales, keys, track.scale) : Vector3::One;
  }
  // Initialised whole, where a loop would first fill the array with its defaults.
  const RotationKeys rotationKeys[kRotationLanes] = {
      RotationKeysOf(tracks[0], keys), RotationKeysOf(tracks[1], keys), RotationKeysOf(tracks[2], keys),
      RotationKeysOf(tracks[3], keys)};
  InterpolateRotationLanes(rotationKeys, true,
                           {&out[0]->rotation, &out[1]->rotation, &out[2]->rotation, &out[3]->rotation});
}

Transform SampleKey(const BoneTrack& track, float time) {
  // Takes the earlier key of the interval: with keys at 1 and 2, time 1.9 shows key 1. From the
  // last key on, `first` is the last key itself.
  return PickKeys(track, [time](const AnimationTrack& keys) { return FindKey(keys, time).first; });
}

Transform SampleLast(const BoneTrack& track) {
  return PickKeys(track, [](const AnimationTrack& keys) { return keys.keyTimes.size() - 1; });
}

const BoneTrack* FindBoneTrack(const AnimationClip& clip, NameView name, size_t& cursor) {
  const size_t count = clip.boneTracks.size();
  // Each track is tried at most once. A name that is not found leads once around the circle and
  // back to the starting track, so a bone without a track does not spoil the order for the next
  // one. In a clip without tracks the loop does not run, which also avoids a remainder by zero.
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
