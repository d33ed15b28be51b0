#include "engine/animation/pose.h"

namespace Tresk {
namespace {

// SetLocalTransform would compare with what the pose left in `local`, and so could miss a change.
inline void CommitLocalTransform(SceneNode& node, const Transform& transform) {
  node.local = {transform.position, Renormalized(transform.rotation), transform.scale};
  // Whatever hangs on a stale node is marked already.
  if (!(node.flags & NodeWorldStale)) node.MarkChildrenDirty();
  node.flags |= NodeWorldStale | NodeMatrixStale;
  if (node.Parent() && !(node.Parent()->flags & NodeDescendantChanged)) node.MarkAncestorsChanged();
}

}  // namespace

void EndNodePose(SceneNode& node, const Transform& bind) {
  if (IsPoseWritten(node)) {
    CommitLocalTransform(node, AddToBindPose(bind, node.local));
  } else {
    node.SetLocalTransform(bind);
  }
}

void EndRootPose(SceneNode& root) {
  CommitLocalTransform(root, IsPoseWritten(root) ? root.local : Transform::Neutral);
}

}  // namespace Tresk
