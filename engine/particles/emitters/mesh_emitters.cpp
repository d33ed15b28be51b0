/*
 * Starts mesh particles: InitParticle turns down other kinds before it touches the record, fills
 * in the common start values, and then writes the lighting flag and the colour to the first
 * material of each sub-mesh.
 */
#include "engine/particles/emitters/mesh_emitters.h"

#include "engine/graphics/material/render_material.h"

namespace Tresk {

const PropertyTable& ParticleEmitterMesh::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleEmitterMesh::lightingEnabled_>("lighting_enabled"),
  };
  static const PropertyTable table{kBindings, &ParticleEmitter::Properties()};
  return table;
}

bool ParticleEmitterMesh::InitParticle(Particle& particle, ParticleKind kind) {
  if (kind != ParticleKind::Mesh) return false;
  InitCommon(particle);

  ParticleMesh& mesh = AsMesh(particle);
  // Records are recycled and the affectors accumulate in scale and rotation, so both must start
  // afresh.
  mesh.scale = Vector3::One;
  mesh.rotation = Quaternion::Identity;
  for (size_t i = 0; i < mesh.SubMeshCount(); ++i) {
    if (RenderMaterial* material = mesh.SubMeshMaterial(i)) {
      material->Set(lightingParameter_, lightingEnabled_);
      material->Set(colorParameter_, ToVector4(mesh.color.ToColor()));
    }
  }
  return true;
}

}  // namespace Tresk
