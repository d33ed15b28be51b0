/*
 * Builds a skeleton's bone nodes from its resource and turns each pose written in the compact
 * `pose` array into their local transforms. BeginPose clears the written marks, the pose is then
 * filled, and EndPose adds its entries to the bind pose in groups of four bones. A full group with
 * every bone written takes CommitFullLanes; any other goes through CommitBones, which returns
 * unwritten bones to bind. Until EndPose, posing leaves the bones' own `local` as it was.
 */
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
      root(nullptr, kRootMotionNodeName),
      bindRotations_(Pools::animation) {
  if (boneCount == 0) return;
  pose.Resize(boneCount);
  // Rounded up: 6 bones make (6 + 3) / 4 = 2 groups, the second with two bones and two identity
  // lanes.
  bindRotations_.Reserve((boneCount + kRotationLanes - 1) / kRotationLanes);
  for (size_t first = 0; first < boneCount; first += kRotationLanes) {
    Quaternion bind[kRotationLanes] = {Quaternion::Identity, Quaternion::Identity, Quaternion::Identity,
                                       Quaternion::Identity};
    for (size_t lane = 0; lane < kRotationLanes && first + lane < boneCount; ++lane) {
      bind[lane] = resource->bones[first + lane].transform.rotation;
    }
    bindRotations_.PushBack(ToLanes(bind));
  }
  // Raw memory, because bones are built in place. They point to their parents inside this block,
  // so it must stay where it is.
  bones = {static_cast<Bone*>(Pools::animation.AllocateOrStop(boneCount, sizeof(Bone))), boneCount};
  for (size_t i = 0; i < boneCount; ++i) {
    const NodeDefinition& definition = resource->bones[i];
    // A parent must come earlier in the resource, since it has to be constructed before AttachTo
    // uses it. The first bone's parentIndex is not read.
    Bone* parent = i > 0 ? &bones[static_cast<size_t>(definition.parentIndex)] : nullptr;
    std::construct_at(&bones[i], definition, *this, parent);
  }
}

Skeleton::~Skeleton() {
  // Construction in place means the destructors must be run by hand, before the memory goes back
  // to the pool.
  std::ranges::destroy(bones);
  if (!bones.empty()) Pools::animation.Free(bones.data());
}

// Only the marks are cleared in `pose`: an entry's old `local` stays there and counts for nothing
// until WriteNodePose sets both.
void Skeleton::BeginPose() {
  BonePose* written = pose.Data();
  for (Bone& bone : bones) {
    // In a crowd the bones have left the cache since the last frame. EndPose needs their links and `local`
    // too, after the clips have been sampled.
    __builtin_prefetch(&bone);
    __builtin_prefetch(&bone.local.scale.z);
    BeginNodePose(bone);
    (written++)->written = false;
  }
  BeginNodePose(root);
}

void Skeleton::EndPose() {
  for (size_t group = 0; group < bindRotations_.Size(); ++group) {
    if (!CommitFullLanes(group)) CommitBones(group);
  }
  EndRootPose(root);
}

// CommitBones for a group of kRotationLanes bones that are all written, the most common case.
bool Skeleton::CommitFullLanes(size_t group) {
  const size_t first = group * kRotationLanes;
  // This cannot wrap, as a group starts below boneCount. With 6 bones, group 1 has 6 - 4 = 2 left
  // and falls to CommitBones.
  if (boneCount - first < kRotationLanes) return false;
  const BonePose* written = pose.Data() + first;
  if (CountWritten(written) != kRotationLanes) return false;
  Bone* posed = bones.data() + first;
  // The rotations go straight into the nodes, already renormalised, which leaves position and
  // scale to the loop.
  AddToBindRotationLanes(bindRotations_[group],
                         {&written[0].local.rotation, &written[1].local.rotation, &written[2].local.rotation,
                          &written[3].local.rotation},
                         {&posed[0].local.rotation, &posed[1].local.rotation, &posed[2].local.rotation,
                          &posed[3].local.rotation});
  const NodeDefinition* definitions = resource->bones.data() + first;
#pragma GCC unroll 4
  for (size_t lane = 0; lane < kRotationLanes; ++lane) {
    const Transform& bind = definitions[lane].transform;
    Bone& bone = posed[lane];
    bone.local.position = bind.position + written[lane].local.position;
    bone.local.scale = bind.scale * written[lane].local.scale;
    MarkLocalChanged(bone);
    bone.flags |= NodePoseWritten;
  }
  return true;
}

// As EndNodePose, with the rotations of four bones added to their bind rotations side by side.
void Skeleton::CommitBones(size_t group) {
  const size_t first = group * kRotationLanes;
  const size_t count = std::min<size_t>(kRotationLanes, boneCount - first);
  // Lanes without a written bone still go through the arithmetic. They read the identity and write
  // here, so the rotation of an unwritten bone stays intact.
  Quaternion unused[kRotationLanes];
  const Quaternion* posed[kRotationLanes];
  Quaternion* rotations[kRotationLanes];
#pragma GCC unroll 4
  for (size_t lane = 0; lane < kRotationLanes; ++lane) {
    const bool written = lane < count && IsPoseWritten(pose[first + lane]);
    posed[lane] = written ? &pose[first + lane].local.rotation : &Quaternion::Identity;
    rotations[lane] = written ? &bones[first + lane].local.rotation : &unused[lane];
  }
  AddToBindRotationLanes(bindRotations_[group], posed, rotations);

  for (size_t lane = 0; lane < count; ++lane) {
    Bone& bone = bones[first + lane];
    const BonePose& written = pose[first + lane];
    const Transform& bindPose = resource->bones[first + lane].transform;
    if (!IsPoseWritten(written)) {
      // The pose was kept apart, so `local` still holds the bone's previous transform and
      // SetLocalTransform has the right value to compare with.
      bone.SetLocalTransform(bindPose);
      continue;
    }
    bone.local.position = bindPose.position + written.local.position;
    bone.local.scale = bindPose.scale * written.local.scale;
    MarkLocalChanged(bone);
    bone.flags |= NodePoseWritten;
  }
}

void Skeleton::ResetToBindPose() {
  for (Bone& bone : bones) bone.SetLocalTransform(bone.definition->transform);
  root.local = Transform::Neutral;
}

// Searches in the resource's order, so the first of several bones with the same name is found.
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
