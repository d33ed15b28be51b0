/*
 * Times whole frames of a scene of lit squares on the headless backend. Populate adds one square
 * per material, loads the stage and only then spawns the objects from those squares. One frame is
 * drawn before the loop, and its recorded draws must equal the object count, or the benchmark
 * reports an error.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "engine/graphics/graphic_globals.h"
#include "tests/support/render_stage.h"

namespace {

using namespace Tresk;
using Testing::RenderStage;

constexpr int kMaterialCount = 20;

/// Scatters lit objects over the view; one in five is blended.
void Populate(RenderStage& stage, int64_t objectCount) {
  // Materials 0, 5, 10 and 15 are blended, the other sixteen opaque.
  for (int i = 0; i < kMaterialCount; ++i) {
    const Color color{static_cast<float>(i) / kMaterialCount, 1, 1, 1};
    stage.AddSquare(std::to_string(i), stage.Material(i % 5 == 0 ? "ALPHA" : "OPAQUE", color));
  }
  stage.Load();
  GraphicGlobals::objectLightLists = true;
  LightObject& sun = stage.AddLight(LightType::Directional, Color::White);

  // The fixed seed gives each run the same scene.
  std::mt19937 random(1);
  std::uniform_real_distribution<float> place(-4, 4);
  for (int64_t i = 0; i < objectCount; ++i) {
    const Vector3 position{place(random), place(random), place(random)};
    GameObject& object = stage.Spawn(std::to_string(random() % kMaterialCount), {.position = position});
    object.unlit = false;
    object.lights.PushBack(&sun);
  }
}

/// A whole headless frame: culling, lighting, queueing, sorting, binding and recording the draws.
void RenderVisibleObjects(benchmark::State& state) {
  RenderStage stage(Host::Backend::Headless);
  Populate(stage, state.range(0));
  stage.DrawFrame();
  if (std::ssize(stage.Recorder().lastFrame.draws) != state.range(0))
    state.SkipWithError("Not all were drawn.");

  for (auto _ : state) stage.DrawFrame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RenderVisibleObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
