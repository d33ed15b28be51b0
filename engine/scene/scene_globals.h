#pragma once

#include <cstdint>
#include <span>

#include "engine/core/memory/pool_ptr.h"

namespace Tresk {

class Scene;
struct SceneDesc;

/// The scene module: the list of live scenes. Scenes and all that they own live in Pools::scene.
struct SceneGlobals {
  static bool Init();
  /// The owners must have destroyed their scenes.
  static void Shutdown();

  /// The scene is in the list until it is destroyed.
  static PoolPtr<Scene> CreateScene(const SceneDesc& desc);
  /// Takes a scene out of the list, if it is there; the last one takes its place.
  static void RemoveScene(Scene* scene);
  static std::span<Scene* const> Scenes();

  /// The scenes' share of the engine frame, between the game's update and rendering: deletes destroyed
  /// objects, applies animated properties and forgets which objects stopped being rendered.
  static void RunFrameHousekeeping();

  /// The id for an object whose definition brings none. Counts from 0.
  static uint64_t NextObjectId();
};

}  // namespace Tresk
