/*
 * Turns the local transforms of a skeleton's bones into skinning matrices. Update chains each
 * local transform onto the world pose of the bone's parent, then multiplies by the inverse bind
 * pose. Both arrays get their size in the constructor, from the bone count at that time.
 */
#include "engine/graphics/material/skinning_palette.h"

#include "engine/animation/skeleton.h"
#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/resource/records/skeleton_resource.h"

namespace Tresk {
namespace {

/// Unlike Compose, it does not spend a square root on normalising the rotation.
Transform ComposePose(const Transform& parent, const Transform& local) {
  return {TransformPoint(parent, local.position), parent.rotation * local.rotation,
          parent.scale * local.scale};
}

}  // namespace

SkinningPalette::SkinningPalette(const Skeleton& skeleton) : skeleton_(skeleton) {
  worldPose_.Resize(skeleton.boneCount);
  matrices_.Resize(skeleton.boneCount);
}

void SkinningPalette::Update() {
  const uint32_t frame = GraphicGlobals::device->frameCounter;
  if (frame == lastFrame_) return;
  lastFrame_ = frame;

  for (size_t i = 0; i < matrices_.Size(); ++i) {
    const SkeletonResource& resource = *skeleton_.resource;
    const Transform& local = skeleton_.bones[i].local;
    // Parents must stand before their children in bone order, since the parent's world pose is
    // read from an earlier turn of this loop.
    worldPose_[i] = i == 0 ? local : ComposePose(worldPose_[resource.bones[i].parentIndex], local);
    matrices_[i] = ToMatrix34(worldPose_[i]) * ToMatrix34(resource.inverseBindPoses[i]);
  }
}

}  // namespace Tresk
