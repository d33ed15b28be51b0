#pragma once

#include "engine/core/properties/reflection_object.h"
#include "engine/resource/records/sub_level_resource.h"
#include "engine/scene/camera.h"
#include "engine/scene/objects/property_targets.h"
#include "engine/scene/objects/scene_object.h"

namespace Tresk {

/// A projection placed on a node. Tracks reach "fov_x", "near_dist" and "far_dist" under the name "camera".
class CameraObject : public SceneObject, public ReflectionObject {
 public:
  using Definition = CameraObjectDefinition;

  CameraObject(const Definition* record, Scene& owningScene, SubLevelInstance* instance);

  const PropertyTargets* GetPropertyTargets() const override { return &targets_; }

  // REFLECTION

  Camera camera;

 private:
  PropertyTargets targets_;
};

}  // namespace Tresk
