/*
 * Maps the type names in resources to functions that create the matching emitter or affector. Two
 * constant tables hold a row for each name, and the constructor loads them into the maps that
 * ParticleGlobals searches when a layer creates its modules. A new class needs a row here, since a
 * name without one yields no object. Some classes have two names, and resources may use either.
 */
#include "engine/particles/particle_factories.h"

#include "engine/core/memory/module_pools.h"
#include "engine/particles/affectors/circle_affector.h"
#include "engine/particles/affectors/color_affectors.h"
#include "engine/particles/affectors/light_affector.h"
#include "engine/particles/affectors/motion_affectors.h"
#include "engine/particles/affectors/rotation_affectors.h"
#include "engine/particles/affectors/scale_affectors.h"
#include "engine/particles/affectors/texture_affectors.h"
#include "engine/particles/emitters/mesh_emitters.h"
#include "engine/particles/emitters/quad_emitters.h"
#include "engine/particles/emitters/ribbon_emitter.h"
#include "engine/particles/emitters/sprite_emitters.h"

namespace Tresk {
namespace {

// The numbers of buckets, not of entries: 16 emitter names go into a map made with 5, and 18
// affector names into one made with 7. Adding a row does not require raising them.
constexpr size_t kEmitterBuckets = 5;
constexpr size_t kAffectorBuckets = 7;

// One shape of row for both families. The parameter fixes the base class that the created pointer
// is handed out as.
template <class Family>
struct FactoryRow {
  std::string_view typeName;
  // A plain function pointer carries no state, which lets the tables be compile-time constants.
  // Its type is the same as ParticleEmitterCreator or ParticleAffectorCreator, so the maps take it
  // without a cast.
  PoolPtr<Family> (*create)(ParticleLayer&);
};

/// The family follows from the row that takes the function's address.
template <class Class, class Family>
PoolPtr<Family> Create(ParticleLayer& owner) {
  // The constructor gets only the owning layer. The definition's properties arrive later, when the
  // layer calls Configure, so a constructor must not depend on them.
  return MakePooled<Class>(Pools::particle, owner);
}

// A name that gives only a shape means the sprite variant: tresk_emitter_box and
// tresk_emitter_sprite_box create the same class. In the same way, tresk_emitter_quad stands for
// the quad point emitter. Removing one name of a pair breaks the resources that use it, even
// though the class remains reachable.
constexpr FactoryRow<ParticleEmitter> kEmitters[] = {
    {"tresk_emitter_point", Create<ParticleEmitterSpritePoint>},
    {"tresk_emitter_sprite_point", Create<ParticleEmitterSpritePoint>},
    {"tresk_emitter_box", Create<ParticleEmitterSpriteBox>},
    {"tresk_emitter_sprite_box", Create<ParticleEmitterSpriteBox>},
    {"tresk_emitter_plane", Create<ParticleEmitterSpritePlane>},
    {"tresk_emitter_sprite_plane", Create<ParticleEmitterSpritePlane>},
    {"tresk_emitter_ring", Create<ParticleEmitterSpriteRing>},
    {"tresk_emitter_sprite_ring", Create<ParticleEmitterSpriteRing>},
    {"tresk_emitter_sphere", Create<ParticleEmitterSpriteSphere>},
    {"tresk_emitter_sprite_sphere", Create<ParticleEmitterSpriteSphere>},
    {"tresk_emitter_quad", Create<ParticleEmitterQuadPoint>},
    {"tresk_emitter_quad_point", Create<ParticleEmitterQuadPoint>},
    {"tresk_emitter_quad_ribbon", Create<ParticleEmitterQuadRibbon>},
    {"tresk_emitter_quad_box", Create<ParticleEmitterQuadBox>},
    {"tresk_emitter_mesh_point", Create<ParticleEmitterMeshPoint>},
    {"tresk_emitter_mesh_box", Create<ParticleEmitterMeshBox>},
};

// Unlike the emitters' short names, the plain affector names are not aliases of the quad or mesh
// ones: tresk_affector_scale, tresk_affector_quad_scale and tresk_affector_mesh_scale create three
// different classes. Only the quad rotation and quad scale have two names, which differ in word
// order.
constexpr FactoryRow<ParticleAffector> kAffectors[] = {
    {"tresk_affector_linear_force", Create<ParticleAffectorLinearForce>},
    {"tresk_affector_circle", Create<ParticleAffectorCircle>},
    {"tresk_affector_scale", Create<ParticleAffectorScale>},
    {"tresk_affector_rotation", Create<ParticleAffectorRotation>},
    {"tresk_affector_direction_randomizer", Create<ParticleAffectorDirectionRandomizer>},
    {"tresk_affector_deflector_plane", Create<ParticleAffectorDeflectorPlane>},
    {"tresk_affector_texture_animator", Create<ParticleAffectorTextureAnimator>},
    {"tresk_affector_alpha_modificator", Create<ParticleAffectorAlphaModificator>},
    {"tresk_affector_color_attractor", Create<ParticleAffectorColorAttractor>},
    {"tresk_affector_attractor", Create<ParticleAffectorAttractor>},
    {"tresk_affector_light", Create<ParticleAffectorLight>},
    {"tresk_quad_affector_rotation", Create<ParticleAffectorQuadRotation>},
    {"tresk_affector_quad_rotation", Create<ParticleAffectorQuadRotation>},
    {"tresk_quad_affector_scale", Create<ParticleAffectorQuadScale>},
    {"tresk_affector_quad_scale", Create<ParticleAffectorQuadScale>},
    {"tresk_affector_mesh_uv_translation", Create<ParticleAffectorMeshUVTranslation>},
    {"tresk_affector_mesh_scale", Create<ParticleAffectorMeshScale>},
    {"tresk_affector_mesh_rotation", Create<ParticleAffectorMeshRotation>},
};

}  // namespace

ParticleFactories::ParticleFactories()
    : emitters(Pools::particle, kEmitterBuckets), affectors(Pools::particle, kAffectorBuckets) {
  for (const auto& row : kEmitters) emitters.Insert(row.typeName, row.create);
  for (const auto& row : kAffectors) affectors.Insert(row.typeName, row.create);
}

}  // namespace Tresk
