#pragma once

#include <string_view>

#include "engine/resource/resource_handle.h"

namespace Tresk {
class GameObject;
class LightObject;
class ParticleObject;
class Scene;
class SceneObject;
class SubLevelInstance;
struct Color;
struct Quaternion;
struct Vector3;
}  // namespace Tresk

// Scene objects that are placed at run time, each on a node of its own with a name that no other node has.
// The scene owns them. Despawning destroys the node at once and the object at the end of the frame.

/// At the origin, on a node without a parent. Null for a null model.
Tresk::GameObject* SpawnSceneObject(Tresk::Scene& scene, Tresk::GoModelHandle model,
                                    Tresk::SubLevelInstance* subLevel = nullptr);
/// With a render component that has no mesh.
Tresk::GameObject* SpawnBareGameObject(Tresk::Scene& scene, std::string_view nodePrefix);
/// Takes any kind of object, and null.
void DespawnSceneObject(Tresk::SceneObject* object);

/// Hidden and not emitting. Null for a null template.
Tresk::ParticleObject* SpawnParticleObject(Tresk::Scene& scene, Tresk::ParticleSystemHandle system);
void DespawnParticleObject(Tresk::ParticleObject* object);

/// The rotation of a light's node: its Z axis points against `direction`, and its X axis is horizontal.
Tresk::Quaternion LightRotation(const Tresk::Vector3& direction);
/// A light that the scene's views use for everything without lights of its own.
Tresk::LightObject* SpawnDirectionalLight(Tresk::Scene& scene, const Tresk::Vector3& direction,
                                          const Tresk::Color& color);
void DespawnAllLights(Tresk::Scene& scene);

/// Destroys the despawned objects of every scene now.
void FlushDespawnedObjects();
