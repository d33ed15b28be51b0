#pragma once

#include "engine/core/math/quaternion.h"

// How characters turn. A turn is over when two rotations compare equal, so every facing must come from
// LookRotation: it gives the same bits for the same direction.

/// The rotation whose +z axis is `direction` and whose +x axis is level. The identity for a direction that is
/// zero or vertical.
Tresk::Quaternion LookRotation(const Tresk::Vector3& direction);

/// Radians about the up axis; 0 faces +z.
Tresk::Quaternion YawRotation(float yaw);

/// In radians, from 0 to pi.
float AngleBetween(const Tresk::Quaternion& a, const Tresk::Quaternion& b);

/// Turns by about `maxAngle` radians along the shorter arc; exactly `to` once that is within reach.
Tresk::Quaternion RotateTowards(const Tresk::Quaternion& from, const Tresk::Quaternion& to, float maxAngle);

/// The +z axis of a rotation.
constexpr Tresk::Vector3 Forward(const Tresk::Quaternion& rotation) {
  return Tresk::Rotate(rotation, Tresk::Vector3::UnitZ);
}
