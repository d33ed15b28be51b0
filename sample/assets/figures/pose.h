#pragma once

#include <functional>
#include <vector>

#include "sample/art/mesh_builder.h"

namespace Sample {

// A figure faces +z, and its left is +x. Angles are in degrees; as constructed, it stands to attention.

struct Bend {
  float forward = 0;
  float turn = 0;  ///< To the left.
  float tilt = 0;  ///< The top to the right.
};

struct Arm {
  float swing = 0;   ///< Forward; at 180 it points up.
  float spread = 0;  ///< Away from the body.
  float elbow = 0;
  float inward = 0;  ///< Turns the bent forearm across the body.
};

/// The knee bends as it must.
struct Foot {
  Vector3 offset{};  ///< From where it stands at rest.
  float point = 0;   ///< Toes down.
};

struct Pose {
  /// These three move the whole figure, for jumps and for scenes. They are not root motion.
  Vector3 place{};
  float yaw = 0;
  float scale = 1;

  /// Moves the hips while the feet stay: a negative y crouches.
  Vector3 shift{};
  Bend hips{}, chest{}, head{};
  /// A scarf, braid or plume: `forward` lifts it out behind.
  Bend tail{};
  Arm leftArm{}, rightArm{};
  Foot leftFoot{}, rightFoot{};

  Pose WithArms(const Arm& both) const;
};

Pose Lerp(const Pose& from, const Pose& to, float t);
Quaternion ToRotation(const Bend& bend);

/// The pose at each phase of a clip, from 0 to 1.
using Motion = std::function<Pose(float phase)>;

struct PoseKey {
  float phase = 0;
  Pose pose;
};

/// Eases from each pose to the next, and holds the first and the last.
Motion Keyframes(std::vector<PoseKey> keys);
/// The motion as played on a stage, by a figure that stands at `place`.
Motion Staged(Motion motion, const Vector3& place, float yaw, float scale = 1);

}  // namespace Sample
