/*
 * Draws the models in sheets of up to 144, one test per sheet, and expects something other than
 * background in each filled cell. A cell's number fixes its model, its place in the scene and its
 * square of pixels, so SpawnInCell and ShowsAnything must divide it up alike.
 */
#include <gtest/gtest.h>

#include "game/framework/resources/asset_table.h"
#include "sample/assets/package_builder.h"
#include "sample/assets/recipe.h"
#include "tests/support/render_stage.h"

namespace Sample {
namespace {

using Testing::RenderStage;

constexpr int kColumns = 16;
constexpr int kRows = 9;
constexpr int kPerSheet = kColumns * kRows;
constexpr int kCellPixels = 120;
constexpr int kLastModel = Asset::kHelperChasmVoid;

bool ShowsAnything(const Testing::Picture& picture, int cell) {
  for (int i = 0; i < kCellPixels * kCellPixels; ++i) {
    // Cell 17 is column 1 of row 1, so its pixels start at 120,120.
    const Color pixel = picture.At(cell % kColumns * kCellPixels + i % kCellPixels,
                                   cell / kColumns * kCellPixels + i / kCellPixels);
    if (Length(ToVector4(pixel - RenderStage::kBackground).Xyz()) > 0.03f) return true;
  }
  return false;
}

/// Shrinks the model into a cell of the sheet and tilts it as the game's camera sees it.
void SpawnInCell(RenderStage& stage, int asset, int cell) {
  Tresk::GameObject& object = stage.Spawn(AssetTable()[asset].name);
  Tresk::Sphere bounds;
  // A failed ASSERT leaves this helper but not the test, and the model keeps the place where it
  // was spawned.
  ASSERT_TRUE(object.GetBoundingSphere(bounds));
  // A radius of 2.2 gives 0.25. Below 0.8 the scale stays at 0.6875, so small models look small.
  const float scale = 0.55f / std::max(bounds.radius, 0.8f);
  const Quaternion tilt = TurnX(40) * TurnY(-20);
  const Vector3 center{cell % kColumns - (kColumns - 1) / 2.0f, (kRows - 1) / 2.0f - cell / kColumns, 0};
  // Moves the centre of the bounds, not the model's origin, to the cell's centre.
  object.node->SetLocalTransform({center - Rotate(tilt, bounds.center * scale), tilt, Vector3::One * scale});
}

class ModelSheet : public testing::TestWithParam<int> {};

// The sheets stay in the build folder's pictures/, for whoever changes a model.
TEST_P(ModelSheet, ShowsEveryModel) {
  const int first = Asset::kAveran + GetParam() * kPerSheet;
  // The last sheet may hold fewer than 144.
  const int count = std::min(kPerSheet, kLastModel + 1 - first);
  RenderStage stage(Host::Backend::Real, RenderStage::Pass::Closed,
                    {kColumns * kCellPixels, kRows * kCellPixels});
  PackageBuilder builder{stage.package};
  for (int cell = 0; cell < count; ++cell) AddAsset(first + cell, builder);
  stage.package = builder.writer;
  stage.Load();
  for (int cell = 0; cell < count; ++cell) SpawnInCell(stage, first + cell, cell);
  stage.view->ambientTop = stage.view->ambientBottom = Rgb(0x909090);
  stage.AddLight(Tresk::LightType::Directional, Rgb(0x909090), {.rotation = TurnY(140) * TurnX(35)})
      .lightFlags |= Tresk::LightShadow;

  const Testing::Picture picture = stage.Capture();
  picture.Keep("models_" + std::to_string(GetParam()));
  for (int cell = 0; cell < count; ++cell)
    EXPECT_TRUE(ShowsAnything(picture, cell)) << AssetTable()[first + cell].name;
}

// Range leaves out its end, hence the + 1: a last id of 300 would give sheets 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Sample, ModelSheet, testing::Range(0, kLastModel / kPerSheet + 1));

}  // namespace
}  // namespace Sample
