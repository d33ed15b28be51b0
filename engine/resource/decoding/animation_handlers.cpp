/*
 * Turns the package records of skeletons, animation clips and animation systems into engine
 * resources. Each Register reads its root record field by field, follows offsets to nested lists,
 * and makes the returned slot from the copy kept in the entry's ledger. Reads advance through a
 * record and braced initialisers evaluate left to right, so the order of fields and calls must
 * match the file layout. Bad data is reported to the record through Check, not by return values.
 */
#include <cmath>
#include <limits>

#include "engine/resource/decoding/description_decoding.h"
#include "engine/resource/decoding/record_reader.h"
#include "engine/resource/decoding/resource_handlers.h"
#include "engine/resource/records/animation_clip.h"
#include "engine/resource/records/animation_system_resource.h"
#include "engine/resource/records/skeleton_resource.h"

namespace Tresk {

namespace {

using namespace PackageFormat;

// The skeleton and the skinning palette look up the parent of every bone but the first, and pose the bones in
// their order. A bone without an earlier parent would be posed from outside the skeleton or from a bone not
// yet posed, and which shape such a file meant cannot be known: it is refused.
std::span<const NodeDefinition> DecodeBones(RecordReader& skeleton) {
  return DecodeNodeList(skeleton, kBoneSize, BadParent::Refuse, [](RecordReader&, NodeDefinition&) {});
}

// Each time is compared with the one before it, starting from the lowest float so that a finite
// first key passes. Equal times are accepted: 0, 0.5, 0.5 is in order, while 0, 0.5, 0.4 is
// refused, as is an infinity or a NaN.
std::span<const float> DecodeKeyTimes(RecordReader& track) {
  float previous = std::numeric_limits<float>::lowest();
  const std::span<const float> times = track.List(kWordSize, [&previous](RecordReader& key) {
    const float time = key.F32();
    key.Check(std::isfinite(time) && time >= previous, "key times are out of order");
    return previous = time;
  });
  track.Check(!times.empty(), "a track has no keys");
  return times;
}

/// Reads the part that all tracks share and returns the values.
template <class Decode>
auto DecodeKeys(RecordReader& record, AnimationTrack& track, size_t keySize, Decode decodeKey) {
  track.keyTimes = DecodeKeyTimes(record);
  record.SkipTo(kKeyValuesOffset);
  // The values have no count of their own. It is taken from the key times, so 12 times mean 12
  // values and one index serves both arrays.
  return record.Elements(static_cast<uint32_t>(track.keyTimes.size()), keySize, decodeKey);
}

// Follows an offset in the bone track to a separate key record. The ledger keeps the track, so the
// returned pointer outlives the local one.
template <class Track, class Decode>
const Track* DecodeKeyTrack(RecordReader& boneTrack, const AnimationClip& clip, size_t keySize,
                            Decode decodeKey) {
  RecordReader record = boneTrack.Follow(kKeyTrackSize);
  Track track;
  track.clip = &clip;
  track.keyValues = DecodeKeys(record, track, keySize, decodeKey);
  return &record.Ledger().Keep(track);
}

Vector3 DecodeVectorKey(RecordReader& key) { return key.Floats3(); }
PackedRotation DecodeRotationKey(RecordReader& key) { return {key.I16(), key.I16(), key.I16(), key.I16()}; }

BoneTrack DecodeBoneTrack(RecordReader& record, const AnimationClip& clip) {
  BoneTrack track{.positionScale = record.F32(),
                  .targetId = record.U64(),
                  .targetType = record.I32(),
                  .boneName = record.Name(),
                  .clip = &clip};
  record.SkipTo(kBoneTrackKeysOffset);
  // Each call takes the next offset of the bone track. Position and scale have the same track
  // type, so swapping their lines would compile and mix them up.
  track.position = DecodeKeyTrack<VectorTrack>(record, clip, kVectorSize, DecodeVectorKey);
  track.rotation = DecodeKeyTrack<RotationTrack>(record, clip, kRotationKeySize, DecodeRotationKey);
  track.scale = DecodeKeyTrack<VectorTrack>(record, clip, kVectorSize, DecodeVectorKey);
  return track;
}

void DecodeTrackTarget(RecordReader& record, PropertyTrack& track) {
  record.SkipTo(kPropertyTrackTargetOffset);
  track.targetId = record.U64();
  track.targetName = record.Name();
  track.propertyName = record.Name();
  track.targetType = record.I32();
}

std::span<const PropertyTrack> DecodePropertyTracks(RecordReader& clipRecord, const AnimationClip& clip,
                                                    uint32_t components) {
  // Keys of three and four components both take kVectorSize in the file; with three, the fourth
  // component is not read but set to 0.
  const auto decodeKey = [components](RecordReader& key) -> Vector4 {
    if (components == 1) return {key.F32()};
    return {key.F32(), key.F32(), key.F32(), components == 4 ? key.F32() : 0};
  };
  return clipRecord.List(kPropertyTrackSize, [&](RecordReader& record) {
    PropertyTrack track;
    track.clip = &clip;
    track.componentCount = components;
    track.keyValues = DecodeKeys(record, track, components == 1 ? kWordSize : kVectorSize, decodeKey);
    DecodeTrackTarget(record, track);
    return track;
  });
}

/// The fourth kind of property track has keys that hold offsets. Nothing plays it, so it is only checked.
void CheckOffsetTracks(RecordReader& clipRecord) {
  clipRecord.List(kPropertyTrackSize, [](RecordReader& record) {
    PropertyTrack track;
    // The keys pass the same checks as those of a played track: at least one, with times in order.
    // The values returned by both callbacks are dropped.
    DecodeKeys(record, track, kOffsetKeySize, [](RecordReader& key) {
      key.SkipOffset();
      return key.Ok();
    });
    DecodeTrackTarget(record, track);
    return record.Ok();
  });
}

AnimationEntryDefinition DecodeAnimationEntry(RecordReader& record) {
  AnimationEntryDefinition entry{.name = record.Name(), .clip = record.Reference<ClipHandle>()};
  record.Check(static_cast<bool>(entry.clip), "a layer plays a clip that is missing");
  entry.flags = record.U32();
  entry.speed = record.F32();
  entry.weight = record.F32();
  entry.loopCount = record.U32();
  return entry;
}

AnimationLayerDefinition DecodeAnimationLayer(RecordReader& record) {
  return {.name = record.Name(),
          .entries = record.List(kAnimationEntrySize, DecodeAnimationEntry),
          .flags = record.U32(),
          .speed = record.F32(),
          .weight = record.F32()};
}

}  // namespace

ResourceSlot SkeletonHandler::Register(EntryDecoder& entry) {
  RecordReader record = RecordReader::Root(entry, kSkeletonSize);
  SkeletonResource skeleton{
      .entryName = record.EntryName(), .bones = DecodeBones(record), .rootLengthFactor = record.F32()};
  record.SkipOffset();
  // One pose for each bone: the count comes from the bones, which must therefore be decoded first.
  skeleton.inverseBindPoses = record.Elements(static_cast<uint32_t>(skeleton.bones.size()), kTransformSize,
                                              [](RecordReader& pose) { return pose.PaddedTransform(); });
  record.SkipOffset();
  return SkeletonHandle::MakeSlot(entry.Ledger().Keep(skeleton));
}

ResourceSlot AnimationHandler::Register(EntryDecoder& entry) {
  RecordReader record = RecordReader::Root(entry, kClipSize);
  // The clip goes into the ledger before its tracks are decoded, because each track stores the
  // clip's address. The tracks are then filled in through this reference; a local clip kept at the
  // end would leave them pointing at a dead object.
  AnimationClip& clip = entry.Ledger().Keep(
      AnimationClip{.entryName = record.EntryName(), .name = record.Name(), .duration = record.F32()});
  record.Check(std::isfinite(clip.duration) && clip.duration >= 0,
               "a clip's duration is not a length of time");
  record.SkipTo(kClipBoneTracksOffset);

  const auto decodeBoneTrack = [&clip](RecordReader& track) { return DecodeBoneTrack(track, clip); };
  clip.boneTracks = record.List(kBoneTrackSize, decodeBoneTrack);
  clip.rootTrack = record.Optional(kBoneTrackSize, decodeBoneTrack);
  // The lists are read in file order: three components, four, one, then offsets. Their records
  // share one size, so a changed order would read keys with the wrong component count.
  clip.vector3Tracks = DecodePropertyTracks(record, clip, 3);
  clip.vector4Tracks = DecodePropertyTracks(record, clip, 4);
  clip.floatTracks = DecodePropertyTracks(record, clip, 1);
  CheckOffsetTracks(record);
  return ClipHandle::MakeSlot(clip);
}

ResourceSlot AnimationSystemHandler::Register(EntryDecoder& entry) {
  RecordReader record = RecordReader::Root(entry, kAnimationSystemSize);
  AnimationSystemResource system{
      .entryName = record.EntryName(),
      .name = record.OptionalName(),
      .clips = record.List(kWordSize, [](RecordReader& clip) { return clip.Reference<ClipHandle>(); })};
  // Without layers, the word after their count need not be an offset.
  if (const uint32_t layerCount = record.U32()) {
    system.layers = record.Elements(layerCount, kAnimationLayerSize, DecodeAnimationLayer);
  }
  return AnimationSystemHandle::MakeSlot(entry.Ledger().Keep(std::move(system)));
}

}  // namespace Tresk
