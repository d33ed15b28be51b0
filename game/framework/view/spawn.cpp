/*
 * Creates scene objects at run time and takes them away again. The spawn functions first make a
 * node with a unique name, then an object that is bound to it, and finally set what is special to
 * the kind. Each despawn function ends in DespawnSceneObject, which separates the two before it
 * destroys them. Objects despawned this way may stay pending until FlushDespawnedObjects or the
 * end of the frame.
 */
#include "game/framework/view/spawn.h"

#include "engine/particles/particle_system.h"
#include "engine/resource/records/go_model_data.h"
#include "engine/resource/records/particle_system_resource.h"
#include "engine/scene/node_names.h"
#include "engine/scene/objects/game_object.h"
#include "engine/scene/objects/light_object.h"
#include "engine/scene/objects/particle_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_globals.h"

using Tresk::ObjectKind;
using Tresk::Vector3;

namespace {

Tresk::SceneNode* CreateUniqueNode(Tresk::Scene& scene, std::string_view prefix,
                                   const Tresk::Transform& transform = {}) {
  Tresk::SceneNode* node = scene.CreateNode(Tresk::MakeUniqueNodeName(prefix), &transform);
  node->UpdateTransforms();
  return node;
}

// OnCreate runs before the node is bound, so a kind that carries the flag can't reach its node
// there.
Tresk::SceneObject* CreateOnNode(Tresk::Scene& scene, ObjectKind kind, Tresk::SceneNode* node) {
  Tresk::SceneObject* object = scene.CreateObjectOfKind(kind, Tresk::kObjectTypeNames[kind]);
  if (object->HasFlag(Tresk::ObjectCallOnCreate)) object->OnCreate();
  object->BindNode(node);
  return object;
}

}  // namespace

Tresk::GameObject* SpawnSceneObject(Tresk::Scene& scene, Tresk::GoModelHandle model,
                                    Tresk::SubLevelInstance* subLevel) {
  if (!model) return nullptr;
  const Tresk::SceneNode* node = CreateUniqueNode(scene, model->entryName);
  // The scene gets the node by its name rather than by pointer, so the node must exist first and
  // its name must be unique.
  return scene.CreateGameObject(model, subLevel, node->name.Text());
}

Tresk::GameObject* SpawnBareGameObject(Tresk::Scene& scene, std::string_view nodePrefix) {
  auto* object = static_cast<Tresk::GameObject*>(
      CreateOnNode(scene, ObjectKind::GameObject, CreateUniqueNode(scene, nodePrefix)));
  scene.CreateComponent(nullptr, *object, Tresk::kComponentTypeNames[Tresk::ComponentType::Render]);
  return object;
}

void DespawnSceneObject(Tresk::SceneObject* object) {
  if (!object) return;
  // Scene and node are read first, because the object loses its node in the next step and may be
  // destroyed after that.
  Tresk::Scene& scene = *object->scene;
  Tresk::SceneNode* node = object->node;
  object->BindNode(nullptr);
  // An object that is no longer alive is not destroyed a second time, but its node still goes.
  if (object->HasFlag(Tresk::ObjectAlive)) object->NotifyAndDestroy();
  if (node) scene.DestroyNode(node);
}

Tresk::ParticleObject* SpawnParticleObject(Tresk::Scene& scene, Tresk::ParticleSystemHandle system) {
  if (!system) return nullptr;
  Tresk::SceneNode* node = CreateUniqueNode(scene, system->entryName);
  auto* object = static_cast<Tresk::ParticleObject*>(CreateOnNode(scene, ObjectKind::Particle, node));
  object->SetParticleSystem(system);
  // Whoever wants to see the effect must set this flag and start the emission, as both are off
  // after spawning.
  object->SetFlag(Tresk::ObjectRendered, false);
  if (object->system) object->system->SetEmitting(false);
  return object;
}

void DespawnParticleObject(Tresk::ParticleObject* object) {
  // The render operations are released while the object is still bound to its node. Null passes
  // through to DespawnSceneObject, which accepts it.
  if (object) object->ReleaseRenderOperations();
  DespawnSceneObject(object);
}

Tresk::Quaternion LightRotation(const Vector3& direction) {
  constexpr float kMinLengthSquared = 1e-12f;
  // A light without a direction comes from above.
  const Vector3 z = LengthSquared(direction) > kMinLengthSquared ? Normalized(-direction) : -Vector3::UnitY;
  // The cross product with the vertical makes X horizontal. For a direction of (0, 0, -1), z is
  // (0, 0, 1), x is (1, 0, 0) and y is (0, 1, 0), which is no rotation at all. For a vertical
  // light the product vanishes, and UnitX, also square to z, takes its place.
  const Vector3 side = Cross(Vector3::UnitY, z);
  const Vector3 x = LengthSquared(side) > kMinLengthSquared ? Normalized(side) : Vector3::UnitX;
  return MatrixToQuaternion(Tresk::Matrix34::FromAxes(x, Cross(z, x), z));
}

Tresk::LightObject* SpawnDirectionalLight(Tresk::Scene& scene, const Vector3& direction,
                                          const Tresk::Color& color) {
  Tresk::SceneNode* node = CreateUniqueNode(scene, "light", {.rotation = LightRotation(direction)});
  // Unlike the other nodes made here, a light's node hangs below the scene's root.
  node->AttachTo(scene.root.get());
  auto* light = static_cast<Tresk::LightObject*>(CreateOnNode(scene, ObjectKind::Light, node));
  light->lightType = Tresk::LightType::Directional;
  light->color = color;
  // A view takes only the lights that carry this flag into its own set.
  light->lightFlags |= Tresk::LightShadow;
  return light;
}

void DespawnAllLights(Tresk::Scene& scene) {
  // This refers to the scene's own list, not a copy. The loop takes the last entry until the list
  // is empty, so it relies on each despawn removing its object from the list.
  const auto& lights = scene.objects[ObjectKind::Light];
  while (!lights.Empty()) DespawnSceneObject(lights.Back().get());
}

void FlushDespawnedObjects() {
  for (Tresk::Scene* scene : Tresk::SceneGlobals::Scenes()) scene->FlushPendingDeletes();
}
