/*
 * Times whole frames of tiled layers drawn by the real backend on a virtual display. LayTiles adds
 * its texture and its two squares before loading the stage, then spawns 576 tiles for each layer.
 * One frame is drawn before timing begins.
 */
#include <benchmark/benchmark.h>

#include "engine/graphics/graphic_globals.h"
#include "tests/support/render_stage.h"
#include "tests/support/virtual_display.h"

namespace {

using namespace Tresk;
using Testing::RenderStage;

constexpr Host::Size kScreen{1280, 720};
// 32 by 18 tiles of side 0.5 cover 16 by 9 units, the same proportions as the 1280 by 720 screen.
constexpr int kTilesAcross = 32;
constexpr int kTilesDown = 18;
constexpr float kTileSide = 0.5f;
constexpr uint32_t kTextureSide = 256;

/// Covers the view with lit, textured tiles, each a draw of its own: one opaque layer, the others blended.
void LayTiles(RenderStage& stage, int64_t layers) {
  const std::vector<uint8_t> grey(kTextureSide * kTextureSide * 4, 200);
  stage.package.Add("grey", Authoring::TextureSource::FromRgba(kTextureSide, kTextureSide, grey, true));
  for (const char* technique : {"OPAQUE", "ALPHA"}) {
    const auto texture = Authoring::Property::Texture("diffuse_map", "grey");
    stage.AddSquare(technique, stage.Material(technique, Color::White, {texture}), kTileSide);
  }
  stage.Load();
  GraphicGlobals::objectLightLists = true;
  LightObject& sun = stage.AddLight(LightType::Directional, Color::White);

  for (int layer = 0; layer < layers; ++layer) {
    for (int tile = 0; tile < kTilesAcross * kTilesDown; ++tile) {
      // Centres the grid on the origin: x runs from (0 - 15.5) * 0.5 = -7.75 to 7.75, and y from
      // -4.25 to 4.25.
      const Vector3 position{(tile % kTilesAcross - (kTilesAcross - 1) / 2.0f) * kTileSide,
                             (tile / kTilesAcross - (kTilesDown - 1) / 2.0f) * kTileSide,
                             static_cast<float>(layer)};
      GameObject& object = stage.Spawn(layer == 0 ? "OPAQUE" : "ALPHA", {.position = position});
      object.unlit = false;
      object.lights.PushBack(&sun);
    }
  }
}

/// Whole frames, presented on an X server. The CPU time is that of all the renderer's threads together.
void DrawLayers(benchmark::State& state) {
  // Declared before the stage, so it is destroyed after it.
  const Testing::VirtualDisplay display(kScreen);
  RenderStage stage(Host::Backend::Real, RenderStage::Pass::Closed, kScreen);
  LayTiles(stage, state.range(0));
  stage.DrawFrame();
  for (auto _ : state) stage.DrawFrame();
}
// With 0 layers the frame has no tiles, which shows the fixed cost.
BENCHMARK(DrawLayers)
    ->Arg(0)
    ->Arg(1)
    ->Arg(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
