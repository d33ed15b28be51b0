/*
 * Reads and writes properties by name through tables that map each name to a data member. Lists
 * are filled and applied by walking the base table first and then the class's own, while single
 * accesses look up one binding. Both ways of writing end in Store, which limits the size, converts
 * the unit and then calls OnPropertySet.
 */
#include "engine/core/properties/bound_object.h"

#include <algorithm>
#include <cstring>

#include "engine/core/properties/property_list.h"

namespace Tresk {
namespace {

constexpr float kToRadians = 0.017453292f;
constexpr float kToDegrees = 57.295776f;

// The base is searched first, so when a derived table repeats a base name, the base binding is the
// one returned.
const PropertyBinding* FindBinding(const PropertyTable& table, NameView name) {
  if (const PropertyBinding* inherited = table.base ? FindBinding(*table.base, name) : nullptr)
    return inherited;
  for (const PropertyBinding& binding : table.bindings) {
    if (name == binding.name) return &binding;
  }
  return nullptr;
}

bool IsBoolMember(const PropertyBinding& binding) {
  return binding.type == PropertyType::Bool && binding.memberSize == sizeof(bool);
}

}  // namespace

void BoundObject::GetProperties(PropertyList& list) const {
  list.Clear();
  // The bindings give writable addresses; Append only reads through them.
  const_cast<BoundObject*>(this)->Append(Properties(), list);
}

void BoundObject::SetProperties(const PropertyList& list) { Take(Properties(), list); }

void* BoundObject::GetPropertyAddress(NameView name) {
  const PropertyBinding* binding = FindBinding(Properties(), name);
  return binding ? binding->address(*this) : nullptr;
}

PropertyType BoundObject::GetPropertyType(NameView name) const {
  const PropertyBinding* binding = FindBinding(Properties(), name);
  return binding ? binding->type : PropertyType::Unknown;
}

bool BoundObject::SetProperty(NameView name, PropertyType type, const void* value) {
  const PropertyBinding* binding = FindBinding(Properties(), name);
  // A DegreesInLists member is converted in Take but not here: 90 from a list is stored as about
  // 1.5708, whereas SetProperty must already pass 1.5708.
  if (binding) Store(*binding, type, value, binding->unit == PropertyUnit::Degrees);
  return binding != nullptr;
}

void BoundObject::Append(const PropertyTable& table, PropertyList& list) {
  if (table.base) Append(*table.base, list);
  for (const PropertyBinding& binding : table.bindings) {
    Property& property = list.Add({NameView(binding.name), binding.type});
    const void* member = binding.address(*this);
    if (IsBoolMember(binding)) {
      property.Set(*static_cast<const bool*>(member));
    } else if (binding.unit != PropertyUnit::AsStored) {
      property.Set(*static_cast<const float*>(member) * kToDegrees);
    } else {
      property.SetValue(member);
    }
  }
}

void BoundObject::Take(const PropertyTable& table, const PropertyList& list) {
  if (table.base) Take(*table.base, list);
  for (const PropertyBinding& binding : table.bindings) {
    if (const Property* property = list.Find(binding.name)) {
      Store(binding, property->Type(), property->Value(), binding.unit != PropertyUnit::AsStored);
    }
  }
}

void BoundObject::Store(const PropertyBinding& binding, PropertyType type, const void* value,
                        bool inDegrees) {
  // The type comes from a file and need not be the member's, so neither side is overrun.
  const size_t given = ValueBytes(type);
  // Texts, references and markers have no plain bytes, so they leave the member alone and
  // OnPropertySet is not called, though SetProperty still returns true.
  if (!value || given == 0) return;
  void* member = binding.address(*this);
  if (IsBoolMember(binding)) {
    // A stored bool has 32 bits while the member is narrower. Testing the whole word keeps 256
    // true, where copying its low byte would give 0.
    uint32_t word = 0;
    std::memcpy(&word, value, std::min(given, sizeof(word)));
    *static_cast<bool*>(member) = word != 0;
  } else {
    // The bits are copied, not converted between types. The regions may overlap, since a caller
    // can pass an address from GetPropertyAddress.
    std::memmove(member, value, std::min<size_t>(given, binding.memberSize));
    if (inDegrees) *static_cast<float*>(member) *= kToRadians;
  }
  OnPropertySet(binding.name);
}

}  // namespace Tresk
