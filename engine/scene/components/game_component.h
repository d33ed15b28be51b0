#pragma once

#include <string_view>

#include "engine/core/memory/module_pools.h"
#include "engine/core/memory/pool_ptr.h"
#include "engine/core/names/interned_string.h"
#include "engine/core/properties/property_list.h"
#include "engine/resource/resource_handle.h"
#include "engine/scene/scene_types.h"

namespace Tresk {

class GameObject;
struct ComponentDescription;

/// ComponentType::Custom for every name that is not one of the engine's.
ComponentType ComponentTypeOf(std::string_view typeName);

/// A part of a game object: a type name and properties. Physic and custom components are of this very class.
/// Made and destroyed through the owner's scene.
class GameComponent {
 public:
  /// `name` counts only without a description.
  GameComponent(const ComponentDescription* description, GameObject& owningObject, std::string_view name);
  virtual ~GameComponent() = default;
  GameComponent(const GameComponent&) = delete;
  GameComponent& operator=(const GameComponent&) = delete;

  /// What a resource-reference property holds; null when it is absent, unset or no such reference.
  const ResourceSlot* FindResource(NameView propertyName);

  GameObject* const owner;
  const InternedString typeName;
  const ComponentType type;
  PropertyList properties;
  int goArrayIdx = kNoSlot;
  int sceneArrayIdx = kNoSlot;
};

class GCAudio : public GameComponent {
 public:
  using GameComponent::GameComponent;
};

class GCDetectZone : public GameComponent {
 public:
  using GameComponent::GameComponent;
};

/// The ComponentCreator of a class that is constructed like GameComponent.
template <class T>
PoolPtr<GameComponent> CreateGameComponent(const ComponentDescription* description, GameObject& owner,
                                           std::string_view typeName) {
  return MakePooled<T>(Pools::scene, description, owner, typeName);
}

}  // namespace Tresk
