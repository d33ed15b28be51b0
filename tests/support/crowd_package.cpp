/*
 * Builds a package in memory with one skeleton, four clips and the animation system that lists
 * them. CrowdPackage() has one helper fill each clip, the first also filling the skeleton, and
 * then hands everything to the writer. Tracks refer to bones by the names from BoneName(), so
 * clips and skeleton have to agree on them. All values come from arithmetic on bone numbers and
 * key times, with no random source.
 */
#include "tests/support/crowd_package.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/math/scalar.h"
#include "engine/core/math/transform.h"

namespace Testing {
namespace {

using Tresk::CosF;
using Tresk::SinF;
using Tresk::Transform;
using Tresk::Vector3;

// Both are below kCrowdBoneCount, so the later bones have no track in these two clips.
constexpr int kWavedBones = 21;
constexpr int kSwayedBones = 30;

std::string BoneName(int bone) { return "bone" + std::to_string(bone); }

/// Keys at `times`, each a little later on every bone but the first of each three, where they stand as given.
std::vector<float> KeyTimes(std::initializer_list<float> times, int bone) {
  std::vector<float> shifted;
  for (const float time : times) {
    // The first and last keys stay put, so a track still spans the whole 1.2 seconds. For bone 4
    // the key at 0.45 moves to 0.49; bone 7 is shifted by zero. The largest shift, 0.06, is
    // smaller than the gap before the last key, so the times stay ascending.
    const bool inner = time > 0 && time < 1.2f;
    shifted.push_back(inner && bone % 3 != 0 ? time + 0.01f * static_cast<float>(bone % 7) : time);
  }
  return shifted;
}

void AddSkeletonAndDance(Authoring::SkeletonSource& skeleton, Authoring::ClipSource& dance) {
  for (int bone = 0; bone < kCrowdBoneCount; ++bone) {
    const Transform bind{{0, 0.1f, 0.01f * static_cast<float>(bone % 4)}, CrowdSwing(bone, 0.3f, false)};
    // Bone 0 gets parent -1. Bones 1, 7, 13 and so on start a limb on bone 0, and the others hang
    // on the bone before them, so a parent precedes its children. The 67 bones are the first one
    // and 11 limbs of 6.
    skeleton.bones.push_back({BoneName(bone), bone % kCrowdBonesPerLimb == 1 ? 0 : bone - 1, bind});
    Authoring::BoneTrackSource& track = dance.boneTracks.emplace_back();
    track.bone = BoneName(bone);
    for (int key = 0; key < kCrowdKeyCount; ++key) {
      const float time = static_cast<float>(key) / (kCrowdKeyCount - 1);
      const float swing = SinF(Tresk::TwoPi * time + static_cast<float>(bone));
      track.position.push_back({time, {swing / 100, swing / 300, 0}});
      // On bones 0, 3, 6 and so on the sign alternates from key to key, so interpolation that
      // ignored the sign would go the long way round between neighbouring keys.
      track.rotation.push_back({time, CrowdSwing(bone, 1.5f * swing, bone % 3 == 0 && key % 2 == 1)});
    }
  }
  // Forward motion is uneven: 0.7 in the first half second and 1.3 in the second.
  dance.rootTrack = Authoring::BoneTrackSource{.position = {{0, {}}, {0.5f, {0, 0, 0.7f}}, {1, {0.1f, 0, 2}}},
                                               .rotation = {{0, {}}, {1, CrowdSwing(0, 0.4f, false)}}};
}

void AddWave(Authoring::ClipSource& wave) {
  for (int bone = 0; bone < kWavedBones; ++bone) {
    Authoring::BoneTrackSource& track = wave.boneTracks.emplace_back();
    track.bone = BoneName(bone);
    track.positionScale = 1.5f;
    // The last key lies at the clip's duration of 0.8, set in CrowdPackage(); change both
    // together. Two keys are only 0.01 apart.
    for (const float time : {0.0f, 0.05f, 0.3f, 0.31f, 0.6f, 0.8f}) {
      const float swing = CosF(7 * time + static_cast<float>(bone));
      track.position.push_back({time, {0, swing / 50, swing / 70}});
      // The sign flips once in each track, between the keys at 0.31 and 0.6.
      track.rotation.push_back({time, CrowdSwing(bone + 1, 2.5f * swing, time > 0.5f)});
      track.scale.push_back({time, {1 + swing / 10, 1, 1 - swing / 20}});
    }
  }
}

void AddSway(Authoring::ClipSource& sway) {
  for (int bone = 0; bone < kSwayedBones; ++bone) {
    Authoring::BoneTrackSource& track = sway.boneTracks.emplace_back();
    track.bone = BoneName(bone);
    // The three tracks pass bone, bone + 1 and bone + 2, of which exactly one is a multiple of
    // three and keeps its times. On bone 1 the position key at 0.1 moves to 0.11 and the rotation
    // key at 0.3 to 0.32, while the scale key stays at 0.6.
    for (const float time : KeyTimes({0, 0.1f, 0.45f, 0.9f, 1.2f}, bone)) {
      track.position.push_back({time, {SinF(5 * time + static_cast<float>(bone)) / 40, 0, time / 10}});
    }
    for (const float time : KeyTimes({0, 0.3f, 0.6f, 1.2f}, bone + 1)) {
      track.rotation.push_back({time, CrowdSwing(bone + 2, 2 * CosF(4 * time), bone % 2 == 0)});
    }
    // Bones 0, 4, 8 and so on get no scale track at all.
    if (bone % 4 == 0) continue;
    for (const float time : KeyTimes({0, 0.6f, 1.2f}, bone + 2)) {
      track.scale.push_back({time, {1, 1 + time / 5, 1}});
    }
  }
}

void AddStride(Authoring::ClipSource& stride) {
  for (int bone = 0; bone < kCrowdBoneCount; ++bone) {
    Authoring::BoneTrackSource& track = stride.boneTracks.emplace_back();
    track.bone = BoneName(bone);
    track.positionScale = bone % 2 == 0 ? 0 : 2;
    for (const float time : {0.0f, 0.5f, 1.0f}) track.position.push_back({time, {0, time / 20, 0.01f}});
    // Shares only its first and last times with the position keys; the angle runs from -1 to 2.
    for (const float time : {0.0f, 0.25f, 0.75f, 1.0f}) {
      track.rotation.push_back({time, CrowdSwing(bone + 3, 3 * time - 1, false)});
    }
  }
}

}  // namespace

Tresk::Quaternion CrowdSwing(int bone, float angle, bool otherHemisphere) {
  // The x of 1 keeps the vector from being zero, so it can be normalized: bone 12 gives (1, 0, 0).
  // The axes repeat every 15 bones.
  const Vector3 axis = Normalized(Vector3{1, static_cast<float>(bone % 5) - 2, static_cast<float>(bone % 3)});
  const Tresk::Quaternion turn = Tresk::Quaternion::FromAxisAngle(axis, angle);
  // A quaternion and its negation describe the same turn.
  return otherHemisphere ? turn * -1 : turn;
}

Authoring::PackageWriter CrowdPackage() {
  Authoring::SkeletonSource skeleton;
  Authoring::ClipSource dance;
  Authoring::ClipSource wave{.duration = 0.8f};
  Authoring::ClipSource sway{.duration = 1.2f};
  Authoring::ClipSource stride;
  AddSkeletonAndDance(skeleton, dance);
  AddWave(wave);
  AddSway(sway);
  AddStride(stride);
  Authoring::PackageWriter writer;
  // The names in "moves" must keep the order of the CrowdClip constants, which index them.
  writer.Add("skeleton", skeleton)
      .Add("dance", dance)
      .Add("wave", wave)
      .Add("sway", sway)
      .Add("stride", stride)
      .Add("moves", Authoring::AnimationSystemSource{{"dance", "wave", "sway", "stride"}});
  return writer;
}

}  // namespace Testing
