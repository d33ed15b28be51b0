#include <benchmark/benchmark.h>

#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/core/memory/module_pools.h"
#include "tests/support/crowd_package.h"
#include "tests/support/test_engine.h"
#include "tests/support/test_package.h"

namespace Tresk {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;

struct Character {
  Character(const Testing::TestPackage& package, float phase)
      : skeleton(SkeletonHandle(package["skeleton"]).Get()),
        controller(skeleton.resource, package["moves"], nullptr, nullptr) {
    controller.AddLayerAutoName()
        ->AddEntryAutoName(controller.Clip(Testing::CrowdClip::kDance))
        ->SetPhase(phase);
  }

  Skeleton skeleton;
  AnimationController controller;
};

/// What a peer sampler takes for a skeleton and clip of the same size in steady frames, for crowds of 1, 10
/// and 1,000, measured on this kind of machine. It is not built here, so its figures are printed beside ours.
struct Reference {
  int64_t crowd;
  const char* figures;
};
constexpr Reference kReferences[] = {
    {1, "peer 1.15 us, ~12,800 instructions a character (measured on this kind of machine)"},
    {10, "peer 1.18 us, ~12,800 instructions a character (measured on this kind of machine)"},
    {1000, "peer 1.36 us, ~12,800 instructions a character (measured on this kind of machine)"},
};

void LabelWithReference(benchmark::State& state) {
  for (const Reference& reference : kReferences) {
    if (reference.crowd == state.range(0)) state.SetLabel(reference.figures);
  }
}

using Crowd = std::vector<PoolPtr<Character>>;

/// Characters that play "dance" alone, each at a phase of its own.
Crowd MakeCrowd(const Testing::TestPackage& package, int64_t size) {
  Crowd crowd;
  for (int64_t i = 0; i < size; ++i) {
    crowd.push_back(
        MakePooled<Character>(Pools::animation, package, FmodF(static_cast<float>(i) * 0.618f, 1)));
  }
  return crowd;
}

void PoseCrowd(const Crowd& crowd, int32_t frame) {
  for (const PoolPtr<Character>& character : crowd) {
    character->controller.clock->Advance(kFrameSeconds);
    character->controller.Evaluate(&character->skeleton, true, frame, nullptr);
  }
}

// Out of line and apart, so that a profile tells a crowd's first frame from the others.
[[gnu::noipa]] void PoseFirstFrame(const Crowd& crowd) { PoseCrowd(crowd, 1); }
[[gnu::noipa]] void PoseSteadyFrame(const Crowd& crowd, int32_t frame) { PoseCrowd(crowd, frame); }

void CountCharacters(benchmark::State& state, size_t crowd) {
  state.counters["per_character"] =
      benchmark::Counter(static_cast<double>(crowd),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// Every frame but the first: a character's first frame binds its clip to its skeleton, and is measured
/// by FirstFrame.
void SampleAndPose(benchmark::State& state) {
  const Testing::TestEngine engine;
  const Testing::TestPackage package(Testing::CrowdPackage());
  const Crowd crowd = MakeCrowd(package, state.range(0));
  int32_t frame = 1;
  PoseFirstFrame(crowd);
  for (auto _ : state) PoseSteadyFrame(crowd, ++frame);
  CountCharacters(state, crowd.size());
  LabelWithReference(state);
}
BENCHMARK(SampleAndPose)->Arg(1)->Arg(10)->Arg(1000);

/// The first frame of a new crowd alone.
void FirstFrame(benchmark::State& state) {
  const Testing::TestEngine engine;
  const Testing::TestPackage package(Testing::CrowdPackage());
  for (auto _ : state) {
    state.PauseTiming();
    Crowd crowd = MakeCrowd(package, state.range(0));
    state.ResumeTiming();
    PoseFirstFrame(crowd);
    state.PauseTiming();
    crowd.clear();
    state.ResumeTiming();
  }
  CountCharacters(state, static_cast<size_t>(state.range(0)));
}
BENCHMARK(FirstFrame)->Arg(1)->Arg(10)->Arg(1000);

}  // namespace
}  // namespace Tresk
