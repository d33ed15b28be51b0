/*
 * Checks what the render context passes on to the device: states, stream ranges, viewports, vertex
 * layouts and projections. The tests call the context and compare what the recorder received, so a
 * call that is filtered out shows as no change. Stream space is used up within a frame and starts
 * again at zero after EngineFrame.
 */
#include <algorithm>

#include "tests/engine/graphics/device/device_fixture.h"
#include "tests/support/render_stage.h"

namespace Testing {
namespace {

using namespace Tresk;

TEST(RenderContext, PresetsSetTheirStatesAndRepeatsSendNothing) {
  const TestEngine engine;
  const Host::RenderState& state = Recorder().state;
  Context().ApplyBlendPreset(BlendPreset::DepthOnly);
  EXPECT_TRUE(state.depthWrite && !state.colorWrite);

  Context().ApplyBlendPreset(BlendPreset::CutOut);
  EXPECT_EQ(state.alphaTest, AlphaTest::GreaterEqual);
  EXPECT_EQ(state.alphaRef, 127);

  Context().ApplyBlendPreset(BlendPreset::Alpha);
  EXPECT_TRUE(!state.depthWrite && state.colorWrite);
  EXPECT_EQ(state.blendMode, BlendMode::Add);
  EXPECT_EQ(state.srcBlend, BlendFactor::SrcAlpha);
  EXPECT_EQ(state.destBlend, BlendFactor::InvSrcAlpha);

  // A repeat is judged by the comparison alone: with Greater already set, the 0.5 is not sent and
  // alphaRef stays at 0.2 * 255 = 51.
  Context().SetAlphaTest(AlphaTest::Greater, 0.2f);
  const int changes = Recorder().stateChanges;
  Context().SetAlphaTest(AlphaTest::Greater, 0.5f);
  Context().SetBlendMode(BlendMode::Add);
  EXPECT_EQ(Recorder().stateChanges, changes);
  EXPECT_EQ(state.alphaRef, 51);
}

TEST(RenderContext, StreamsGrantWhatIsLeftOfTheFrame) {
  const TestEngine engine;
  // A frame has room for 400 sprites of six vertices. After 395 of them 5 remain, starting at
  // vertex 395 * 6 = 2370 and spanning 30; a further lock gets nothing. Mesh particles have their
  // own 400.
  Context().LockSpriteVertices(395);
  Context().UnlockSpriteVertices();
  const auto last = Context().LockSpriteVertices(10);
  Context().UnlockSpriteVertices();
  EXPECT_EQ(last.granted, 5u);
  EXPECT_EQ(last.firstVertex, 2370u);
  EXPECT_EQ(last.vertices.size(), 30u);
  EXPECT_FALSE(Context().LockSpriteVertices(1));
  EXPECT_EQ(Context().LockMeshParticleVertices(0xFFFFFFFF).granted, 400u);

  EngineFrame();
  EXPECT_EQ(Context().LockSpriteVertices(7).firstVertex, 0u);
}

TEST(RenderContext, ViewportsAreTruncatedAndMappedIntoTheCurrentScreen) {
  const TestEngine engine(ParamsOfSize({1001, 500}));
  // There are no screens yet, so index 1 falls back to the whole target. Half of 1001 is 500.5,
  // cut to 500.
  Context().currentScreen = 1;
  Context().Begin({}, {});
  Context().SetViewport(0.5f, 0.25f, 0.5f, 0.5f);
  EXPECT_EQ(Recorder().viewport, (Host::Viewport{500, 125, 500, 250}));

  // The entries are left, top, right and bottom, so screen 1 is the lower half: y 250, height 250.
  // Of the two Begin calls, only one may clear beyond its viewport, or the second screen would
  // wipe the first.
  Context().screens.PushBack({0, 0, 1, 0.5f});
  Context().screens.PushBack({0, 0.5f, 1, 1});
  Recorder().frame.clears.clear();
  Context().Begin({}, {});
  Context().Begin({}, {});
  EXPECT_EQ(Recorder().viewport, (Host::Viewport{0, 250, 1001, 250}));
  EXPECT_EQ(std::ranges::count(Recorder().frame.clears, false, &Host::ClearRequest::viewportOnly), 1);
}

TEST(RenderContext, AMeshAfterScreenQuadsGetsItsOwnLayoutBack) {
  const RenderStage stage(Host::Backend::Headless);
  // Draws from the sprite stream without setting a layout itself, so the third draw succeeds only
  // if the geometry binds its layout again after the screen quad.
  const auto drawStream = [] {
    Device().SpriteEffect()->BeginPass();
    Context().spriteStream.geometry->Draw(0, 0, 2);
  };
  const ScreenQuad quad;
  drawStream();
  Context().DrawScreenQuads({&quad, 1});
  drawStream();

  const auto& draws = Recorder().frame.draws;
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_NE(draws[1].layout, draws[0].layout);
  EXPECT_EQ(draws[2].layout, draws[0].layout);
}

TEST(RenderContext, ProjectionsAreConvertedToDepthFromZero) {
  // Depth from -1 to 1 becomes 0 to 1 by replacing the z row with half the sum of the z and w
  // rows: (-3 - 1) / 2 = -2 and (-8 + 0) / 2 = -4.
  const Matrix44 converted =
      ConvertProjectionToD3D({{{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, -3, -8}, {0, 0, -1, 0}}});
  EXPECT_EQ(converted, (Matrix44{{{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, -2, -4}, {0, 0, -1, 0}}}));
}

}  // namespace
}  // namespace Testing
