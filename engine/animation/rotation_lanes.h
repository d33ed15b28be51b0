#pragma once

#include <cstddef>

#include "engine/core/math/quaternion.h"
#include "engine/resource/records/animation_clip.h"

// Rotation arithmetic for four bones at a time. Each lane does the scalar operations of quaternion.h in the
// same order, with exact square roots and divisions, so every result equals the scalar one bit for bit.

namespace Tresk {

inline constexpr size_t kRotationLanes = 4;

/// A rotation whose squared length is this close to 1 counts as normalised.
inline constexpr float kUnitLengthTolerance = 1e-6f;

/// The keys around a time on one rotation track, and how far the time lies from the first to the second.
struct RotationKeys {
  const PackedRotation* first = &kIdentityKey;
  const PackedRotation* second = &kIdentityKey;
  float fraction = 0;

  static constexpr PackedRotation kIdentityKey{};
};

/// What SampleRotation gives for each lane: the first key where the fraction is exactly 0, else the
/// normalised interpolation along the shorter arc. With `renormalize`, Renormalized of that.
void InterpolateRotationLanes(const RotationKeys (&keys)[kRotationLanes], bool renormalize,
                              Quaternion* const (&out)[kRotationLanes]);

/// Four rotations, component by component.
struct QuaternionLanes {
  float x[kRotationLanes] = {};
  float y[kRotationLanes] = {};
  float z[kRotationLanes] = {};
  float w[kRotationLanes] = {};
};

QuaternionLanes ToLanes(const Quaternion (&rotations)[kRotationLanes]);

/// Renormalized(bind[i] * *pose[i]) into *out[i] for each lane, as a bone's pose is added to its bind pose.
void AddToBindRotationLanes(const QuaternionLanes& bind, const Quaternion* const (&pose)[kRotationLanes],
                            Quaternion* const (&out)[kRotationLanes]);

}  // namespace Tresk
