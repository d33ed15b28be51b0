#pragma once

#include "engine/core/math/matrix.h"
#include "engine/resource/records/sub_level_resource.h"
#include "engine/scene/objects/property_set.h"
#include "engine/scene/objects/scene_object.h"

namespace Tresk {

/// A zone's box and where its node stood when the zone was made.
struct ZoneShape {
  Matrix34 matrix;
  Matrix34 inverse;              ///< Undoes the rotation and the translation, but no scale.
  const ZoneBox* box = nullptr;  ///< Inside the loaded resource.
};

/// An oriented box that marks a volume for the game.
class ZoneObject : public SceneObject {
 public:
  using Definition = ZoneObjectDefinition;

  ZoneObject(const Definition* record, Scene& owningScene, SubLevelInstance* instance);

  /// Follows the node, unlike the shape's matrices.
  bool GetBoundingBox(BoundingBox& box) override;

  PoolPtr<ZoneShape> shape;  ///< Null when made without a definition or a node.
  PoolPtr<PropertySet> properties;
};

}  // namespace Tresk
