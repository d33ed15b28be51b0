#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/containers/array.h"
#include "engine/core/math/color.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/memory/pool_ptr.h"
#include "engine/resource/resource_handle.h"

namespace Tresk {

class RenderMaterial;
class RenderMeshInstance;

struct ParticleColor {
  /// Clamped to 0..1, times 255, truncated.
  static constexpr uint8_t ToByte(float component) {
    return static_cast<uint8_t>(double{Saturate(component)} * 255);
  }
  static constexpr float ToFloat(uint8_t component) { return component / 255.0f; }

  constexpr Color ToColor() const { return {ToFloat(r), ToFloat(g), ToFloat(b), ToFloat(a)}; }
  constexpr ParticleColor WithAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
  bool operator==(const ParticleColor&) const = default;

  uint8_t r = 1, g = 1, b = 1, a = 1;
};

/// What every particle has. The kind of its layer tells which of the two records below it really is.
struct Particle {
  /// True until its first step.
  bool IsNew() const { return life == total_life; }

  Vector3 position;  ///< In the world, or relative to the object's node when the system is in local space.
  Vector3 velocity;
  ParticleColor color;   ///< For a sprite or a quad, that of the left-top corner.
  float total_life = 5;  ///< Seconds, as given at birth.
  float life = 5;        ///< Seconds left.
  uint32_t poolIndex = 0;
  uint32_t generation = 0;  ///< Tells one life of a recycled record from the next.
  bool alive = false;
};

/// A sprite faces the camera and has a size and an angle; a quad has four corners.
struct ParticleSpriteQuad : Particle {
  void Integrate(float dt) {
    position += velocity * dt;
    angle += angular_velocity * dt;
  }
  void SetAllColors(ParticleColor rgba) { color = color_rt = color_lb = color_rb = rgba; }
  std::array<Vector3*, 4> Corners() { return {&corner_lt, &corner_rt, &corner_lb, &corner_rb}; }
  void ShowWholeTexture() {
    uv_offset = {0, 0};
    uv_size = {1, 1};
  }

  ParticleColor color_rt, color_lb, color_rb;
  float angular_velocity = 0;  ///< Radians per second.
  float angle = 0;             ///< Radians.
  float width = 1, height = 1;
  Vector2 uv_offset{0, 0};
  Vector2 uv_size{1, 1};
  /// Offsets from `position`.
  Vector3 corner_lt{-1, 1, 0}, corner_rt{1, 1, 0}, corner_lb{-1, -1, 0}, corner_rb{1, -1, 0};
};

struct ParticleMesh : Particle {
  ParticleMesh();
  ParticleMesh(ParticleMesh&&) noexcept;
  ~ParticleMesh();

  void Integrate(float dt) { position += velocity * dt; }

  /// Starts over with a fresh instance of `mesh`, or with none when that is null.
  void SetMesh(MeshHandle mesh);
  /// The first material of a sub-mesh of the first level of detail; null when there is none.
  RenderMaterial* SubMeshMaterial(size_t subMesh) const;
  size_t SubMeshCount() const;

  PoolPtr<RenderMeshInstance> mesh_instance;
  /// Texture scrolling, one value for each sub-mesh.
  Array<float> u_offsets, v_offsets;
  Vector3 scale = Vector3::One;
  Quaternion rotation;
  /// The particle's own fade. The instance gets it, times the system's colour scale, when it is drawn.
  Color colorScale = Color::White;
};

using ParticleList = std::span<Particle* const>;

inline ParticleSpriteQuad& AsSpriteQuad(Particle& particle) {
  return static_cast<ParticleSpriteQuad&>(particle);
}
inline ParticleMesh& AsMesh(Particle& particle) { return static_cast<ParticleMesh&>(particle); }

}  // namespace Tresk
