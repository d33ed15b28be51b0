/*
 * Maps each kind of object and each type of component to the function that makes the engine's own
 * class for it. Both lookups index a constant table, so they neither search nor allocate.
 */
#include "engine/scene/default_creators.h"

#include "engine/animation/gc_animation_skeleton.h"
#include "engine/animation/gc_animation_sub_level.h"
#include "engine/scene/components/gc_render.h"
#include "engine/scene/objects/camera_object.h"
#include "engine/scene/objects/game_object.h"
#include "engine/scene/objects/light_object.h"
#include "engine/scene/objects/particle_object.h"
#include "engine/scene/objects/path_object.h"
#include "engine/scene/objects/static_object.h"
#include "engine/scene/objects/terrain_object.h"
#include "engine/scene/objects/zone_object.h"

namespace Tresk {

ObjectCreator DefaultObjectCreator(ObjectKind kind) {
  // The entries are matched to ObjectKind by position alone. A new or moved enumerator needs the
  // same change here, or a kind would get the creator of its neighbour.
  static constexpr PerObjectKind<ObjectCreator> kCreators{{
      &CreateSceneObject<StaticObject>,
      &CreateSceneObject<CameraObject>,
      &CreateSceneObject<LightObject>,
      &CreateSceneObject<ParticleObject>,
      &CreateSceneObject<GameObject>,
      &CreateSceneObject<PathObject>,
      &CreateSceneObject<ZoneObject>,
      &CreateSceneObject<TerrainObject>,
  }};
  return kCreators[kind];
}

ComponentCreator DefaultComponentCreator(ComponentType type) {
  // Also in enumerator order. The null stands at the place of physic components, so a caller must
  // check the result before calling it. The last entry makes custom components as plain
  // GameComponent objects.
  static constexpr PerComponentType<ComponentCreator> kCreators{{
      &CreateGameComponent<GCRender>,
      nullptr,
      &CreateGameComponent<GCAnimationSkeleton>,
      &CreateGameComponent<GCAnimationSubLevel>,
      &CreateGameComponent<GCAudio>,
      &CreateGameComponent<GCDetectZone>,
      &CreateGameComponent<GameComponent>,
  }};
  return kCreators[type];
}

}  // namespace Tresk
