/*
 * Finishes a node's pose by turning the offset left in `local` into its final local transform, or
 * by falling back to bind or neutral.
 */
#include "engine/animation/pose.h"

namespace Tresk {
namespace {

inline void CommitLocalTransform(SceneNode& node, const Transform& transform) {
  CommitNodePose(node, {transform.position, Renormalized(transform.rotation), transform.scale});
}

}  // namespace

void EndNodePose(SceneNode& node, const Transform& bind) {
  if (IsPoseWritten(node)) {
    CommitLocalTransform(node, AddToBindPose(bind, node.local));
  } else {
    // An unwritten node's `local` is untouched, so SetLocalTransform compares with the transform
    // still in force.
    node.SetLocalTransform(bind);
  }
}

void EndRootPose(SceneNode& root) {
  CommitLocalTransform(root, IsPoseWritten(root) ? root.local : Transform::Neutral);
}

}  // namespace Tresk
