#pragma once

#include <cstdint>
#include <span>

#include "engine/animation/bone_mask.h"
#include "engine/animation/pose.h"
#include "engine/core/containers/array.h"
#include "engine/resource/records/skeleton_resource.h"
#include "engine/scene/scene_node.h"

namespace Tresk {

class Bone : public SceneNode {
 public:
  Bone(const NodeDefinition& boneDefinition, Skeleton& boneSkeleton, Bone* parent);

  Skeleton* const skeleton = nullptr;
  Bone* const parentBone = nullptr;  ///< Null for the first bone.
};

/// The posable instance of a skeleton resource, which must outlive it. Its user hangs the first bone on a
/// node.
class Skeleton : public BoneSelection {
 public:
  /// A null resource gives a skeleton without bones.
  explicit Skeleton(const SkeletonResource* skeletonResource);
  ~Skeleton();

  /// Between the two, `pose` holds transforms relative to the bind pose (see pose.h).
  void BeginPose();
  void EndPose();
  void ResetToBindPose();

  /// Null when no bone has the name.
  Bone* FindBone(NameView name) const;

  /// These three are neutral for a skeleton without bones.
  Transform GetFirstBoneTransform() const;
  /// How the first bone has moved away from its bind pose.
  Transform GetRootBoneTransform() const;
  Vector3 TransformPointByRootBone(const Vector3& point) const;

  const SkeletonResource* const resource = nullptr;
  const uint32_t boneCount = 0;
  std::span<Bone> bones;  ///< In the resource's order, parents first.
  /// One for each bone. The pose is written here, and EndPose hands it to the bones.
  Array<BonePose> pose;
  SceneNode root;  ///< Linked to nothing; its local transform is the root motion of the last pose.

 private:
  /// Commits the bones of one group of kRotationLanes.
  void CommitBones(size_t group);
  /// The same, when the group is full and all its bones are written; false otherwise.
  bool CommitFullLanes(size_t group);

  /// The bind rotations of the bones, a group of kRotationLanes to an element; the last is padded with the
  /// identity.
  Array<QuaternionLanes> bindRotations_;
};

}  // namespace Tresk
