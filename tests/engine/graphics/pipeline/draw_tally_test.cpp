/*
 * Counts draws, primitives and shader runs per bucket while a tally is set in GraphicGlobals, on
 * both the headless and the real backend. The fixture shows two opaque squares and an additive
 * one. DrawCountedFrames() surrounds the counted frames with uncounted ones, so a count that
 * leaked beyond the tally's time would spoil the exact numbers.
 */
#include "engine/graphics/pipeline/draw_tally.h"

#include <gtest/gtest.h>

#include "engine/graphics/graphic_globals.h"
#include "tests/support/render_stage.h"

namespace Tresk {
namespace {

using Testing::RenderStage;

/// The stage shows 20 pixels to a unit, so a square of side 2 at whole coordinates covers 40 by 40 pixels.
constexpr uint64_t kSquarePixels = 40 * 40;

class CountedDraws : public testing::TestWithParam<Host::Backend>, public RenderStage {
 protected:
  CountedDraws() : RenderStage(GetParam()) {
    AddSquare("solid", Material("OPAQUE", Color::White));
    AddSquare("glow", Material("ADDITIVE", Color::White));
    Load();
    Spawn("solid", {.position = {-4, 0, 0}});
    Spawn("solid", {.position = {0, 0, 0}});
    Spawn("glow", {.position = {4, 0, 0}});
  }

  bool CountsShaderRuns() const { return GetParam() == Host::Backend::Real; }

  /// Draws two frames, the first and the last uncounted.
  DrawTally DrawCountedFrames(int frames) {
    DrawFrame();
    DrawTally tally;
    GraphicGlobals::drawTally = &tally;
    for (int i = 0; i < frames; ++i) DrawFrame();
    // The tally is a local variable, so the global pointer must be cleared before the function
    // returns.
    GraphicGlobals::drawTally = nullptr;
    DrawFrame();
    return tally;
  }
};

TEST_P(CountedDraws, ChargeEachBucketOfTheViewWithItsOwnDraws) {
  const DrawTally tally = DrawCountedFrames(2);
  EXPECT_EQ(tally.Frames(), 2);

  const DrawTally::Parts& parts = tally.ByPart();
  ASSERT_TRUE(parts.contains("view Opaque") && parts.contains("view Additive"));
  const Host::DrawCost solid = parts.find("view Opaque")->second;
  const Host::DrawCost glow = parts.find("view Additive")->second;
  // Two squares over two frames make 4 draws, and two triangles each make 8 primitives.
  EXPECT_EQ(solid.draws, 2u * 2);
  EXPECT_EQ(solid.primitives, 2u * 2 * 2);
  EXPECT_EQ(glow.draws, 2u);
  EXPECT_EQ(glow.primitives, 2u * 2);
  if (CountsShaderRuns()) {
    // The driver may run the shader for whole blocks of pixels along the edges of triangles.
    EXPECT_GE(glow.fragments, 2 * kSquarePixels);
    // Exact even where the driver rounds up to blocks: the squares lie 4 units or 80 pixels apart,
    // so blocks of up to 16 pixels fall on them alike.
    EXPECT_EQ(solid.fragments, 2 * glow.fragments);
    EXPECT_GE(glow.vertices, 2u * 4);
  }
  EXPECT_EQ(tally.Total().draws,
            solid.draws + glow.draws + parts.find(DrawTally::kOutsideBuckets)->second.draws);
}

// Opening and stopping a part by hand is not enough to count: the frame is drawn without the tally
// being set in GraphicGlobals.
TEST_P(CountedDraws, CountNothingWhileNoTallyIsSet) {
  DrawTally tally;
  tally.ChargeTo("before");
  tally.Stop();
  DrawFrame();
  EXPECT_EQ(tally.Total().draws, 0u);
  EXPECT_EQ(tally.Frames(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, CountedDraws,
                         testing::Values(Host::Backend::Headless, Host::Backend::Real), [](const auto& info) {
                           // Becomes part of the test names, so it has to be unique and made of
                           // plain letters.
                           return info.param == Host::Backend::Real ? "Real" : "Headless";
                         });

}  // namespace
}  // namespace Tresk
