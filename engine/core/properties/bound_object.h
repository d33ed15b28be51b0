#pragma once

#include <cstdint>
#include <span>

#include "engine/core/names/well_known_names.h"
#include "engine/core/properties/reflection_object.h"

namespace Tresk {

class BoundObject;

/// How a float member that holds radians appears from outside. GetPropertyAddress always shows the radians.
enum class PropertyUnit : uint8_t {
  AsStored,
  Degrees,         ///< In property lists and in SetProperty.
  DegreesInLists,  ///< SetProperty takes radians.
};

/// Ties a property's name to a data member. Made by Bind.
struct PropertyBinding {
  WellKnownName name;
  PropertyType type = PropertyType::Unknown;
  PropertyUnit unit = PropertyUnit::AsStored;
  uint8_t memberSize = 0;
  void* (*address)(BoundObject& object) = nullptr;
};

/// A class's own bindings, which come after those of its base.
struct PropertyTable {
  std::span<const PropertyBinding> bindings;
  const PropertyTable* base = nullptr;
};

/// A ReflectionObject whose properties are its data members:
///
///   const PropertyTable& Swirl::Properties() const {
///     static constexpr PropertyBinding kBindings[] = {
///         Bind<&Swirl::axis_>("axis"),
///         Bind<&Swirl::speed_>("rotation", PropertyUnit::Degrees),
///     };
///     static const PropertyTable table{kBindings, &ParticleAffector::Properties()};
///     return table;
///   }
class BoundObject : public ReflectionObject {
 public:
  void GetProperties(PropertyList& list) const override;
  void SetProperties(const PropertyList& list) override;
  void* GetPropertyAddress(NameView name) override;
  PropertyType GetPropertyType(NameView name) const override;
  bool SetProperty(NameView name, PropertyType type, const void* value) override;

 protected:
  virtual const PropertyTable& Properties() const = 0;
  /// Runs after SetProperty or SetProperties has stored a member.
  virtual void OnPropertySet(NameView /*name*/) {}

 private:
  void Append(const PropertyTable& table, PropertyList& list);
  void Take(const PropertyTable& table, const PropertyList& list);
  void Store(const PropertyBinding& binding, PropertyType type, const void* value, bool inDegrees);
};

template <class MemberPointer>
struct MemberTraits;

template <class Class, class Member>
struct MemberTraits<Member Class::*> {
  using Owner = Class;
  using Type = Member;
};

/// The property's type follows from the member's, unless `type` names another of the same size.
template <auto member, PropertyType type = PropertyTypeOf<typename MemberTraits<decltype(member)>::Type>()>
constexpr PropertyBinding Bind(WellKnownName name, PropertyUnit unit = PropertyUnit::AsStored) {
  using Traits = MemberTraits<decltype(member)>;
  static_assert(type != PropertyType::Unknown, "No property type matches this member");
  return {name, type, unit, sizeof(typename Traits::Type), [](BoundObject& object) -> void* {
            return &(static_cast<typename Traits::Owner&>(object).*member);
          }};
}

}  // namespace Tresk
