#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/math/vector.h"
#include "engine/resource/records/object_description.h"
#include "engine/resource/resource_handle.h"

namespace Tresk {

struct VisibilityZone;

/// A point p is inside when Dot(normal, p) + offset <= 0.
struct ZonePlane {
  Vector3 normal{};
  float offset = 0;
};

/// A quad that hides what lies behind it, relative to its zone's centre.
struct VisibilityOccluder {
  std::array<Vector3, 4> corners{};
  Vector3 sphereCenter{};
  float sphereRadius = 0;
  Vector3 normal{};
};

/// A quad through which the neighbour is seen, relative to its zone's centre.
struct VisibilityPortal {
  std::array<Vector3, 4> corners{};
  Vector3 sphereCenter{};
  float sphereRadius = 0;
  Vector3 normal{};                           ///< Points into the neighbour.
  const VisibilityZone* neighbour = nullptr;  ///< A zone of the same level; never null once loaded.
};

/// A convex volume of a level. Its planes are relative to `center`.
struct VisibilityZone {
  Vector3 center{};
  Vector3 halfExtents{};
  std::span<const ZonePlane> planes{};
  std::span<const VisibilityPortal> portals{};
  std::span<const VisibilityOccluder> occluders{};
  const VisibilityZone* outerZone = nullptr;
};

struct LevelResource {
  std::string_view entryName{};
  SubLevelHandle subLevel{};  ///< Never null.
  std::span<const VisibilityZone> zones{};
  const ObjectDescription* description = nullptr;  ///< May be null.
};

}  // namespace Tresk
