#pragma once

#include <optional>

#include "engine/core/math/transform.h"

/// How the bird flies in one of its states. Turn rates are in radians per second.
struct FlightSettings {
  bool fromStandstill = false;
  /// Speed per unit of distance to the target; without it the last one is kept.
  std::optional<float> speedGain;
  float visualTurnRate = 0;
  float headingTurnRate = 0;
  /// Whether it beats its wings on the spot instead of flying flat.
  bool hovering = false;
  float blendRate = 0;
};

/// Steers a flier towards a target. Positions lie on the ground; the height is steered on its own.
struct BirdFlight {
  void Apply(const FlightSettings& settings);
  /// Stands still at that placement.
  void RestAt(const Tresk::Transform& world);
  void JumpToTarget();

  /// Drifts to the target while facing `targetVisualRotation`. From a standstill it ignores a target within
  /// `deadZone`.
  void SteerHeading(float dt, float deadZone);
  /// Faces the target and flies where it faces, the faster the farther the target is.
  void SteerDirect(float dt);
  /// Like SteerDirect, but gathering speed up to a limit.
  void SteerAccelerate(float dt);

  float DistanceSquaredToTarget() const { return DistanceSquared(position, targetPosition); }
  float HeightError() const { return Tresk::AbsF(height - targetHeight); }

  Tresk::Vector3 position;
  float height = 0;
  /// Where it faces, and where it moves.
  Tresk::Quaternion visualRotation;
  Tresk::Quaternion heading;

  Tresk::Vector3 targetPosition;
  float targetHeight = 0;
  Tresk::Quaternion targetVisualRotation;
  Tresk::Quaternion targetHeading;

  float speed = 0;
  float speedGain = 0;
  float visualTurnRate = 0;
  float headingTurnRate = 0;

 private:
  void FlyAsFacing(float dt);
  void FlightStep(float dt);
};
