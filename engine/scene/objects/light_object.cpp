/*
 * Places a light on a node, fills it from its record and exposes its colour and radius to
 * animation. Without a record the defaults of the class stand. The bounds need a node, and without
 * one both queries return false and leave their output untouched.
 */
#include "engine/scene/objects/light_object.h"

#include <algorithm>

#include "engine/scene/scene_node.h"

namespace Tresk {

LightObject::LightObject(const Definition* record, Scene& owningScene, SubLevelInstance* instance)
    : SceneObject(ObjectKind::Light, record, owningScene, instance) {
  // Comes before the early return, so that a light made without a record can be animated too.
  targets_.Add("light", *this);
  if (!record) return;
  lightType = static_cast<LightType>(record->lightType);
  attenuation = static_cast<LightAttenuation>(record->attenuation);
  lightFlags = record->lightFlags;
  decayRadius = record->decayRadius;
  spotAngle = record->spotAngle;
  color = record->color;
  // Written so that NaN becomes 0.
  intensity = record->intensity >= 0 ? std::min(record->intensity, 1.0f) : 0;
}

bool LightObject::GetBoundingSphere(Sphere& sphere) {
  if (!node) return false;
  sphere = {node->GetWorldTransform().position, decayRadius};
  return true;
}

bool LightObject::GetBoundingBox(BoundingBox& box) {
  if (!node) return false;
  // The cube that encloses the sphere: a radius of 100 gives half extents of 100 and edges of 200.
  box = {node->GetWorldTransform().position, Vector3::One * decayRadius};
  return true;
}

// One constant table serves all lights, since it binds names to members of the class and not to
// addresses in one object.
const PropertyTable& LightObject::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&LightObject::color>("color"),
      Bind<&LightObject::decayRadius>("decay_radius"),
  };
  static constexpr PropertyTable kTable{kBindings};
  return kTable;
}

}  // namespace Tresk
