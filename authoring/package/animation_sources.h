#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math/transform.h"
#include "engine/core/math/vector.h"
#include "engine/resource/records/animation_clip.h"
#include "engine/resource/records/node_definition.h"

namespace Authoring {

/// A bone, or a node of a sub-level.
struct NodeSource {
  std::string name{};
  int32_t parent = Tresk::NodeDefinition::kNoParent;  ///< The index of an earlier one.
  Tresk::Transform transform{};
  float lengthFactor = 1;
  std::string extraName{};  ///< Sub-level nodes only.
};

struct SkeletonSource {
  std::vector<NodeSource> bones{};
  float rootLengthFactor = 1;
  /// Left empty, they are worked out from the bones, which is exact where scales are uniform.
  std::vector<Tresk::Transform> inverseBindPoses{};
};

template <class Value>
struct Key {
  float time = 0;
  Value value{};
};

/// Keys are relative to the bind pose. A list left empty is stored as one neutral key.
///   {.bone = "hip", .position = {{0, {0, 0, 0}}, {1, {2, 0, 0}}}}
struct BoneTrackSource {
  std::string bone{};
  std::vector<Key<Tresk::Vector3>> position{};
  std::vector<Key<Tresk::Quaternion>> rotation{};
  std::vector<Key<Tresk::Vector3>> scale{};
  float positionScale = 0;
  uint64_t targetId = 0;
  int32_t targetType = 0;
};

template <class Value>
struct PropertyTrackSource {
  std::string target{};
  std::string property{};
  std::vector<Key<Value>> keys{};
  uint64_t targetId = Tresk::PropertyTrack::kPlayingObject;
  int32_t targetType = 0;
};

struct ClipSource {
  float duration = 1;
  std::vector<BoneTrackSource> boneTracks{};
  std::optional<BoneTrackSource> rootTrack{};
  std::vector<PropertyTrackSource<float>> floatTracks{};
  std::vector<PropertyTrackSource<Tresk::Vector3>> vector3Tracks{};
  std::vector<PropertyTrackSource<Tresk::Vector4>> vector4Tracks{};
  std::string name{};  ///< By default the entry's.
};

/// The flags "enabled" and "root motion", which layers and entries share.
inline constexpr uint32_t kDefaultAnimationFlags = 0x5;

struct AnimationEntrySource {
  std::string name{};
  std::string clip{};
  uint32_t flags = kDefaultAnimationFlags;
  float speed = 1;
  float weight = 1;
  uint32_t loopCount = 0;
};

struct AnimationLayerSource {
  std::string name{};
  std::vector<AnimationEntrySource> entries{};
  uint32_t flags = kDefaultAnimationFlags;
  float speed = 1;
  float weight = 1;
};

struct AnimationSystemSource {
  std::vector<std::string> clips{};
  std::vector<AnimationLayerSource> layers{};
  std::string name{};  ///< By default the entry's.
};

/// A morph entry has a name and nothing else.
struct MorphSource {};

}  // namespace Authoring
