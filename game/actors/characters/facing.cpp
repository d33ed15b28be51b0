/*
 * Builds facing rotations from directions or yaws, measures the angle between two, and steps one
 * towards the other.
 */
#include "game/actors/characters/facing.h"

#include "engine/core/math/matrix.h"

using Tresk::Quaternion;
using Tresk::Vector3;

Quaternion LookRotation(const Vector3& direction) {
  const Vector3 forward = Normalized(direction);
  const Vector3 side = Normalized(Cross(Vector3::UnitY, forward));
  if (side == Vector3::Zero) return Quaternion::Identity;
  return Normalized(MatrixToQuaternion(Tresk::Matrix34::FromAxes(side, Cross(forward, side), forward)));
}

Quaternion YawRotation(float yaw) { return Quaternion::FromAxisAngle(Vector3::UnitY, yaw); }

float AngleBetween(const Quaternion& a, const Quaternion& b) {
  // A quaternion and its negative are the same rotation, so the absolute value picks the shorter
  // arc.
  return 2 * Tresk::AcosF(Tresk::AbsF(Dot(a, b)));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxAngle) {
  const float angle = AngleBetween(from, to);
  // With maxAngle at least 0, equal rotations return here before the division by a zero angle.
  return maxAngle >= angle ? to : Nlerp(from, to, maxAngle / angle);
}
