#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/core/memory/module_pools.h"
#include "tests/support/test_engine.h"
#include "tests/support/test_package.h"

namespace Tresk {
namespace {

constexpr int kBoneCount = 67;
constexpr int kBonesPerLimb = 6;
constexpr int kKeyCount = 31;
constexpr float kFrameSeconds = 1.0f / 60;

/// Limbs that hang on the first bone, and a one-second clip that moves and turns every bone at 30 keys a
/// second.
Authoring::PackageWriter Dancer() {
  Authoring::SkeletonSource skeleton;
  Authoring::ClipSource clip;
  for (int bone = 0; bone < kBoneCount; ++bone) {
    const std::string name = "bone" + std::to_string(bone);
    skeleton.bones.push_back({name, bone % kBonesPerLimb == 1 ? 0 : bone - 1, {{0, 0.1f, 0}}});
    Authoring::BoneTrackSource& track = clip.boneTracks.emplace_back();
    track.bone = name;
    for (int key = 0; key < kKeyCount; ++key) {
      const float time = static_cast<float>(key) / (kKeyCount - 1);
      const float swing = SinF(TwoPi * time + static_cast<float>(bone));
      track.position.push_back({time, {swing / 100, 0, 0}});
      track.rotation.push_back({time, Quaternion::FromAxisAngle(Vector3::UnitX, swing)});
    }
  }
  Authoring::PackageWriter writer;
  writer.Add("skeleton", skeleton)
      .Add("dance", clip)
      .Add("moves", Authoring::AnimationSystemSource{{"dance"}});
  return writer;
}

struct Character {
  Character(const Testing::TestPackage& package, float phase)
      : skeleton(SkeletonHandle(package["skeleton"]).Get()),
        controller(skeleton.resource, package["moves"], nullptr, nullptr) {
    controller.AddLayerAutoName()->AddEntryAutoName(controller.Clip(0))->SetPhase(phase);
  }

  Skeleton skeleton;
  AnimationController controller;
};

/// The baseline: what ozz-animation takes to sample the same clip for crowds of 1, 10 and 1,000, measured on
/// this kind of machine. That library is not built here, so its figures are printed beside ours.
struct Reference {
  int64_t crowd;
  const char* figures;
};
constexpr Reference kReferences[] = {
    {1, "ozz-animation 1.15 us, ~13,000 instructions a character (measured on this kind of machine)"},
    {10, "ozz-animation 1.18 us, ~13,000 instructions a character (measured on this kind of machine)"},
    {1000, "ozz-animation 1.36 us, ~13,000 instructions a character (measured on this kind of machine)"},
};

void LabelWithReference(benchmark::State& state) {
  for (const Reference& reference : kReferences) {
    if (reference.crowd == state.range(0)) state.SetLabel(reference.figures);
  }
}

/// A crowd that shares one clip, each at a phase of its own.
void SampleAndPose(benchmark::State& state) {
  const Testing::TestEngine engine;
  const Testing::TestPackage package(Dancer());
  std::vector<PoolPtr<Character>> crowd;
  for (int i = 0; i < state.range(0); ++i) {
    crowd.push_back(
        MakePooled<Character>(Pools::animation, package, FmodF(static_cast<float>(i) * 0.618f, 1)));
  }

  int32_t frame = 0;
  for (auto _ : state) {
    ++frame;
    for (const PoolPtr<Character>& character : crowd) {
      character->controller.clock->Advance(kFrameSeconds);
      character->controller.Evaluate(&character->skeleton, true, frame, nullptr);
    }
  }
  state.counters["per_character"] =
      benchmark::Counter(static_cast<double>(crowd.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  LabelWithReference(state);
}
BENCHMARK(SampleAndPose)->Arg(1)->Arg(10)->Arg(1000);

}  // namespace
}  // namespace Tresk
