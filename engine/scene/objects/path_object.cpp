/*
 * Builds a way point with its property set and destroys its links on deletion; the loops rely on
 * ~PathLink() removing each link from both lists.
 */
#include "engine/scene/objects/path_object.h"

#include "engine/scene/scene.h"

namespace Tresk {

PathObject::PathObject(const Definition* record, Scene& owningScene, SubLevelInstance* instance)
    : SceneObject(ObjectKind::Path, record, owningScene, instance), properties(PropertySet::Of(record)) {}

PathObject::~PathObject() {
  while (!outgoing.Empty()) scene->DestroyPathLink(outgoing.Front());
  while (!incoming.Empty()) scene->DestroyPathLink(incoming.Front());
}

}  // namespace Tresk
