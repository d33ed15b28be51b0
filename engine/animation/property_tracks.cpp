/*
 * Samples one property track at a time and writes the result, typed by the track's component
 * count, to the object its target name finds.
 */
#include "engine/animation/property_tracks.h"

#include "engine/animation/key_tracks.h"
#include "engine/core/properties/reflection_object.h"
#include "engine/scene/objects/property_targets.h"

namespace Tresk {
namespace {

PropertyType ValueTypeOf(const PropertyTrack& track) {
  if (track.componentCount == 1) return PropertyType::F32;
  return track.componentCount == 3 ? PropertyType::Vector3 : PropertyType::Vector4;
}

}  // namespace

void ApplyPropertyTrack(const PropertyTrack& track, float time, bool interpolate,
                        const PropertyTargets& targets) {
  ReflectionObject* target = targets.Find(track.targetName);
  const PropertyType type = ValueTypeOf(track);
  // The size test keeps SetProperty from needing more bytes than the key's type supplies.
  if (!target || InfoOf(target->GetPropertyType(track.propertyName)).size > InfoOf(type).size) return;

  const KeyInterval keys = FindKey(track, time);
  Vector4 value = track.keyValues[keys.first];
  // Vectors blend even without `interpolate`. For float keys 2 and 6 at fraction 0.25, blending
  // gives 3 and stepping gives 2.
  if (keys.fraction != 0 && (interpolate || type != PropertyType::F32)) {
    value = Lerp(value, track.keyValues[keys.second], keys.fraction);
  }
  target->SetProperty(track.propertyName, type, &value);
}

}  // namespace Tresk
