#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/math/vector.h"
#include "engine/core/names/interned_string.h"

namespace Tresk {

struct AnimationClip;

/// The timing of a key track: at least one key, at finite times that never decrease (neighbours may be
/// equal).
struct AnimationTrack {
  std::span<const float> keyTimes{};
  const AnimationClip* clip = nullptr;
  /// The interval found last. Shared by all users of the clip; it only speeds up the search.
  mutable int32_t cursor = 0;
};

/// Position or scale keys, one for each time.
struct VectorTrack : AnimationTrack {
  std::span<const Vector3> keyValues{};
};

/// A quaternion whose components are multiples of kUnit.
struct PackedRotation {
  static constexpr float kUnit = 1.0f / 16384;

  int16_t x = 0;
  int16_t y = 0;
  int16_t z = 0;
  int16_t w = 16384;
};

struct RotationTrack : AnimationTrack {
  std::span<const PackedRotation> keyValues{};
};

/// The motion of one bone or node, relative to its definition's transform.
struct BoneTrack {
  /// Sequences aim a track of this target type at a bone of the game object `targetId`, others at a node.
  static constexpr int32_t kTargetBone = 1;

  float positionScale = 0;  ///< 0 means no scaling.
  uint64_t targetId = 0;
  int32_t targetType = 0;
  InternedString boneName{};
  const AnimationClip* clip = nullptr;
  /// A loaded clip has all three; a null track stands for the neutral value.
  const VectorTrack* position = nullptr;
  const RotationTrack* rotation = nullptr;
  const VectorTrack* scale = nullptr;
};

/// The values of one named property over time.
struct PropertyTrack : AnimationTrack {
  /// The `targetId` of a track for whichever object plays the clip.
  static constexpr uint64_t kPlayingObject = ~uint64_t{0};
  /// The target types that sequences apply, in the engine frame and in the scene update.
  static constexpr int32_t kAppliedByEngineFrame = 2;
  static constexpr int32_t kAppliedBySceneUpdate = 3;

  /// One for each time. Only the first `componentCount` (1, 3 or 4) components count; the rest are 0.
  std::span<const Vector4> keyValues{};
  uint32_t componentCount = 1;
  uint64_t targetId = kPlayingObject;
  InternedString targetName{};
  InternedString propertyName{};
  int32_t targetType = 0;
};

struct AnimationClip {
  std::string_view entryName{};
  InternedString name{};
  float duration = 0;  ///< Seconds: finite and not negative, but possibly 0.
  std::span<const BoneTrack> boneTracks{};
  const BoneTrack* rootTrack = nullptr;  ///< Null without root motion.
  std::span<const PropertyTrack> vector3Tracks{};
  std::span<const PropertyTrack> vector4Tracks{};
  std::span<const PropertyTrack> floatTracks{};
};

}  // namespace Tresk
