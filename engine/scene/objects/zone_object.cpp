/*
 * Captures the node's matrix and its inverse once, at construction, while the bounding box is
 * worked out from the node's current matrix on each call.
 */
#include "engine/scene/objects/zone_object.h"

#include "engine/scene/scene_node.h"

namespace Tresk {

ZoneObject::ZoneObject(const Definition* record, Scene& owningScene, SubLevelInstance* instance)
    : SceneObject(ObjectKind::Zone, record, owningScene, instance), properties(PropertySet::Of(record)) {
  if (!record || !node) return;
  const Matrix34& matrix = node->GetWorldMatrix();
  // Points into the record, which must therefore outlive the shape.
  shape = MakePooled<ZoneShape>(Pools::scene, ZoneShape{matrix, RigidInverse(matrix), &record->box});
}

bool ZoneObject::GetBoundingBox(BoundingBox& box) {
  if (!node || !shape) return false;
  box = TransformBox(node->GetWorldMatrix(), {shape->box->center, shape->box->halfExtents});
  return true;
}

}  // namespace Tresk
