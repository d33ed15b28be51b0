#pragma once

#include <string>
#include <vector>

#include "authoring/package/particle_sources.h"
#include "engine/core/properties/property_list.h"
#include "engine/graphics/material/render_material.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/objects/particle_object.h"
#include "engine/scene/scene.h"
#include "tests/support/test_engine.h"
#include "tests/support/test_package.h"

namespace Testing {

/// The entries that LayerOf refers to.
inline constexpr const char* kSpriteMaterial = "material/sprite_particle";
inline constexpr const char* kQuadMaterial = "material/quad_particle";
inline constexpr const char* kParticleMesh = "mesh/particle";

/// `type` is what follows "tresk_emitter_" or "tresk_affector_" in the type name.
Authoring::ParticleModuleSource EmitterOf(const std::string& type, Authoring::Properties settings = {},
                                          std::string name = {});
Authoring::ParticleModuleSource AffectorOf(const std::string& type, Authoring::Properties settings = {},
                                           std::string name = {});
/// An emitter that makes `count` particles in its first step and none after.
Authoring::ParticleModuleSource BurstOf(const std::string& type, uint32_t count, float life,
                                        const Tresk::Color& color = Tresk::Color::White,
                                        Authoring::Properties settings = {});
Authoring::ParticleLayerSource LayerOf(Tresk::ParticleKind kind, Authoring::ParticleModuleSource emitter,
                                       std::vector<Authoring::ParticleModuleSource> affectors = {});
/// With 64 particles in each pool.
Authoring::ParticleSystemSource EffectOf(std::vector<Authoring::ParticleLayerSource> layers);

/// A rendered particle object on a node at the origin, in a running engine. Every emitter and affector starts
/// from the same fixed seed.
class TestEffect {
 public:
  /// In a scene of its own, from a package of its own whose materials are not meant to be drawn.
  explicit TestEffect(const Authoring::ParticleSystemSource& source);
  /// The scene keeps the object.
  TestEffect(Tresk::Scene& scene, Tresk::ParticleSystemHandle resource);

  /// Advances the clocks and updates the whole scene.
  void Step(double seconds);

  Tresk::Scene& Scene() { return *scene_; }
  Tresk::SceneNode& Node() { return *node_; }
  Tresk::ParticleObject& Object() { return *object_; }
  Tresk::ParticleSystem& System() { return *object_->system; }
  Tresk::ParticleLayer& Layer(size_t index = 0) { return *System().layers[index]; }
  Tresk::Particle& First(size_t layer = 0) { return *Layer(layer).live.Front(); }

 private:
  void Spawn(Tresk::ParticleSystemHandle resource);

  TestPackage package_;
  Tresk::PoolPtr<Tresk::Scene> ownScene_;
  Tresk::Scene* scene_ = nullptr;
  Tresk::SceneNode* node_ = nullptr;
  Tresk::ParticleObject* object_ = nullptr;
};

/// A property of the first material of a mesh particle.
template <class T>
T MaterialValue(Tresk::Particle& particle, std::string_view name) {
  return AsMesh(particle)
      .SubMeshMaterial(0)
      ->CurrentProperties()
      ->Find(Tresk::InternedString(name))
      ->template Get<T>();
}

}  // namespace Testing
