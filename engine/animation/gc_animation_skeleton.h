#pragma once

#include "engine/animation/gc_animation.h"

namespace Tresk {

class RenderMeshInstance;

/// Poses the skeleton of its owner's mesh, and moves the owner by the root motion.
class GCAnimationSkeleton : public GCAnimation {
 public:
  GCAnimationSkeleton(const ComponentDescription* description, GameObject& owningObject,
                      std::string_view name);

  /// Keeps the controller, with its layers, when it was made from this very system.
  void SetAnimationSystem(AnimationSystemHandle system);

  /// For the scene update.
  void Update();
  /// For the engine frame: sets the animated properties of the mesh's materials, without advancing time
  /// again.
  void ApplyProperties();

  /// The root motion of the last update, whether or not it was applied; neutral while `rootMotion` is off.
  const Transform& GetRootTransform() const;
  /// What carries the owner's bounds along with the first bone; neutral unless `boundsFollowRoot` is set.
  Transform GetRootBoneTransform() const;

  bool boundsFollowRoot = false;

 private:
  Skeleton* MeshSkeleton() const;
  void EnsureSkinning(RenderMeshInstance& mesh);
};

}  // namespace Tresk
