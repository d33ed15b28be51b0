#pragma once

#include "engine/core/names/interned_string.h"
#include "engine/core/properties/property_type.h"

namespace Tresk {

class PropertyList;

/// An object whose settings can be read and written by name. BoundObject implements it from a table of
/// members.
class ReflectionObject {
 public:
  virtual ~ReflectionObject() = default;

  /// Replaces the list's contents with copies of the object's properties.
  virtual void GetProperties(PropertyList& list) const = 0;
  /// Takes the value of each property of the list that the object also has.
  virtual void SetProperties(const PropertyList& list) = 0;
  /// Where the object keeps the value; null when it has no such property.
  virtual void* GetPropertyAddress(NameView name) = 0;
  /// Unknown when there is no such property, or when the object does not tell.
  virtual PropertyType GetPropertyType(NameView /*name*/) const { return PropertyType::Unknown; }
  /// `value` is one value of `type`, as Property::SetValue takes it. False when there is no such property.
  virtual bool SetProperty(NameView name, PropertyType type, const void* value) = 0;

  /// SetProperty with the type worked out from the value.
  template <PropertyValue T>
  bool Set(NameView name, const T& value) {
    const StoredValue<T> stored = value;
    return SetProperty(name, PropertyTypeOf<T>(), &stored);
  }
};

}  // namespace Tresk
