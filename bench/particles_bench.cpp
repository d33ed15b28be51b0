/*
 * Times updates of a single sprite layer whose particle count is the benchmark's argument; one
 * step is taken before the timed loop starts.
 */
#include <benchmark/benchmark.h>

#include "tests/support/test_effect.h"

namespace {

using namespace Testing;

/// One update of sprites under a force, a colour and a scale affector.
void UpdateSprites(benchmark::State& state) {
  constexpr float kEndlessLife = 1e5f;
  const auto count = static_cast<uint32_t>(state.range(0));
  TestEngine engine;
  auto source = EffectOf(
      {LayerOf(Tresk::ParticleKind::Sprite, BurstOf("box", count, kEndlessLife, {0.2f, 0.4f, 0.6f, 1}),
               {AffectorOf("linear_force"), AffectorOf("color_attractor"), AffectorOf("scale")})});
  source.spriteQuadPoolSize = count;
  TestEffect effect(source);
  effect.Step(1.0 / 60);

  for (auto _ : state) effect.System().Update();
  // The rate below counts `count` particles for each iteration, so it holds only if none has died
  // by the end.
  if (effect.Layer().live.Size() != count) state.SkipWithError("Some particles have died.");
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(UpdateSprites)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
