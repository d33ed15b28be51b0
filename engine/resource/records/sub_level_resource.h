#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/math/color.h"
#include "engine/core/math/vector.h"
#include "engine/core/names/interned_string.h"
#include "engine/resource/records/node_definition.h"
#include "engine/resource/records/object_description.h"
#include "engine/resource/resource_handle.h"

namespace Tresk {

/// What the definitions of all kinds of scene object begin with.
struct ObjectDefinition {
  uint64_t id = 0;  ///< 0 asks for an id from the object counter.
  InternedString nodeName{};
  /// Null means the kind's default class and no properties. Always null for game objects.
  const ObjectDescription* description = nullptr;
};

struct StaticObjectDefinition : ObjectDefinition {
  MeshHandle mesh{};
  /// Vertex colours: a mesh whose sub-mesh in the same place gives each of `mesh`'s a second stream. Null for
  /// none, also where the entry named holds nothing.
  MeshHandle overrideSet{};
  ClipHandle propertyClip{};
  TextureHandle lightMap{};
  bool castShadows = false;     ///< Object option 8.
  bool receiveShadows = false;  ///< Object option 9.
  bool fogEnabled = false;      ///< Object option 10.
  bool skipMarkedLights = false;
};

struct CameraObjectDefinition : ObjectDefinition {
  float nearDist = 0;
  float farDist = 0;
  float fovY = 0;  ///< Radians.
};

struct LightObjectDefinition : ObjectDefinition {
  uint32_t lightType = 0;
  uint32_t attenuation = 0;
  uint32_t lightFlags = 0;
  float decayRadius = 0;
  float spotAngle = 0;  ///< Degrees.
  Color color{};
  float intensity = 0;  ///< As stored, not clamped.
  float extra = 0;
};

struct ParticleObjectDefinition : ObjectDefinition {
  ParticleSystemHandle system{};
};

struct GameObjectDefinition : ObjectDefinition {
  InternedString typeName{};
  std::span<const ComponentDescription> components{};
  /// The entry that the object was made from, or null.
  const ResourceSlot* creator = nullptr;
  bool castShadows = false;     ///< Object option 8.
  bool receiveShadows = false;  ///< Object option 9.
  bool fogEnabled = false;      ///< Object option 10.
};

struct PathObjectDefinition : ObjectDefinition {};

/// A link of another type has no points and no length.
enum class PathLinkType : uint32_t { Straight, Curved };

struct PathLinkDefinition {
  uint64_t fromId = 0;
  uint64_t toId = 0;
  PathLinkType linkType = PathLinkType::Straight;
  /// Zero where the link stores no handles.
  Vector3 handleTo{};
  Vector3 handleFrom{};
  float userValue = 0;
  uint32_t userWord = 0;
};

/// A box in the space of its node.
struct ZoneBox {
  Vector3 center{};
  Vector3 halfExtents{};
};

struct ZoneObjectDefinition : ObjectDefinition {
  ZoneBox box{};
};

/// A piece of scene: a tree of nodes and the objects placed on them.
struct SubLevelResource {
  std::string_view entryName{};  ///< Empty for the sub-level of a level.
  InternedString name{};
  std::span<const NodeDefinition> nodes{};
  std::span<const StaticObjectDefinition> staticObjects{};
  std::span<const CameraObjectDefinition> cameras{};
  std::span<const LightObjectDefinition> lights{};
  std::span<const ParticleObjectDefinition> particleObjects{};
  std::span<const GameObjectDefinition> gameObjects{};
  std::span<const PathObjectDefinition> pathObjects{};
  std::span<const PathLinkDefinition> pathLinks{};
  std::span<const ZoneObjectDefinition> zoneObjects{};
};

}  // namespace Tresk
