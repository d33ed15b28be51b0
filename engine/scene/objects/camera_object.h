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

  void GetProperties(PropertyList&) const override {}
  void SetProperties(const PropertyList& list) override;
  /// A value written through the address neither marks the camera dirty nor derives `fovY`.
  void* GetPropertyAddress(NameView name) override;
  bool SetProperty(NameView name, PropertyType type, const void* value) override;

  Camera camera;

 private:
  float* FindField(NameView name);
  void SetField(float& field, float value);

  PropertyTargets targets_;
};

}  // namespace Tresk
