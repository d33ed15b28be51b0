/*
 * Guards the exact results of pose evaluation by hashing many characters over many frames and
 * comparing with a stored number. MakeCrowd gives the characters different mixtures of clips,
 * weights, flags and masks, and PoseAndHash advances one of them and feeds its bones to the hash.
 * The order of characters, frames and bones is part of the result, and so are the numbers in the
 * tables. A change to any of them changes the expected hashes even when evaluation stays the same.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/core/memory/module_pools.h"
#include "tests/support/crowd_package.h"
#include "tests/support/test_engine.h"
#include "tests/support/test_package.h"

namespace Tresk {
namespace {

using Testing::CrowdPackage;
using Testing::CrowdSwing;
using Testing::kCrowdBoneCount;
using Testing::kCrowdBonesPerLimb;
using Testing::CrowdClip::kDance;
using Testing::CrowdClip::kStride;
using Testing::CrowdClip::kSway;
using Testing::CrowdClip::kWave;
constexpr float kFrameSeconds = 1.0f / 60;

/// How one character plays: "dance" on the first layer, "wave" blended into it or added to it, and an
/// optional second layer.
struct Role {
  // Negative values play the dance backwards.
  float speed = 1;
  uint32_t danceFlags = 0;
  float baseWeight = 1;
  bool normalize = false;
  // At 0 no wave entry is made at all, and waveFlags has no effect.
  float waveWeight = 0;
  uint32_t waveFlags = 0;
  // At 0 there is no second layer, and the other upper settings are not read.
  float upperWeight = 0;
  bool upperAdditive = false;
  bool upperMasked = false;
  uint32_t upperFlags = 0;
};

// The crowd takes these in turn by index, so inserting or moving a role changes who plays what and
// with it both hashes.
constexpr Role kRoles[] = {
    {},
    {.speed = 1.25f, .waveWeight = 0.3f},
    {.speed = -0.75f, .waveWeight = 0.5f, .waveFlags = EntryAdditive},
    {.baseWeight = 0.8f, .waveWeight = 0.4f, .waveFlags = EntryFadeUntracked},
    {.danceFlags = EntryWeightedRootMotion, .normalize = true, .waveWeight = 2},
    {.upperWeight = 0.5f},
    {.speed = 0.9f, .waveWeight = 0.6f, .upperWeight = 0.5f, .upperAdditive = true},
    {.baseWeight = 0.6f, .upperWeight = 0.7f, .upperMasked = true, .upperFlags = EntryFadeUntracked},
    {.speed = 1.1f, .waveWeight = 1, .upperWeight = 1, .upperFlags = EntryAdditive},
};

// One figure with its own node, skeleton and controller, outside any scene. The first bone is
// attached to `place` by address, so a character must not move in memory once it is built.
struct Character {
  Character(const Testing::TestPackage& package, const Role& role, float phase, int index)
      : place(nullptr, "place"),
        skeleton(SkeletonHandle(package["skeleton"]).Get()),
        controller(skeleton.resource, package["moves"], nullptr, nullptr) {
    // The index sets place and rotation, and the scale is not 1, so that world transforms differ
    // between characters and from the local ones.
    const float offset = static_cast<float>(index);
    place.SetLocalTransform({{offset, 0, -offset}, CrowdSwing(index, offset, false), {1.1f, 1.1f, 1.1f}});
    skeleton.bones[0].AttachTo(&place);

    AnimationLayer& base = *controller.AddLayerAutoName();
    base.weight = role.baseWeight;
    base.SetFlag(LayerNormalizeWeights, role.normalize);
    AnimationEntry& dance = *base.AddEntryAutoName(controller.Clip(kDance));
    dance.SetSpeed(role.speed);
    dance.flags |= role.danceFlags;
    dance.SetPhase(phase);
    // Starts at the mirrored phase, so that the two clips are at different points: a dance at 0.25
    // meets a wave at 0.75.
    if (role.waveWeight > 0) Add(base, role.waveWeight, role.waveFlags, 1 - phase);

    if (role.upperWeight == 0) return;
    AnimationLayer& upper = *controller.AddLayerAutoName();
    upper.weight = role.upperWeight;
    upper.SetFlag(LayerAdditive, role.upperAdditive);
    Add(upper, 1, role.upperFlags, phase / 2);
    if (!role.upperMasked) return;
    mask = BoneMask::Create(skeleton);
    // Leaves the upper layer bones 0 to kCrowdBonesPerLimb and takes the rest from it.
    for (int bone = kCrowdBonesPerLimb + 1; bone < kCrowdBoneCount; ++bone)
      mask->Set(static_cast<size_t>(bone), false);
    upper.mask = mask.get();
    upper.maskEnabled = true;
  }

  void Add(AnimationLayer& layer, float weight, uint32_t flags, float phase, size_t clip = kWave) {
    // The entry is named for its default clip, but the long run also passes others. Flags are
    // added to those that a new entry already has.
    AnimationEntry& wave = *layer.AddEntryAutoName(controller.Clip(clip));
    wave.weight = weight;
    wave.flags |= flags;
    wave.SetPhase(phase);
  }

  SceneNode place;
  Skeleton skeleton;
  AnimationController controller;
  PoolPtr<BoneMask> mask;
};

// A running hash in the manner of FNV-1a, an exclusive or followed by a multiplication, but over
// whole 32-bit words instead of bytes. The multiplication wraps around, which is well defined for
// unsigned numbers.
class Fnv {
 public:
  void Add(const Transform& transform) {
    for (const float value :
         {transform.position.x, transform.position.y, transform.position.z, transform.rotation.x,
          transform.rotation.y, transform.rotation.z, transform.rotation.w, transform.scale.x,
          transform.scale.y, transform.scale.z}) {
      // Taking the bits and not the value tells apart even 0 and -0, which compare as equal.
      hash_ = (hash_ ^ std::bit_cast<uint32_t>(value)) * 0x100000001b3;
    }
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 0xcbf29ce484222325;
};

std::vector<PoolPtr<Character>> MakeCrowd(const Testing::TestPackage& package) {
  // Two rounds of the nine roles make 18 characters. Those who share a role differ in phase and
  // place.
  constexpr int kCrowd = 2 * std::size(kRoles);
  std::vector<PoolPtr<Character>> crowd;
  for (int i = 0; i < kCrowd; ++i) {
    // Spreads the phases over the clip without a short cycle: 0, 0.618, 0.236 and so on.
    const float phase = FmodF(static_cast<float>(i) * 0.618f, 1);
    // Held by pointer, so the characters stay where they are when the vector grows.
    crowd.push_back(
        MakePooled<Character>(Pools::animation, package, kRoles[i % std::size(kRoles)], phase, i));
  }
  return crowd;
}

void PoseAndHash(Character& character, int32_t frame, float step, Fnv& poses) {
  // The clock goes first, so the pose hashed is the one after the step. Each character advances
  // its own clock.
  character.controller.clock->Advance(step);
  character.controller.Evaluate(&character.skeleton, true, frame, nullptr);
  for (Bone& bone : character.skeleton.bones) {
    poses.Add(bone.local);
    // Hashing the world transform as well as the local one also covers how bones inherit from
    // their parents and from `place`.
    poses.Add(bone.GetWorldTransform());
  }
  poses.Add(character.skeleton.root.local);
}

// The hash of every bit of a crowd's poses, as the plain scalar evaluation computes them. A faster evaluation
// must find the same: no pose may move by even one unit in the last place.
TEST(CrowdPose, EveryBitOfAHundredFramesStaysAsItWas) {
  // Belongs to this crowd, step and number of frames. When the comparison fails, the test prints
  // the hash it found in hexadecimal.
  constexpr uint64_t kExpected = 0xdf0967720b357fcb;
  const Testing::TestEngine engine;
  const Testing::TestPackage package(CrowdPackage());
  const std::vector<PoolPtr<Character>> crowd = MakeCrowd(package);

  Fnv poses;
  for (int32_t frame = 1; frame <= 100; ++frame) {
    for (const PoolPtr<Character>& character : crowd) PoseAndHash(*character, frame, kFrameSeconds, poses);
  }
  EXPECT_EQ(poses.Value(), kExpected) << std::hex << poses.Value();
}

/// Steps of the clocks in seconds, forwards and backwards, some of them across an end of the clips.
constexpr float kUnevenSteps[] = {1.0f / 60, 1.0f / 60, 1.0f / 30, 0.25f,      -1.0f / 60, -0.4f,
                                  1.0f / 60, 2.3f,      0,         1.0f / 120, -1.7f,      1.0f / 15};
/// Phases that every entry is moved to now and then: key times, and both ends, where it stops.
constexpr float kJumps[] = {0.5f, 1, 0.2f, 0, 0.75f, 1.0f / 3, 0.1f};
// The 720 frames hold 16 jumps, more than the seven phases, so each character is moved to each
// phase at least twice.
constexpr int kFramesBetweenJumps = 45;

// As above, over a long run in which the clips play forwards and backwards, jump, loop and stop, and some
// play "sway", whose tracks have times of their own, or "stride" alone.
TEST(CrowdPose, EveryBitOfALongRunBackAndForthStaysAsItWas) {
  constexpr uint64_t kExpected = 0x420aee7ac524262c;
  const Testing::TestEngine engine;
  const Testing::TestPackage package(CrowdPackage());
  std::vector<PoolPtr<Character>> crowd = MakeCrowd(package);
  for (size_t i = 0; i < crowd.size(); ++i) {
    AnimationLayer& base = *crowd[i]->controller.layers[0];
    // Entry 0 is the dance, which the constructor adds first. A third of the crowd gets a limit on
    // its loops, another third an additional clip, and the rest play as their roles say.
    if (i % 3 == 0) base.entries[0]->maxLoops = 3;
    if (i % 3 == 1) crowd[i]->Add(base, 0.7f, 0, 0.4f, kSway);
  }
  for (const auto& [clip, speed] :
       {std::pair{kSway, 1.0f}, {kSway, -1.3f}, {kStride, 0.9f}, {kStride, -1.1f}}) {
    // The reference is to the pooled character and not to the vector's slot, so later additions
    // leave it valid. Role 0 has only the dance, which is switched off below so that the added
    // clip plays alone.
    Character& soloist = *crowd.emplace_back(
        MakePooled<Character>(Pools::animation, package, kRoles[0], 0.3f, static_cast<int>(crowd.size())));
    AnimationLayer& base = *soloist.controller.layers[0];
    base.entries[0]->SetFlag(EntryEnabled, false);
    soloist.Add(base, 1, 0, 0.6f, clip);
    // Add returns nothing, but it appends, so the last entry is the new one.
    base.entries.Back()->SetSpeed(speed);
  }

  Fnv poses;
  for (int32_t frame = 1; frame <= 720; ++frame) {
    for (size_t i = 0; i < crowd.size(); ++i) {
      Character& character = *crowd[i];
      if (frame % kFramesBetweenJumps == 0) {
        // Adding the index sends neighbours to different phases at the same jump: at frame 45
        // character 0 goes to 1 and character 1 to 0.2.
        const float phase =
            kJumps[(static_cast<size_t>(frame / kFramesBetweenJumps) + i) % std::size(kJumps)];
        for (const PoolPtr<AnimationLayer>& layer : character.controller.layers) {
          for (const PoolPtr<AnimationEntry>& entry : layer->entries) entry->SetPhase(phase);
        }
      }
      // The jump comes before the step, so an entry placed at an end is then pushed on from there,
      // forwards or backwards.
      PoseAndHash(character, frame, kUnevenSteps[static_cast<size_t>(frame) % std::size(kUnevenSteps)],
                  poses);
    }
  }
  EXPECT_EQ(poses.Value(), kExpected) << std::hex << poses.Value();
}

}  // namespace
}  // namespace Tresk
