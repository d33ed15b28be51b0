#pragma once

#include <array>
#include <string>

#include "sample/assets/figures/pose.h"
#include "sample/assets/figures/sampled_clip.h"

namespace Sample {

/// In world units. A figure is about hipHeight + torsoLength + 2 x headRadius tall.
struct Proportions {
  float hipHeight = 0.56f;
  float torsoLength = 0.38f;
  float headRadius = 0.17f;
  /// Between the joints.
  float shoulderWidth = 0.4f;
  float hipWidth = 0.18f;
  float armLength = 0.42f;
  /// Of the waist.
  float girth = 0.14f;
  float limbRadius = 0.058f;
};

struct Outfit {
  Color skin, top, sleeves, belt, trousers, boots;
};

/// The bones of every figure, in the order of its skeleton. They are named "<prefix>_head",
/// "<prefix>_l_foot"...
enum class Joint {
  Root,
  Hips,
  Chest,
  Head,
  Tail,
  LeftArm,
  LeftForearm,
  LeftHand,
  RightArm,
  RightForearm,
  RightHand,
  LeftThigh,
  LeftShin,
  LeftFoot,
  RightThigh,
  RightShin,
  RightFoot,
  Count,
};

/// Which way the head bone's own z axis points; the face looks forward either way.
enum class HeadAxis { Forward, Backward };

/// Builds a person of rigid parts on a skeleton:
///   Figure figure("oru", proportions);
///   figure.Dress(outfit);
///   figure.On(Joint::Head).Paint(red).Cone({0, 0.1f, 0}, 0.2f, 0.2f);
///   figure.AddClip("wait_l", 2, Standing(pose));
///   return figure.model;
class Figure {
 public:
  Figure(const std::string& prefix, const Proportions& proportions, HeadAxis headAxis = HeadAxis::Forward);

  /// The plain body: limbs, boots, trunk, belt, and a head with eyes and a nose.
  void Dress(const Outfit& outfit);
  /// For shapes that move with a joint. Their origin is the joint, except on the head, where it is the middle
  /// of the skull. The hips and the chest both start at the waist; the tail at the nape.
  MeshBuilder& On(Joint joint);
  /// A bone to hang things on, `offset` from the origin that On has for that joint.
  int AddDock(const std::string& name, Joint joint, const Vector3& offset = {},
              const Quaternion& rotation = {});

  /// Add the docks first, so that the clip has tracks for them.
  Authoring::ClipSource& AddClip(const std::string& name, float duration, const Motion& motion);

  /// In model space, at rest.
  Vector3 Origin(Joint joint) const;

  const Proportions size;
  Model model;

 private:
  struct Side;

  void AddJoint(const std::string& name, Joint parent, const Vector3& position,
                const Quaternion& rotation = {});
  void DressHead(const Outfit& outfit);
  void DressLimbs(const Side& side, const Outfit& outfit);
  void PoseBones(const Pose& pose, std::span<Tresk::Transform> bones) const;
  void PoseLeg(const Side& side, const Foot& foot, const Pose& pose, std::span<Tresk::Transform> bones) const;
  float LegSegment() const;

  Quaternion headBind_;
  std::vector<Vector3> jointPositions_;
};

/// A soft dark blob on the ground, without bones.
Model BlobShadow(float radius);

/// A clip that the game finds by its name, in which the figure takes its own place on a stage.
struct Scene {
  std::string name;
  float duration = 1;
  Motion motion;
};

/// A blob with a clip of the same name for each scene, in which it stays under the figure.
Model StageShadow(float radius, std::span<const Scene> scenes);

}  // namespace Sample
