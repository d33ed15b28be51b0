/*
 * Places a camera on a node and lets animation tracks and property lists change it by name. Both
 * setters find the field with FindField() and write it through SetField(), which keeps the derived
 * angle and the dirty mark right. Names other than the three known ones are skipped in a list and
 * refused with false in a single call.
 */
#include "engine/scene/objects/camera_object.h"

#include "engine/core/names/well_known_names.h"
#include "engine/core/properties/property_list.h"

namespace Tresk {
namespace {

constexpr float kDefaultNear = 0.1f;
constexpr float kDefaultFar = 50;
constexpr float kDefaultFovY = 90 * 0.0174532924f;

}  // namespace

CameraObject::CameraObject(const Definition* record, Scene& owningScene, SubLevelInstance* instance)
    : SceneObject(ObjectKind::Camera, record, owningScene, instance) {
  if (record) {
    // With an aspect of 1, `fovX` starts out equal to `fovY`, up to rounding.
    camera.Init(record->nearDist, record->farDist, record->fovY, 1);
  } else {
    camera.Init(kDefaultNear, kDefaultFar, kDefaultFovY, 1);
  }
  targets_.Add("camera", *this);
}

void CameraObject::SetProperties(const PropertyList& list) {
  for (const Property& property : list) {
    if (float* field = FindField(property.Name())) SetField(*field, property.Get(*field));
  }
}

void* CameraObject::GetPropertyAddress(NameView name) { return FindField(name); }

bool CameraObject::SetProperty(NameView name, PropertyType type, const void* value) {
  float* field = FindField(name);
  if (!field) return false;
  Property given(Pools::scene, {name, type, 1, value});
  SetField(*field, given.Get(*field));
  return true;
}

float* CameraObject::FindField(NameView name) {
  if (name == "fov_x"_name) return &camera.fovX;
  if (name == "near_dist"_name) return &camera.nearDist;
  if (name == "far_dist"_name) return &camera.farDist;
  return nullptr;
}

// The address tells which field is meant. The horizontal angle must go through SetFovX(), since
// the perspective matrix is built from `fovY`. The distances only need the dirty mark, and only
// when they change.
void CameraObject::SetField(float& field, float value) {
  if (&field == &camera.fovX) {
    camera.SetFovX(value);
  } else if (value != field) {
    field = value;
    camera.dirty = true;
  }
}

}  // namespace Tresk
