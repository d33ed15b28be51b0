/*
 * Sets up the part that all components share: the type name, the engine type derived from it, and
 * the properties. A description supplies name and properties. Without one, the component takes the
 * given name and starts with an empty property list.
 */
#include "engine/scene/components/game_component.h"

#include "engine/resource/records/object_description.h"

namespace Tresk {

ComponentType ComponentTypeOf(std::string_view typeName) {
  for (const ComponentType type : kComponentTypes) {
    if (kComponentTypeNames[type] == typeName) return type;
  }
  return ComponentType::Custom;
}

// `type` is computed from `typeName`, so `typeName` must stay declared before it in the class. A
// name that matches no engine type yields Custom.
GameComponent::GameComponent(const ComponentDescription* description, GameObject& owningObject,
                             std::string_view name)
    : owner(&owningObject),
      typeName(description ? description->typeName : InternedString(name)),
      type(ComponentTypeOf(typeName.Text())),
      properties(description ? PropertyList::Build(Pools::scene, description->properties)
                             : PropertyList(Pools::scene)) {}

const ResourceSlot* GameComponent::FindResource(NameView propertyName) {
  const Property* property = properties.Find(propertyName);
  // Of all references, only a texture's is not its slot.
  if (!property || !IsReference(property->Type()) || property->Type() == PropertyType::ResourceTexture) {
    return nullptr;
  }
  return static_cast<const ResourceSlot*>(property->Value());
}

}  // namespace Tresk
