#pragma once

#include "engine/resource/records/sub_level_resource.h"
#include "engine/scene/objects/property_set.h"
#include "engine/scene/objects/scene_object.h"

namespace Tresk {

class PathLink;

/// A way point. Deleting it destroys every link that starts or ends at it.
class PathObject : public SceneObject {
 public:
  using Definition = PathObjectDefinition;

  PathObject(const Definition* record, Scene& owningScene, SubLevelInstance* instance);
  ~PathObject() override;

  Array<PathLink*> outgoing{Pools::scene, 2};
  Array<PathLink*> incoming{Pools::scene, 2};
  PoolPtr<PropertySet> properties;
};

}  // namespace Tresk
