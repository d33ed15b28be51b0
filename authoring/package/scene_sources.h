/*
 * Holds the plain values that describe scenes and physic systems before they are packed. A caller
 * fills in a sub-level, a level, a GoModelSource or a physic system, nesting nodes, objects and
 * components in vectors, and a WriteEntry overload turns the whole into one entry. Other entries
 * are referred to by name, and zones by their index in the same level. The structs check nothing
 * themselves, and a member left alone is stored with its default.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "authoring/package/animation_sources.h"
#include "authoring/package/property_source.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector.h"
#include "engine/resource/records/level_resource.h"
#include "engine/resource/records/sub_level_resource.h"

namespace Authoring {

/// The class and the settings of a scene object.
struct DescriptionSource {
  std::string typeName{};
  Properties properties{};
};

// The factories fill in the type name and the properties that lead to resources. Further
// properties can be added to the result, and a component is enabled unless the caller says
// otherwise.
struct ComponentSource {
  static ComponentSource Render(std::string mesh);
  static ComponentSource SkeletonAnimation(std::string animationSystem);
  static ComponentSource SubLevelAnimation(std::string subLevel, std::string animationSystem);

  std::string typeName{};
  Properties properties{};
  bool enabled = true;
};

///   GoModelSource{{ComponentSource::Render("mesh/hero"), ComponentSource::SkeletonAnimation("moves/hero")}}
struct GoModelSource {
  // A model is just a type name and components; a node and an id belong to an object that is
  // placed in a sub-level.
  std::vector<ComponentSource> components{};
  std::string typeName = "tresk_game_object";
};

// The flags start as false, so shadows and fog have to be asked for. An empty `node` is stored as
// absent.
struct StaticObjectSource {
  std::string node{};
  uint64_t id = 0;
  std::string mesh{};
  std::string propertyClip{};
  std::string lightMap{};
  bool castShadows = false;
  bool receiveShadows = false;
  bool fogEnabled = false;
  bool skipMarkedLights = false;
  std::optional<DescriptionSource> description{};
  /// A mesh that gives `mesh`'s sub-meshes their vertex colours, as a second stream; empty for none.
  std::string overrideSet{};
};

struct CameraSource {
  std::string node{};
  uint64_t id = 0;
  float nearDist = 0.1f;
  float farDist = 50;
  float fovY = 1;
  std::optional<DescriptionSource> description{};
};

/// The defaults make an enabled white point light that falls off and lights static and game objects.
struct LightSource {
  std::string node{};
  uint64_t id = 0;
  uint32_t lightType = 1;
  uint32_t attenuation = 2;
  uint32_t lightFlags = 7;
  float decayRadius = 100;
  float spotAngle = 0;
  Tresk::Color color{1, 1, 1, 1};
  float intensity = 1;
  float extra = 20;
  std::optional<DescriptionSource> description{};
};

struct ParticleObjectSource {
  std::string node{};
  uint64_t id = 0;
  std::string system{};
  std::optional<DescriptionSource> description{};
};

// Unlike the other objects of a sub-level, this one has no description: its settings travel in the
// properties of its components.
struct GameObjectSource {
  std::string node{};
  uint64_t id = 0;
  std::vector<ComponentSource> components{};
  std::string typeName = "tresk_game_object";
  std::string creator{};
  bool castShadows = false;
  bool receiveShadows = false;
  bool fogEnabled = false;
};

struct PathObjectSource {
  std::string node{};
  uint64_t id = 0;
  std::optional<DescriptionSource> description{};
};

struct ZoneObjectSource {
  std::string node{};
  uint64_t id = 0;
  Tresk::ZoneBox box{};
  std::optional<DescriptionSource> description{};
};

struct SubLevelSource {
  std::vector<NodeSource> nodes{};
  std::vector<StaticObjectSource> staticObjects{};
  std::vector<CameraSource> cameras{};
  std::vector<LightSource> lights{};
  std::vector<ParticleObjectSource> particleObjects{};
  std::vector<GameObjectSource> gameObjects{};
  std::vector<PathObjectSource> pathObjects{};
  std::vector<Tresk::PathLinkDefinition> pathLinks{};
  std::vector<ZoneObjectSource> zoneObjects{};
  std::string name{};  ///< By default the entry's.
};

// The sphere and the normal are stored as given and not worked out from the corners, so whoever
// changes the corners has to update them too.
struct PortalSource {
  uint32_t neighbour = 0;  ///< The index of a zone.
  std::array<Tresk::Vector3, 4> corners{};
  Tresk::Vector3 sphereCenter{};
  float sphereRadius = 0;
  Tresk::Vector3 normal{};
};

// A zone is known by its place in PackageLevelSource::zones. Inserting or reordering zones means
// renumbering each `neighbour` and `outerZone` that points past the change.
struct VisibilityZoneSource {
  Tresk::Vector3 center{};
  Tresk::Vector3 halfExtents{};
  std::vector<Tresk::ZonePlane> planes{};
  std::vector<PortalSource> portals{};
  std::vector<Tresk::VisibilityOccluder> occluders{};
  std::optional<uint32_t> outerZone{};  ///< The index of a zone.
};

/// A level as a package holds it. A level file is written from LevelSource, in
/// authoring/level/level_writer.h.
struct PackageLevelSource {
  SubLevelSource subLevel{};
  std::vector<VisibilityZoneSource> zones{};
  std::optional<DescriptionSource> description{};
};

struct PhysicAttachmentSource {
  std::string name{};
  std::optional<DescriptionSource> description{};
};

// Shapes can nest to any depth. std::vector accepts the still incomplete type here, which
// std::optional or std::array would not.
struct PhysicShapeSource {
  std::string name{};
  std::optional<DescriptionSource> description{};
  std::vector<PhysicShapeSource> children{};
};

struct PhysicBodySource {
  std::vector<PhysicShapeSource> shapes{};
  std::vector<PhysicAttachmentSource> attachments{};
};

struct PhysicSystemSource {
  std::vector<PhysicBodySource> bodies{};
};

}  // namespace Authoring
