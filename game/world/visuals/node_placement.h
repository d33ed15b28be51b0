#pragma once

#include "engine/scene/scene_node.h"

/// Moves the node in the world; one that follows its parent goes on following it from there.
inline void PlaceInWorld(Tresk::SceneNode& node, const Tresk::Transform& placement) {
  const bool followed = node.Inherits();
  node.SetInheritTransform(false);
  node.SetWorldTransform(placement);
  node.SetInheritTransform(followed);
}

/// The node stays where it is and follows `parent` from now on. Null sets it free.
inline void ReparentInPlace(Tresk::SceneNode& node, Tresk::SceneNode* parent) {
  node.SetInheritTransform(false);
  node.AttachTo(parent);
  node.SetInheritTransform(parent != nullptr);
}

/// The node jumps to the origin of `parent` and follows it.
inline void HangAtOrigin(Tresk::SceneNode& node, Tresk::SceneNode& parent) {
  ReparentInPlace(node, &parent);
  node.SetLocalTransform(Tresk::Transform::Neutral);
}
