/*
 * Poses the hero figures on a render stage and checks them. LoadParty has to fill and load the
 * stage's package before anything is spawned; Freeze then holds a figure in one clip at one phase.
 * Two tests take no picture and look at a foot bone's place and at clip names, the third draws the
 * poses on one sheet and looks at a pixel in each hero's row.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/gc_animation_skeleton.h"
#include "engine/animation/skeleton.h"
#include "engine/graphics/material/render_mesh_instance.h"
#include "game/actors/heroes/hero_types.h"
#include "game/framework/resources/asset_table.h"
#include "sample/assets/package_builder.h"
#include "sample/assets/recipe.h"
#include "tests/support/render_stage.h"

namespace Sample {
namespace {

using Testing::RenderStage;

constexpr int kBodies[] = {Asset::kAveran, Asset::kAveranCostume, Asset::kOru, Asset::kVek};

void LoadParty(RenderStage& stage) {
  PackageBuilder builder{stage.package};
  // Takes each id from the first to the last, so a figure that a test spawns must have its id in
  // this range.
  for (int asset = Asset::kAveran; asset <= Asset::kShadowVek; ++asset) AddAsset(asset, builder);
  stage.package = builder.writer;
  stage.Load();
}

// The old layers go first, so that the pose comes from this clip alone, and speed 0 keeps later
// updates from moving it on.
void Freeze(Tresk::GameObject& object, int clip, float phase) {
  Tresk::AnimationController& controller = *object.skeleton->controller;
  controller.ClearLayers();
  Tresk::AnimationEntry& entry = *controller.AddLayerAutoName()->AddEntryAutoName(controller.Clip(clip));
  entry.SetPhase(phase);
  entry.SetSpeed(0);
  entry.UpdateTime();
  object.skeleton->rootMotion = false;
  object.skeleton->Update();
}

Vector3 BonePosition(Tresk::GameObject& object, std::string_view nameEnd) {
  for (Tresk::Bone& bone : object.MeshInstance()->skeleton->bones) {
    if (bone.name.Text().ends_with(nameEnd)) return bone.GetWorldTransform().position;
  }
  // ADD_FAILURE does not leave the function: the test is marked as failed and goes on with the
  // origin.
  ADD_FAILURE() << "no bone " << nameEnd;
  return {};
}

TEST(HeroFigures, APlantedFootKeepsItsPlaceOnTheGround) {
  RenderStage stage(Host::Backend::Headless);
  LoadParty(stage);
  for (const int asset : kBodies) {
    Tresk::GameObject& body = stage.Spawn(AssetTable()[asset].name);
    for (const HeroAnimation gait : {HeroAnimation::Walk, HeroAnimation::StealthWalk, HeroAnimation::Run}) {
      const int clip = static_cast<int>(gait);
      // Taken as the way covered at phase 1. A planted foot slides back under the body as fast as
      // the body moves on, so adding stride * phase, half the stride at 0.5, should leave it in
      // one place.
      const float stride = Tresk::Sample(*body.skeleton->controller->Clip(clip)->rootTrack, 10).position.z;
      const auto footAt = [&](float phase) {
        Freeze(body, clip, phase);
        return BonePosition(body, "_l_foot") + Vector3{0, 0, stride * phase};
      };
      EXPECT_LT(Distance(footAt(0.08f), footAt(0.22f)), 0.02f) << asset << " in clip " << clip;
      EXPECT_GT(footAt(0.7f).y, footAt(0.15f).y + 0.06f) << asset << " in clip " << clip;
    }
  }
}

TEST(HeroFigures, HaveTheClipsThatAreLookedForByName) {
  RenderStage stage(Host::Backend::Headless);
  LoadParty(stage);
  const auto hasClip = [&](int asset, const std::string& part) {
    return std::ranges::any_of(
        stage.Spawn(AssetTable()[asset].name).skeleton->controller->system->clips,
        [&](Tresk::ClipHandle clip) { return clip->name.Text().find(part) != std::string::npos; });
  };
  const std::pair<int, std::string> cast[] = {{Asset::kAveran, "avw_"},       {Asset::kAveranCostume, "avw_"},
                                              {Asset::kOru, "oru_"},          {Asset::kVek, "vek_"},
                                              {Asset::kShadowAveran, "avw_"}, {Asset::kShadowOru, "oru_"},
                                              {Asset::kShadowVek, "vek_"},    {Asset::kQuolo, ""}};
  for (const auto& [asset, word] : cast) {
    for (const char* name : {"victory_screen_l", "loose_screen_l", "credits_l"})
      EXPECT_TRUE(hasClip(asset, name)) << asset;
    if (word.empty()) continue;
    // For "oru_" this looks for "/rtc/defeat_s_oru_" and "/rtc/defeat_b_oru_" anywhere in a clip's
    // name.
    EXPECT_TRUE(hasClip(asset, "/rtc/defeat_s_" + word) && hasClip(asset, "/rtc/defeat_b_" + word)) << asset;
  }
}

// The sheet stays in the build folder's pictures/, for whoever changes a figure.
TEST(HeroFigures, Sheet) {
  using enum HeroAnimation;
  constexpr std::pair<HeroAnimation, float> kPoses[] = {
      {Idle, 0.1f},        {IdleBreakLoop, 0.1f}, {Walk, 0.02f},  {Walk, 0.75f},
      {StealthWalk, 0.7f}, {Run, 0.45f},          {Run, 0.7f},    {Balance, 0.1f},
      {Defeat, 0.95f},     {Victory, 0.9f},       {JumpIn, 0.2f}, {Special, 0.6f}};
  RenderStage stage(Host::Backend::Real, RenderStage::Pass::Closed, {1920, 1080});
  LoadParty(stage);
  const auto place = [](int column, int row, float scale) {
    // Columns go right and rows go down: column 11 of row 3 lies at x 6.88 and y -2.54. From the
    // third column on, figures are turned further, by 55 degrees.
    return Tresk::Transform{{-7.2f + 1.28f * column, 2.8f - 1.78f * row, 0},
                            TurnX(12) * TurnY(column < 2 ? 15 : 55),
                            Vector3::One * scale};
  };
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; const auto& [clip, phase] : kPoses)
      Freeze(stage.Spawn(AssetTable()[kBodies[row]].name, place(column++, row, 1.1f)), static_cast<int>(clip),
             phase);
  }
  // The clip's number is also its column in the fifth row.
  for (int clip = 0; clip < static_cast<int>(QuoloAnimation::Count); ++clip)
    Freeze(stage.Spawn(AssetTable()[Asset::kQuolo].name, place(clip, 4, 3)), clip, 0.3f);
  stage.view->ambientTop = stage.view->ambientBottom = Rgb(0x909090);
  stage.AddLight(Tresk::LightType::Directional, Rgb(0x909090), {.rotation = TurnY(140) * TurnX(35)})
      .lightFlags |= Tresk::LightShadow;

  const Testing::Picture picture = stage.Capture();
  picture.Keep("hero_figures");
  for (int row = 0; row < 4; ++row) {
    // Only the first figure of a row is looked at, 0.7 above its origin: for row 0 at x -7.2 and y
    // 3.5.
    const Vector3 chest = place(0, row, 1).position + Vector3{0, 0.7f, 0};
    EXPECT_FALSE(RenderStage::Shows(picture, {chest.x, chest.y}, RenderStage::kBackground));
  }
}

}  // namespace
}  // namespace Sample
