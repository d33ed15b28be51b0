#pragma once

#include <span>

#include "engine/core/math/vector.h"
#include "engine/graphics/geometry/geometry_data.h"

namespace Tresk {

inline constexpr uint32_t kVerticesPerQuad = 6;

/// Colours are 0xAARRGGBB.
struct SpriteVertex {
  Vector3 position;
  Vector3 texCoord0;
  Vector3 texCoord1;
  Vector2 texCoord2;
  uint32_t color = 0;
};
static_assert(sizeof(SpriteVertex) == 48);

struct MeshParticleVertex {
  Vector3 position;
  Vector3 texCoord0;
  Vector3 texCoord1;
  Vector3 texCoord2;
  Vector3 texCoord3;
  Vector3 texCoord4;
  Vector2 texCoord5;
  uint32_t color0 = 0;
  uint32_t color1 = 0;
};
static_assert(sizeof(MeshParticleVertex) == 88);

/// Room for quads in a stream, to be filled before the stream is unlocked.
template <class Vertex>
struct LockedQuads {
  std::span<Vertex> vertices = {};  ///< Six for each granted quad; empty when the lock failed.
  uint32_t granted = 0;
  uint32_t firstVertex = 0;

  explicit operator bool() const { return !vertices.empty(); }
};

/// A vertex buffer that is handed out quad by quad during a frame, in ranges that never overlap.
template <class Vertex>
class QuadStream {
 public:
  void Create(uint32_t limit);
  void Destroy();

  /// Grants as many of the quads as still fit.
  LockedQuads<Vertex> Lock(uint32_t quads);
  void Unlock();

  PoolPtr<GeometryData> geometry;
  uint32_t quadLimit = 0;
  uint32_t quadsUsed = 0;

 private:
  Array<Vertex> staging_;
  LockedQuads<Vertex> locked_;
};

}  // namespace Tresk
