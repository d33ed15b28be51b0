/*
 * Assembles a model's parts, bones and clips. Bones are given in model space but stored relative
 * to their parents, so AddBone first composes the chain above.
 */
#include "sample/art/model.h"

namespace Sample {
namespace {

Tresk::Transform InModelSpace(const std::vector<Authoring::NodeSource>& bones, int bone) {
  if (bone == Tresk::NodeDefinition::kNoParent) return {};
  return Compose(InModelSpace(bones, bones[bone].parent), bones[bone].transform);
}

}  // namespace

// A deque keeps earlier references valid as it grows.
MeshBuilder& Model::AddPart(const Surface& surface) { return parts.emplace_back(SubMesh{surface, {}}).mesh; }

int Model::AddBone(const std::string& name, int parent, const Vector3& position, const Quaternion& rotation) {
  const Tresk::Transform above = InModelSpace(bones, parent);
  // Undoes only rotation and position, so parents must be unscaled. Under an unturned parent at
  // height 1, a bone at 1.5 is stored at 0.5.
  const Quaternion undo = Conjugate(above.rotation);
  bones.push_back({.name = name,
                   .parent = parent,
                   .transform = {Rotate(undo, position - above.position), undo * rotation}});
  return static_cast<int>(bones.size()) - 1;
}

Authoring::ClipSource& Model::AddClip(float duration, const std::string& name) {
  return clips.emplace_back(Authoring::ClipSource{.duration = duration, .name = name});
}

}  // namespace Sample
