#pragma once

#include <string_view>

#include "engine/animation/rotation_lanes.h"
#include "engine/core/math/transform.h"
#include "engine/scene/scene_node.h"

// Posing the nodes of a skeleton or of a sub-level instance. Between BeginNodePose and EndNodePose a written
// node's `local` is relative to its bind transform and nothing is marked stale, so nobody may read its world
// transform. A skeleton's bones are written in a compact pose of their own instead (BonePose), which reaches
// the nodes only at the end.

namespace Tresk {

inline constexpr std::string_view kRootMotionNodeName = "HOTSPOT";

/// A bone's part of a skeleton's pose while it is being written: as a node's `local`, relative to the bind
/// transform.
struct BonePose {
  Transform local{};
  bool written = false;
};

inline bool IsPoseWritten(const Node& node) { return (node.flags & NodePoseWritten) != 0; }
inline bool IsPoseWritten(const BonePose& bone) { return bone.written; }
/// How many of the kRotationLanes bones from `bones` on the pose has written.
inline size_t CountWritten(const BonePose* bones) {
  static_assert(kRotationLanes == 4);
  return size_t{bones[0].written} + size_t{bones[1].written} + size_t{bones[2].written} +
         size_t{bones[3].written};
}

inline void BeginNodePose(SceneNode& node) {
  if (!node.Inherits()) node.SetInheritTransform(true);
  node.flags &= ~NodePoseWritten;
}

/// Normalized, but without the square root for the many rotations that are of unit length up to rounding.
inline Quaternion Renormalized(const Quaternion& rotation) {
  return AbsF(Dot(rotation, rotation) - 1) < kUnitLengthTolerance ? rotation : Normalized(rotation);
}

inline void WriteNodePose(Node& node, const Transform& pose) {
  node.local = pose;
  node.flags |= NodePoseWritten;
}
inline void WriteNodePose(BonePose& bone, const Transform& pose) {
  bone.local = pose;
  bone.written = true;
}

/// Marks what depends on a node whose `local` has been set in place.
inline void MarkLocalChanged(SceneNode& node) {
  // Whatever hangs on a stale node is marked already.
  if (!(node.flags & NodeWorldStale)) node.MarkChildrenDirty();
  node.flags |= NodeWorldStale | NodeMatrixStale;
  if (node.Parent() && !(node.Parent()->flags & NodeDescendantChanged)) node.MarkAncestorsChanged();
}

/// A node that no pose has written returns to `bind`.
void EndNodePose(SceneNode& node, const Transform& bind);
/// Sets a written node's `local`, whose rotation is renormalised already, and marks what depends on it.
/// SetLocalTransform would compare with what the pose left in `local`, and so could miss a change.
inline void CommitNodePose(SceneNode& node, const Transform& local) {
  node.local = local;
  MarkLocalChanged(node);
}
/// A root that no pose has written holds no motion.
void EndRootPose(SceneNode& root);

/// Unlike Compose, the offset is neither turned nor scaled by the bind transform.
constexpr Transform AddToBindPose(const Transform& bind, const Transform& pose) {
  return {bind.position + pose.position, bind.rotation * pose.rotation, bind.scale * pose.scale};
}

/// Rotations take the shorter arc.
inline Transform BlendPose(const Transform& from, const Transform& to, float weight) {
  return {Lerp(from.position, to.position, weight), Nlerp(from.rotation, to.rotation, weight),
          Lerp(from.scale, to.scale, weight)};
}

inline Transform WeightPose(const Transform& pose, float weight) {
  return BlendPose(Transform::Neutral, pose, weight);
}

inline Transform AddPose(const Transform& base, const Transform& pose, float weight) {
  return AddToBindPose(base, WeightPose(pose, weight));
}

}  // namespace Tresk
