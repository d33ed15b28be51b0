#pragma once

#include <cstddef>

#include "authoring/package/package_writer.h"
#include "engine/core/math/quaternion.h"

namespace Testing {

/// The skeleton of a crowd's characters: limbs of kCrowdBonesPerLimb bones that hang on the first bone.
inline constexpr int kCrowdBoneCount = 67;
inline constexpr int kCrowdBonesPerLimb = 6;
/// The keys of each track of "dance", over its one second.
inline constexpr int kCrowdKeyCount = 31;

/// The clips of the animation system "moves", in its order.
namespace CrowdClip {
inline constexpr std::size_t kDance = 0;
inline constexpr std::size_t kWave = 1;
inline constexpr std::size_t kSway = 2;
inline constexpr std::size_t kStride = 3;
}  // namespace CrowdClip

/// Turns about an axis of its own for every bone, so that no component stays zero; from the other hemisphere,
/// the same turn negated.
Tresk::Quaternion CrowdSwing(int bone, float angle, bool otherHemisphere);

/// A skeleton, the clips "dance", "wave", "sway" and "stride", and "moves", the animation system that plays
/// them. "dance" moves and turns every bone at 30 keys a second and carries the character forward; "wave"
/// moves, turns and stretches the first bones at uneven times; "sway" moves, turns and stretches the first
/// bones with each track at times of its own; "stride" moves and turns every bone, and scales the moves of
/// every other one. The odd keys of every third bone of "dance" are stored from the other hemisphere.
Authoring::PackageWriter CrowdPackage();

}  // namespace Testing
