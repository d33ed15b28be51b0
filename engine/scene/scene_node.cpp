/*
 * Keeps a node's local transform, world transform and world matrix in step lazily. A write stores
 * one form, flags the others as stale and marks the relatives; the work is done when
 * UpdateTransforms() or GetWorldMatrix() needs a value. Marking runs down through inheriting
 * children and up through the ancestors, while updating climbs to the stale parents first.
 */
#include "engine/scene/scene_node.h"

#include <cstring>

#include "engine/resource/records/node_definition.h"
#include "engine/scene/objects/scene_object.h"

namespace Tresk {
namespace {

constexpr uint32_t kWorldAndMatrixStale = NodeWorldStale | NodeMatrixStale;
constexpr uint32_t kSubtreeMarked = kWorldAndMatrixStale | NodeChildrenMarked;

// Compares bytes, so 0 and -0 count as different, which costs at most a needless update.
bool SameBits(const Transform& a, const Transform& b) {
  static_assert(sizeof(Transform) == 10 * sizeof(float), "Padding would be compared");
  return std::memcmp(&a, &b, sizeof(Transform)) == 0;
}

Transform WithUnitRotation(const Transform& transform) {
  return {transform.position, Normalized(transform.rotation), transform.scale};
}

}  // namespace

SceneNode::SceneNode(const Transform* initial, std::string_view nodeName) {
  name = InternedString(nodeName);
  if (initial) local = *initial;
}

SceneNode::SceneNode(const NodeDefinition& nodeDefinition, SubLevelInstance* instance) : subLevel(instance) {
  definition = &nodeDefinition;
  name = nodeDefinition.name;
  local = nodeDefinition.transform;
}

SceneNode::~SceneNode() {
  while (owner) owner->BindNode(nullptr);
  ReleaseLinks();
}

void SceneNode::SetLocalTransform(const Transform& transform) {
  if (SameBits(transform, local)) return;
  local = WithUnitRotation(transform);
  flags |= kWorldAndMatrixStale;
  MarkRelatives();
}

void SceneNode::SetWorldTransform(const Transform& transform) {
  if (!(flags & NodeWorldStale) && SameBits(transform, world)) return;
  world = WithUnitRotation(transform);
  flags |= NodeLocalStale | NodeMatrixStale;
  // Without inheritance `local` is not derived from this write, so a pending update would undo it.
  if (!Inherits()) flags &= ~NodeWorldStale;
  MarkRelatives();
}

const Matrix34& SceneNode::GetWorldMatrix() {
  if (flags & NodeMatrixStale) {
    worldMatrix = ToMatrix34(GetWorldTransform());
    flags &= ~NodeMatrixStale;
  }
  return worldMatrix;
}

void SceneNode::UpdateTransforms() {
  SceneNode* parent = Parent();
  if (Inherits()) {
    // The parent's world must be current before either conversion below uses it.
    if (parent && (parent->flags & NodeWorldStale)) parent->UpdateTransforms();
    // Comes before the world is recomposed: when both flags are set after a world write, composing
    // with the old local would overwrite the written value.
    if (flags & NodeLocalStale) ComputeLocalFromWorld();
  }
  if (flags & NodeWorldStale) {
    world = parent ? Compose(parent->world, local) : local;
    flags &= ~NodeWorldStale;
  }
}

void SceneNode::ComputeLocalFromWorld() {
  flags &= ~NodeLocalStale;
  if (!Parent()) {
    local = world;
    return;
  }
  const Transform& parent = Parent()->world;
  const Vector3 inverseScale = Reciprocal(parent.scale);
  const Quaternion inverseRotation = Conjugate(parent.rotation);
  // Undoes translation, then scale, then rotation. With an unrotated parent at x = 10 and scale 2,
  // a world x of 16 gives (16 - 10) * 0.5 = 3. The conjugate is the inverse only for a unit
  // rotation.
  local.position = Rotate(inverseRotation, (world.position - parent.position) * inverseScale);
  local.rotation = Normalized(inverseRotation * world.rotation);
  local.scale = world.scale * inverseScale;
}

void SceneNode::SetInheritTransform(bool on) {
  if (Inherits() == on) return;
  // Brings the world up to date while the parent still counts, so the node stays in place when it
  // stops inheriting.
  if (!on) UpdateTransforms();
  flags = (flags ^ NodeInherit) | NodeLocalStale;
  if (on) UpdateTransforms();
}

void SceneNode::AttachTo(SceneNode* newParent) {
  LinkAsFirstChild(newParent);
  // An inheriting node keeps its local transform and moves with the new parent; any other keeps
  // its world transform.
  flags |= Inherits() ? kWorldAndMatrixStale : uint32_t{NodeLocalStale};
  MarkRelatives();
}

void SceneNode::ReleaseLinks() {
  // Must precede detaching, because marking follows the links.
  MarkRelatives();
  DetachAll();
}

void SceneNode::MarkRelatives() {
  if (FirstChild()) MarkChildrenDirty();
  MarkAncestorsChanged();
}

void SceneNode::MarkChildrenDirty() {
  flags |= NodeChildrenMarked;
  for (SceneNode* child = FirstChild(); child; child = child->NextSibling()) {
    if (!child->Inherits()) {
      child->flags |= NodeLocalStale;
    } else if ((child->flags & kSubtreeMarked) != kSubtreeMarked) {
      // A child with all three flags is skipped with its subtree. Updating a descendant first
      // updates its stale parents, which clears their flags, so they are walked again next time.
      child->flags |= kWorldAndMatrixStale;
      child->MarkChildrenDirty();
    }
  }
}

void SceneNode::MarkAncestorsChanged() {
  // Stops at the first flagged ancestor, relying on those above it being flagged already.
  for (SceneNode* node = Parent(); node && !(node->flags & NodeDescendantChanged); node = node->Parent()) {
    node->flags |= NodeDescendantChanged;
  }
}

}  // namespace Tresk
