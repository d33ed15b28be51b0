#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/core/containers/array.h"
#include "engine/core/properties/property.h"

namespace Tresk {

/// Properties in order, found by name. Copies are deep. Adding may move the properties.
class PropertyList {
 public:
  PropertyList() : PropertyList(ContainerAllocator::Default()) {}
  explicit PropertyList(ContainerAllocator& allocator) : properties_(allocator, kGrowBy) {}
  PropertyList(ContainerAllocator& allocator, const PropertyList& source);
  PropertyList(const PropertyList& source) : PropertyList(source.properties_.Allocator(), source) {}
  PropertyList(PropertyList&&) noexcept = default;
  PropertyList& operator=(PropertyList&&) noexcept = default;

  static PropertyList Build(ContainerAllocator& allocator, std::span<const PropertyDefinition> definitions);

  /// Replaces the contents with copies of the source's, on this list's allocator.
  void Assign(const PropertyList& source);
  void Clear();

  size_t Size() const { return properties_.Size(); }
  Property& operator[](size_t index) { return properties_[index]; }
  const Property& operator[](size_t index) const { return properties_[index]; }
  Property* begin() { return properties_.begin(); }
  Property* end() { return properties_.end(); }
  const Property* begin() const { return properties_.begin(); }
  const Property* end() const { return properties_.end(); }

  /// See Property::Value.
  void* ValueAt(size_t index) { return properties_[index].Value(); }
  const void* ValueAt(size_t index) const { return properties_[index].Value(); }

  Property& Add(const PropertyDefinition& definition);
  /// Appends a single value that is still to be set.
  Property& Add(std::string_view name, PropertyType type) { return Add({InternedString(name), type}); }

  /// Searches from the last hit onward and wraps round, so that names asked for in order are found at once.
  /// Since it remembers the hit, two threads must not search one list.
  const Property* Find(NameView name) const;
  Property* Find(NameView name) { return const_cast<Property*>(std::as_const(*this).Find(name)); }

 private:
  static constexpr uint32_t kGrowBy = 5;

  Array<Property> properties_;
  mutable size_t current_ = 0;
};

}  // namespace Tresk
