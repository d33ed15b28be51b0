/*
 * Gives particle effects a class of their own, with placement and an emission switch, and makes it
 * the creator of particle objects in the level's scene and in those under and over the UI.
 * Registering and restoring share one helper, so the three scenes change together.
 */
#include "game/world/visuals/game_particle_object.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/default_creators.h"
#include "game/framework/game.h"
#include "game/world/visuals/node_placement.h"

namespace {

constexpr Tresk::ObjectKind kKind = Tresk::ObjectKind::Particle;

void SetParticleCreator(Tresk::ObjectCreator creator) {
  for (Tresk::Scene* scene : {&Game::Scene(), &Game::UnderUiScene(), &Game::OverUiScene()})
    scene->SetObjectCreator(kKind, Tresk::kObjectTypeNames[kKind], creator);
}

}  // namespace

Tresk::PoolPtr<Tresk::SceneObject> CGameParticleObject::Create(const Tresk::ObjectDefinition* record,
                                                               Tresk::Scene& owningScene,
                                                               Tresk::SubLevelInstance* instance) {
  return Tresk::CreateSceneObject<CGameParticleObject>(record, owningScene, instance);
}

void CGameParticleObject::PlaceAt(const Tresk::Vector3& position) {
  // Only the position is given, so the other parts of the placement take their default values.
  PlaceInWorld(*node, {.position = position});
}

void CGameParticleObject::SetEmitting(bool on) { system->SetEmitting(on); }

void RegisterParticleObjectFactory() { SetParticleCreator(&CGameParticleObject::Create); }

void RestoreParticleObjectFactory() { SetParticleCreator(Tresk::DefaultObjectCreator(kKind)); }
