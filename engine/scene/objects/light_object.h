#pragma once

#include "engine/core/properties/bound_object.h"
#include "engine/resource/records/sub_level_resource.h"
#include "engine/scene/objects/property_targets.h"
#include "engine/scene/objects/scene_object.h"

namespace Tresk {

enum class LightType : uint32_t { Directional, Point, Spot };
enum class LightAttenuation : uint32_t { Constant = 0, Falloff = 2 };

/// Masks of LightObject::lightFlags.
enum LightFlag : uint32_t {
  LightEnabled = 0x1,
  LightStatic = 0x2,       ///< Lights static objects.
  LightGameObjects = 0x4,  ///< Lights game objects.
  LightParticles = 0x8,    ///< Lights particle objects.
  LightShadow = 0x10,      ///< Takes the shadow light's place in a set of lights.
  LightMarked = 0x20,      ///< Skipped for objects with ObjectSkipMarkedLights.
};

/// A light placed on a node. Tracks reach "color" and "decay_radius" under the name "light".
class LightObject : public SceneObject, public BoundObject {
 public:
  using Definition = LightObjectDefinition;

  LightObject(const Definition* record, Scene& owningScene, SubLevelInstance* instance);

  /// `decayRadius` around the node, whatever the type.
  bool GetBoundingSphere(Sphere& sphere) override;
  bool GetBoundingBox(BoundingBox& box) override;
  const PropertyTargets* GetPropertyTargets() const override { return &targets_; }

  LightType lightType = LightType::Point;
  LightAttenuation attenuation = LightAttenuation::Falloff;
  uint32_t lightFlags = LightEnabled | LightStatic | LightGameObjects;
  float decayRadius = 100;
  float spotAngle = 0;  ///< The full cone, in degrees.
  Color color{1, 1, 1, 1};
  float intensity = 1;  ///< 0 to 1.
  /// The automatic light selection never gives this light to these.
  Array<SceneObject*> excludedObjects;

 private:
  const PropertyTable& Properties() const override;

  PropertyTargets targets_;
};

}  // namespace Tresk
