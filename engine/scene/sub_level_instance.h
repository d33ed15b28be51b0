#pragma once

#include <cstdint>

#include "engine/core/containers/array.h"
#include "engine/core/memory/pool_ptr.h"
#include "engine/resource/resource_handle.h"
#include "engine/scene/scene_node.h"

namespace Tresk {

class PathLink;
class Scene;

/// A sub-level built inside a scene. Its nodes can be posed like the bones of a skeleton. It must be
/// destroyed before its scene, and destroys whatever is left of what it built.
class SubLevelInstance {
 public:
  /// Builds under `parent`, or under the scene's root. Without a scene it is a template: loose nodes only.
  SubLevelInstance(Scene* targetScene, SubLevelHandle subLevel, SceneNode* parent = nullptr);
  /// Flushes the scene's pending deletions.
  ~SubLevelInstance();
  SubLevelInstance(const SubLevelInstance&) = delete;
  SubLevelInstance& operator=(const SubLevelInstance&) = delete;

  /// Between these two, a pose is written into the local transforms, relative to the nodes' definitions.
  void BeginPose();
  void EndPose();

  /// Prefer what this instance built to a namesake elsewhere in the scene, such as another instance's.
  SceneNode* FindNode(NameView name) const;
  SceneObject* FindObject(uint64_t id) const;

  SubLevelHandle resource;
  Scene* scene = nullptr;
  Array<SceneNode*> nodes;  ///< In the resource's order.
  Array<SceneObject*> objects;
  Array<PathLink*> pathLinks;
  SceneNode root;  ///< Linked to nothing; receives root motion.

 private:
  void BuildTemplateNodes();
  void BuildNodes(SceneNode* parent);
  void BuildObjects();
  void TearDown();

  Array<PoolPtr<SceneNode>> templateNodes_;
};

}  // namespace Tresk
