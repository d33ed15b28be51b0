#include "engine/animation/skeleton.h"

#include <algorithm>
#include <memory>

#include "engine/animation/pose.h"
#include "engine/core/memory/module_pools.h"

namespace Tresk {

Bone::Bone(const NodeDefinition& boneDefinition, Skeleton& boneSkeleton, Bone* parent)
    : SceneNode(boneDefinition), skeleton(&boneSkeleton), parentBone(parent) {
  AttachTo(parent);
}

Skeleton::Skeleton(const SkeletonResource* skeletonResource)
    : resource(skeletonResource),
      boneCount(resource ? static_cast<uint32_t>(resource->bones.size()) : 0),
      pose(Pools::animation),
      root(nullptr, kRootMotionNodeName) {
  if (boneCount == 0) return;
  pose.Resize(boneCount);
  bones = {static_cast<Bone*>(Pools::animation.AllocateOrStop(boneCount, sizeof(Bone))), boneCount};
  for (size_t i = 0; i < boneCount; ++i) {
    const NodeDefinition& definition = resource->bones[i];
    Bone* parent = i > 0 ? &bones[static_cast<size_t>(definition.parentIndex)] : nullptr;
    std::construct_at(&bones[i], definition, *this, parent);
  }
}

Skeleton::~Skeleton() {
  std::ranges::destroy(bones);
  if (!bones.empty()) Pools::animation.Free(bones.data());
}

void Skeleton::BeginPose() {
  for (Bone& bone : bones) {
    // In a crowd the bones have left the cache since the last frame. EndPose needs their links and `local`
    // too, after the clips have been sampled.
    __builtin_prefetch(&bone);
    __builtin_prefetch(&bone.local.scale.z);
    BeginNodePose(bone);
  }
  for (BonePose& bone : pose) bone.written = false;
  BeginNodePose(root);
}

void Skeleton::EndPose() {
  for (size_t first = 0; first < boneCount; first += kRotationLanes) {
    CommitBones(first, std::min<size_t>(kRotationLanes, boneCount - first));
  }
  EndRootPose(root);
}

// As EndNodePose, with the rotations of four bones added to their bind rotations side by side.
void Skeleton::CommitBones(size_t first, size_t count) {
  const NodeDefinition* definitions = resource->bones.data() + first;
  const BonePose* written = pose.Data() + first;
  Quaternion bind[kRotationLanes];
  Quaternion posed[kRotationLanes];
  for (size_t lane = 0; lane < count; ++lane) {
    bind[lane] = definitions[lane].transform.rotation;
    posed[lane] = written[lane].local.rotation;
  }
  Quaternion rotations[kRotationLanes];
  AddToBindRotationLanes(bind, posed, rotations);

  for (size_t lane = 0; lane < count; ++lane) {
    Bone& bone = bones[first + lane];
    const Transform& bindPose = definitions[lane].transform;
    if (!IsPoseWritten(written[lane])) {
      bone.SetLocalTransform(bindPose);
      continue;
    }
    const Transform& local = written[lane].local;
    CommitNodePose(bone, {bindPose.position + local.position, rotations[lane], bindPose.scale * local.scale});
    bone.flags |= NodePoseWritten;
  }
}

void Skeleton::ResetToBindPose() {
  for (Bone& bone : bones) bone.SetLocalTransform(bone.definition->transform);
  root.local = Transform::Neutral;
}

Bone* Skeleton::FindBone(NameView name) const {
  const auto found = std::ranges::find_if(bones, [name](const Bone& bone) { return bone.name == name; });
  return found != bones.end() ? &*found : nullptr;
}

Transform Skeleton::GetFirstBoneTransform() const {
  return bones.empty() ? Transform::Neutral : bones.front().local;
}

Transform Skeleton::GetRootBoneTransform() const {
  if (bones.empty()) return Transform::Neutral;
  return Compose(GetFirstBoneTransform(), resource->inverseBindPoses.front());
}

Vector3 Skeleton::TransformPointByRootBone(const Vector3& point) const {
  return TransformPoint(GetRootBoneTransform(), point);
}

}  // namespace Tresk
