/*
 * Each test hands quads to the stage's list with AddQuad and then reads a different result: pixels
 * from a real device, draws recorded by the headless backend, or the size of the list. Quad
 * corners are fractions of the screen, with 0, 0 at the top left and 1, 1 at the bottom right.
 * Drawing a frame empties the list, so what was drawn has to be read from the recorder's last
 * frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/device/texture.h"
#include "engine/graphics/graphic_globals.h"
#include "tests/support/render_stage.h"

namespace Tresk {
namespace {

using Testing::Picture;
using Testing::RenderStage;

ScreenQuad Quad(const ViewportRect& rect, const TTexture* texture = nullptr,
                const Color& color = Color::White, DefaultPreset preset = kPresetAlphaBlended) {
  const uint32_t packed = PackRgba(color);
  return {
      .corners = {{{rect.left, rect.top},
                   {rect.right, rect.top},
                   {rect.right, rect.bottom},
                   {rect.left, rect.bottom}}},
      .uvs = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      .colors = {packed, packed, packed, packed},
      .texture = texture,
      .settingsIndex = static_cast<uint32_t>(GraphicGlobals::defaultSettings[preset]),
  };
}

TEST(QuadList, DrawsAPackagesTextureRightBeforeAndAfterAResize) {
  RenderStage stage(Host::Backend::Real);
  // Row by row from the top: red and green, then blue and white. The pixel checks below depend on
  // this order.
  const uint8_t redGreenOverBlueWhite[] = {255, 0, 0,   255, 0,   255, 0,   255,
                                           0,   0, 255, 255, 255, 255, 255, 255};
  stage.package.Add("flag", Authoring::TextureSource::FromRgba(2, 2, redGreenOverBlueWhite));
  stage.Load();
  const TTexture* flag = TextureHandle(stage.Find("flag")).Get();

  // The package is loaded once, before the loop, so the second round shows that the texture
  // outlives the change of size.
  for (const Host::Size size : {RenderStage::kSize, Host::Size{480, 270}}) {
    ASSERT_TRUE(GraphicGlobals::device->SetClientSize(size));
    stage.quads->AddQuad(Quad({0, 0, 0.5f, 0.5f}, flag));
    // The last pixel lands on the white texel, so the quad's color comes through unchanged as 0.5,
    // 1, 1.
    stage.quads->AddQuad(Quad({0.5f, 0.5f, 1, 1}, flag, {0.5f, 1, 1, 1}));
    stage.quads->AddQuad(Quad({0.5f, 0, 1, 0.5f}, nullptr, {1, 0, 0, 0.5f}));
    const Picture picture = stage.Capture();
    picture.Keep("quads_" + std::to_string(size.width));

    const auto [width, height] = size;
    ASSERT_EQ(picture.Width(), width);
    ASSERT_EQ(picture.Height(), height);
    EXPECT_TRUE(picture.Shows(0, 0, {1, 0, 0}));
    // The last column inside the left half: with a width of 480 this is pixel 239, which must
    // still be green.
    EXPECT_TRUE(picture.Shows(width / 2 - 1, 0, {0, 1, 0}));
    EXPECT_TRUE(picture.Shows(0, height / 2 - 1, {0, 0, 1}));
    EXPECT_TRUE(picture.Shows(0, height / 2, RenderStage::kBackground));
    // Red at alpha 0.5 adds 0.5 to half the background, so 0.6 here means 0.1 came from behind.
    EXPECT_TRUE(picture.Shows(width / 2, 0, {0.6f, 0.2f, 0.3f}));
    EXPECT_TRUE(picture.Shows(width - 1, height - 1, {0.5f, 1, 1}));
  }
}

TEST(QuadList, MergesOnlyNeighboursAndNeverUsesTheDepthBuffer) {
  RenderStage stage(Host::Backend::Headless);
  stage.Load();
  const TTexture* white = TextureHandle(stage.Find(RenderStage::kWhiteTexture)).Get();
  // The preset of the third quad breaks the run. The fourth matches the first two but is no
  // neighbour of theirs, and the fifth has no texture, which gives runs of 2, 1, 1 and 1.
  for (const ScreenQuad& quad :
       {Quad({}, white), Quad({}, white), Quad({}, white, {}, kPresetOpaque), Quad({}, white), Quad({})}) {
    stage.quads->AddQuad(quad);
  }
  stage.DrawFrame();

  std::vector<std::pair<std::string, uint32_t>> runs;
  for (const Host::RecordedDraw& draw : stage.Recorder().lastFrame.draws) {
    // A quad is two triangles, so half the primitive count is the number of quads merged into the
    // draw.
    runs.emplace_back(draw.program->techniqueName, draw.call.primitiveCount / 2);
    EXPECT_EQ(draw.state.depthFunc, DepthFunc::Always);
    EXPECT_FALSE(draw.state.depthWrite);
  }
  using testing::Pair;
  EXPECT_THAT(runs, testing::ElementsAre(Pair("Texture", 2), Pair("Texture", 1), Pair("Texture", 1),
                                         Pair("UniformColor", 1)));
  EXPECT_TRUE(stage.quads->quads.Empty());
}

TEST(QuadList, TakesOnlyQuadsThatTouchTheScreen) {
  RenderStage stage(Host::Backend::Headless);
  for (const ViewportRect outside :
       {ViewportRect{-2, 0, -0.1f, 1}, {1.1f, 0, 2, 1}, {0, -2, 1, -0.1f}, {0, 1.1f, 1, 2}}) {
    stage.quads->AddQuad(Quad(outside));
  }
  EXPECT_TRUE(stage.quads->quads.Empty());

  // The first rectangle meets the screen just at its left edge, x = 0, and still counts; the
  // second covers the whole screen.
  for (const ViewportRect touching : {ViewportRect{-2, 0, 0, 1}, {-1, -1, 2, 2}})
    stage.quads->AddQuad(Quad(touching));
  EXPECT_EQ(stage.quads->quads.Size(), 2u);
}

}  // namespace
}  // namespace Tresk
