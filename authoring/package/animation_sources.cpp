/*
 * Writes the package records of skeletons, animation clips and animation systems. Each WriteEntry
 * opens a record of a fixed size and writes its fields one after another, handing the elements of
 * lists to the helpers above it. The order of the calls is the order of the fields, skipped words
 * included, so it must not change.
 */
#include "authoring/package/animation_sources.h"

#include <algorithm>
#include <cmath>

#include "authoring/package/entry_writers.h"

namespace Authoring {

namespace {

using namespace Tresk::PackageFormat;
using Tresk::Quaternion;
using Tresk::ResourceType;
using Tresk::Transform;
using Tresk::Vector3;
using Tresk::Vector4;

// Undoes scale, then rotation, then translation, so the old position has to be turned back and
// scaled before it can serve as the new one. With position (4, 0, 0), scale 2 and no rotation, the
// result has position (-2, 0, 0) and scale 0.5: x = 1 goes to 6, and 6 * 0.5 - 2 is 1 again. The
// conjugate is the inverse only for a rotation of unit length.
Transform Inverse(const Transform& transform) {
  const Quaternion rotation = Conjugate(transform.rotation);
  const Vector3 scale = Reciprocal(transform.scale);
  return {scale * Rotate(rotation, -transform.position), rotation, scale};
}

// First gathers the pose of each bone relative to the whole skeleton, then inverts them all. The
// inversion has to wait for the second pass, because children are composed with the poses of their
// parents as they stand.
std::vector<Transform> InverseBindPoses(const std::vector<NodeSource>& bones) {
  std::vector<Transform> poses;
  for (const NodeSource& bone : bones) {
    // As an unsigned number a negative index is huge, so one comparison covers both a bone without
    // a parent and an index that is not an earlier bone. Either is treated as a root.
    const bool hasParent = static_cast<size_t>(bone.parent) < poses.size();
    poses.push_back(Compose(hasParent ? poses[bone.parent] : Transform::Neutral, bone.transform));
  }
  std::ranges::transform(poses, poses.begin(), Inverse);
  return poses;
}

void WriteValue(RecordWriter& key, float value) { key.F32(value); }
void WriteValue(RecordWriter& key, const Vector3& value) { key.PaddedVector(value); }
void WriteValue(RecordWriter& key, const Vector4& value) { key.Floats4(value); }

void WriteValue(RecordWriter& key, const Quaternion& value) {
  for (const float component : {value.x, value.y, value.z, value.w}) {
    // Stored as a whole number of units in 16 bits. Clamping keeps a component that rounds just
    // past the range from wrapping round to the opposite sign.
    const long units = std::lround(component / Tresk::PackedRotation::kUnit);
    key.I16(static_cast<int16_t>(std::clamp<long>(units, INT16_MIN, INT16_MAX)));
  }
}

// Must match what WriteValue stores for the type. Both kinds of vector use this default, since a
// Vector3 is padded.
template <class Value>
constexpr size_t kKeySize = kVectorSize;
template <>
constexpr size_t kKeySize<float> = kWordSize;
template <>
constexpr size_t kKeySize<Quaternion> = kRotationKeySize;

// Splits the keys into two parallel arrays, times and then values, so that index i in one belongs
// to index i in the other.
template <class Value>
void WriteKeys(RecordWriter& track, const std::vector<Key<Value>>& keys) {
  track.List(keys, kWordSize, [](RecordWriter& stored, const Key<Value>& key) { stored.F32(key.time); });
  track.SkipWords(2);
  track.Elements(keys, kKeySize<Value>,
                 [](RecordWriter& stored, const Key<Value>& key) { WriteValue(stored, key.value); });
}

// Gives the track at least one key, at time 0. `neutral` has to be the value that changes nothing
// in this channel: Vector3::Zero suits a position, but as a scale it would collapse the bone.
template <class Value>
void WriteKeyTrack(RecordWriter& boneTrack, const std::vector<Key<Value>>& keys, const Value& neutral) {
  RecordWriter track = boneTrack.Follow(kKeyTrackSize);
  WriteKeys(track, keys.empty() ? std::vector<Key<Value>>{{0, neutral}} : keys);
}

void WriteBoneTrack(RecordWriter& record, const BoneTrackSource& track) {
  record.F32(track.positionScale);
  record.U64(track.targetId);
  record.I32(track.targetType);
  record.Name(track.bone);
  record.SkipWords(2);
  WriteKeyTrack(record, track.position, Vector3::Zero);
  WriteKeyTrack(record, track.rotation, Quaternion::Identity);
  WriteKeyTrack(record, track.scale, Vector3::One);
}

// Calls WriteKeys directly, so unlike a bone's channels an empty list of keys stays empty.
template <class Value>
void WritePropertyTrack(RecordWriter& record, const PropertyTrackSource<Value>& track) {
  WriteKeys(record, track.keys);
  record.SkipWords(1);
  record.U64(track.targetId);
  record.Name(track.target);
  record.Name(track.property);
  record.I32(track.targetType);
}

void WriteAnimationEntry(RecordWriter& record, const AnimationEntrySource& entry) {
  record.Name(entry.name);
  record.Reference(entry.clip, ResourceType::Animation);
  record.U32(entry.flags);
  record.F32(entry.speed);
  record.F32(entry.weight);
  record.U32(entry.loopCount);
}

void WriteAnimationLayer(RecordWriter& record, const AnimationLayerSource& layer) {
  record.Name(layer.name);
  record.List(layer.entries, kAnimationEntrySize, WriteAnimationEntry);
  record.U32(layer.flags);
  record.F32(layer.speed);
  record.F32(layer.weight);
}

}  // namespace

// Leaves out extraName, which only the nodes of sub-levels use.
void WriteNode(RecordWriter& record, const NodeSource& node) {
  record.Name(node.name);
  record.PaddedTransform(node.transform);
  record.F32(node.lengthFactor);
  record.I32(node.parent);
}

void WriteEntry(EntryParts& entry, const SkeletonSource& source) {
  const std::vector<Transform> poses =
      source.inverseBindPoses.empty() ? InverseBindPoses(source.bones) : source.inverseBindPoses;
  RecordWriter record(entry, kSkeletonSize);
  // Can only fail for poses that the caller supplied, as InverseBindPoses makes one for each bone.
  // Poses and bones are paired by index, so the numbers have to agree.
  if (poses.size() != source.bones.size()) record.Problem("the inverse bind poses do not match the bones");
  record.SkipWords(1);
  record.List(source.bones, kBoneSize, WriteNode);
  record.F32(source.rootLengthFactor);
  record.SkipWords(1);
  record.Elements(poses, kTransformSize,
                  [](RecordWriter& stored, const Transform& pose) { stored.PaddedTransform(pose); });
}

void WriteEntry(EntryParts& entry, const ClipSource& source) {
  RecordWriter record(entry, kClipSize);
  record.SkipWords(1);
  record.Name(record.NameOrEntryName(source.name));
  record.F32(source.duration);
  record.SkipWords(1);
  record.List(source.boneTracks, kBoneTrackSize, WriteBoneTrack);
  record.Optional(source.rootTrack, kBoneTrackSize, WriteBoneTrack);
  // The tracks are grouped by type of value, and the order here differs from that of the members
  // in ClipSource, where floats come first.
  record.List(source.vector3Tracks, kPropertyTrackSize, WritePropertyTrack<Vector3>);
  record.List(source.vector4Tracks, kPropertyTrackSize, WritePropertyTrack<Vector4>);
  record.List(source.floatTracks, kPropertyTrackSize, WritePropertyTrack<float>);
  // The record ends with a list that ClipSource has no member for, stored as a count of zero and
  // no elements.
  record.Count(0);
  record.Absent();
}

void WriteEntry(EntryParts& entry, const AnimationSystemSource& source) {
  RecordWriter record(entry, kAnimationSystemSize);
  record.SkipWords(1);
  record.Name(record.NameOrEntryName(source.name));
  // Holds references to the clips. The entries of the layers refer to theirs by name as well, not
  // by an index into this list.
  record.List(source.clips, kWordSize, [](RecordWriter& stored, const std::string& clip) {
    stored.Reference(clip, ResourceType::Animation);
  });
  record.List(source.layers, kAnimationLayerSize, WriteAnimationLayer);
}

}  // namespace Authoring
