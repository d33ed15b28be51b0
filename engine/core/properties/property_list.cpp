/*
 * Keeps properties in an array and finds them by name, starting each search at a remembered
 * position.
 */
#include "engine/core/properties/property_list.h"

namespace Tresk {

PropertyList::PropertyList(ContainerAllocator& allocator, const PropertyList& source)
    : PropertyList(allocator) {
  Assign(source);
  current_ = 0;
}

PropertyList PropertyList::Build(ContainerAllocator& allocator,
                                 std::span<const PropertyDefinition> definitions) {
  PropertyList list(allocator);
  list.properties_.Reserve(definitions.size());
  for (const PropertyDefinition& definition : definitions)
    list.properties_.EmplaceBack(allocator, definition);
  return list;
}

void PropertyList::Assign(const PropertyList& source) {
  // Clearing first would destroy the source if it were this list.
  if (this == &source) return;
  Clear();
  if (properties_.Capacity() < source.Size()) properties_.Reserve(source.Size());
  for (const Property& property : source) properties_.EmplaceBack(properties_.Allocator(), property);
  current_ = source.current_;
}

void PropertyList::Clear() {
  properties_.Clear();
  current_ = 0;
}

Property& PropertyList::Add(const PropertyDefinition& definition) {
  // The size before the append is the new property's index, so a search for it hits at the first
  // step.
  current_ = Size();
  return properties_.EmplaceBack(properties_.Allocator(), definition);
}

const Property* PropertyList::Find(NameView name) const {
  // With five properties and current_ at 3 the order is 3, 4, 0, 1, 2. A miss leaves current_ as
  // it was, and an empty list is never indexed.
  for (size_t step = 0, index = current_; step < Size(); ++step, ++index) {
    if (index >= Size()) index = 0;
    if (properties_[index].Name() != name) continue;
    current_ = index;
    return &properties_[index];
  }
  return nullptr;
}

}  // namespace Tresk
