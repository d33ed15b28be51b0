/*
 * Builds particle effects from small parts and runs one in a scene. The module helpers feed
 * LayerOf, and its layers feed EffectOf. TestEffect then puts that source into a package and
 * spawns it, or spawns a system the caller already has. Time passes for the effect only as Step is
 * called.
 */
#include "tests/support/test_effect.h"

#include "authoring/package/package_writer.h"
#include "engine/scene/node_names.h"
#include "engine/scene/scene_globals.h"
#include "tests/support/render_stage.h"

namespace Testing {
namespace {

using namespace Authoring;
using Tresk::ParticleKind;

constexpr Tresk::GameRandom kRandomStart{.seed = 0x08765432};
constexpr uint32_t kPoolSize = 64;

// The layers name their looks by entry, so both materials and the mesh go in whether or not the
// source uses them. The system is stored as "effect", the name the constructor looks up.
PackageWriter PackageOf(const ParticleSystemSource& source) {
  MaterialSource material;
  material.shader = "shader";
  material.properties = {Property::Vector4("g_material_color", {}),
                         Property::Bool("g_material_support_lighting", false),
                         Property::Float("g_delta_u", 0), Property::Float("g_delta_v", 0)};
  MeshSource mesh;
  mesh.subMeshes = {{GeometrySource::Quad(), {kQuadMaterial}}};

  PackageWriter package;
  package.Add("shader", SampleShader("model"));
  package.Add(kSpriteMaterial, material)
      .Add(kQuadMaterial, material)
      .Add(kParticleMesh, mesh)
      .Add("effect", source);
  return package;
}

}  // namespace

ParticleModuleSource EmitterOf(const std::string& type, Properties settings, std::string name) {
  return {"tresk_emitter_" + type, std::move(settings), std::move(name)};
}

ParticleModuleSource AffectorOf(const std::string& type, Properties settings, std::string name) {
  return {"tresk_affector_" + type, std::move(settings), std::move(name)};
}

ParticleModuleSource BurstOf(const std::string& type, uint32_t count, float life, const Tresk::Color& color,
                             Properties settings) {
  // For a count of 5 both the rate and the limit are 5, so the first step uses up the limit. Equal
  // minimum and maximum values take chance out of lifetime and colour. These settings are appended
  // after the caller's.
  settings.insert(
      settings.end(),
      {Property::Bool("emission_spread", false), Property::Float("emission_rate", static_cast<float>(count)),
       Property::Bool("emission_limit_enabled", true), Property::Uint("emission_limit", count),
       Property::Float("min_ttl", life), Property::Float("max_ttl", life),
       Property::Color("min_color", color), Property::Color("max_color", color)});
  return EmitterOf(type, std::move(settings));
}

ParticleLayerSource LayerOf(ParticleKind kind, ParticleModuleSource emitter,
                            std::vector<ParticleModuleSource> affectors) {
  // Indexed by the value of the kind, so the order must match ParticleKind, and a further kind
  // needs an entry here.
  constexpr const char* kLooks[] = {kSpriteMaterial, kQuadMaterial, kParticleMesh};
  return {"layer", kind, kLooks[static_cast<size_t>(kind)], std::move(emitter), std::move(affectors)};
}

ParticleSystemSource EffectOf(std::vector<ParticleLayerSource> layers) {
  ParticleSystemSource source;
  source.spriteQuadPoolSize = source.meshPoolSize = kPoolSize;
  source.layers = std::move(layers);
  return source;
}

// The order of the members matters: the package is ready before "effect" is looked up, and
// ownScene_ is set before scene_ points into it. On destruction the scene goes before the package
// that its object uses.
TestEffect::TestEffect(const ParticleSystemSource& source)
    : package_(PackageOf(source)), ownScene_(Tresk::SceneGlobals::CreateScene({})), scene_(ownScene_.get()) {
  Spawn(package_["effect"]);
}

// ownScene_ stays null here, so the caller's scene must outlive this object's use of it.
TestEffect::TestEffect(Tresk::Scene& scene, Tresk::ParticleSystemHandle resource) : scene_(&scene) {
  Spawn(resource);
}

void TestEffect::Spawn(Tresk::ParticleSystemHandle resource) {
  // The unique name lets several effects share a scene.
  node_ = scene_->CreateNode(Tresk::MakeUniqueNodeName("effect"));
  node_->AttachTo(scene_->root.get());
  object_ = static_cast<Tresk::ParticleObject*>(scene_->CreateObjectOfKind(Tresk::ObjectKind::Particle));
  object_->BindNode(node_);
  object_->SetParticleSystem(resource);
  object_->SetFlag(Tresk::ObjectRendered, true);
  // The layers are reached through the object's system, so seeding has to wait until
  // SetParticleSystem has run. A layer may lack an emitter.
  for (const auto& layer : System().layers) {
    if (layer->emitter) layer->emitter->random = kRandomStart;
    for (const auto& affector : layer->affectors) affector->random = kRandomStart;
  }
}

void TestEffect::Step(double seconds) {
  // The clocks move first, so that the update sees the new time.
  TestEngine::Tick(seconds);
  scene_->Update();
}

}  // namespace Testing
