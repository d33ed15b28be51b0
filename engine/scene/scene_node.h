#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/containers/intrusive_tree.h"
#include "engine/core/math/matrix.h"
#include "engine/core/math/transform.h"
#include "engine/core/names/interned_string.h"
#include "engine/scene/scene_types.h"

namespace Tresk {

class SceneObject;
class SubLevelInstance;
struct NodeDefinition;

/// Masks of Node::flags.
enum NodeFlag : uint32_t {
  NodeInherit = 0x1,             ///< The node follows its parent.
  NodeLocalStale = 0x2,          ///< `local` must be recomputed from `world`, once the node inherits.
  NodeWorldStale = 0x4,          ///< `world` must be recomputed from `local`.
  NodeMatrixStale = 0x8,         ///< `worldMatrix` must be rebuilt. Always set along with NodeWorldStale.
  NodePoseWritten = 0x10,        ///< The current animation pose has written the node.
  NodeDescendantChanged = 0x20,  ///< A node below has moved at some time.
  NodeChildrenMarked = 0x40,
  NodeHasStaticObject = 0x80,
};

/// A name and a placement. Read the transforms directly only after SceneNode::UpdateTransforms().
struct Node {
  const NodeDefinition* definition = nullptr;  ///< Inside a loaded resource, or null.
  InternedString name;
  uint32_t flags = NodeInherit | NodeWorldStale | NodeMatrixStale | NodeChildrenMarked;
  Transform local;
  Transform world;
  Matrix34 worldMatrix;
};

/// A named transform in a tree. Writes only mark what depends on them; the work is done by the next read.
/// The tree owns nothing: a node belongs to the scene, skeleton or sub-level instance that made it.
class SceneNode : public IntrusiveTree<SceneNode>, public Node {
 public:
  /// A null `initial` gives the neutral transform.
  SceneNode(const Transform* initial, std::string_view nodeName);
  /// A bone, or a node of a sub-level. The definition must outlive the node.
  explicit SceneNode(const NodeDefinition& nodeDefinition, SubLevelInstance* instance = nullptr);
  /// Hands the children to the parent and leaves the objects that it places without a node.
  ~SceneNode();
  SceneNode(const SceneNode&) = delete;
  SceneNode& operator=(const SceneNode&) = delete;

  /// Both setters normalise the rotation and do nothing when the transform is unchanged bit for bit.
  /// When both are called between two updates, the world transform wins.
  void SetLocalTransform(const Transform& transform);
  void SetWorldTransform(const Transform& transform);

  const Transform& GetLocalTransform() {
    if (flags & NodeLocalStale) UpdateTransforms();
    return local;
  }
  const Transform& GetWorldTransform() {
    if (flags & NodeWorldStale) UpdateTransforms();
    return world;
  }
  const Matrix34& GetWorldMatrix();

  /// Brings `local` and `world` up to date.
  void UpdateTransforms();

  bool Inherits() const { return (flags & NodeInherit) != 0; }
  /// Starts or stops following the parent, keeping the world transform.
  void SetInheritTransform(bool on);

  /// Becomes the first child of `newParent`, or a root when that is null. An inheriting node keeps its local
  /// transform, any other its world transform.
  void AttachTo(SceneNode* newParent);
  /// Leaves the tree. The children keep their local transforms and move to the parent.
  void ReleaseLinks();

  void MarkChildrenDirty();
  void MarkAncestorsChanged();

  SubLevelInstance* subLevel = nullptr;  ///< The instance that made the node, or null.
  SceneObject* owner = nullptr;          ///< The object bound last; see SceneObject::BindNode().
  int subLevelArrayIdx = kNoSlot;
  int sceneArrayIdx = kNoSlot;

 private:
  void MarkRelatives();
  void ComputeLocalFromWorld();
};

}  // namespace Tresk
