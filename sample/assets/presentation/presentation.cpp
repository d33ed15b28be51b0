#include "game/framework/resources/asset_table.h"
#include "sample/art/emblems.h"
#include "sample/art/landscape.h"
#include "sample/art/sketch.h"
#include "sample/assets/package_builder.h"
#include "sample/assets/recipe.h"

namespace Sample {
namespace {

/// A sketchbook's leaf. At the end of its flight it is half as high as the screen.
Model ArtworkPage(const AssetRequest&) {
  constexpr Vector3 kHalfWidth{0.19f, 0, 0};
  constexpr Vector3 kHalfHeight{0, 0.2f, 0};
  constexpr Color kSepia = Rgb(0x8A6A44);

  Image leaf(256, 256, Rgb(0xF3E6C4));
  Sketch sketch(leaf, 256);
  sketch.Ink(kSepia).Box({16, 16}, {240, 176}, 3);
  sketch.Stroke({{60, 200}, {196, 200}}, 6)
      .Stroke({{30, 219}, {226, 219}}, 3)
      .Stroke({{46, 233}, {210, 233}}, 3);
  Image view = PaintLandscape(216, 152, "forest", 3);
  PaintGlider(view, {0.5f, 0.24f}, 0.45f);
  leaf.Draw(view, 20, 20);

  Model model;
  model.AddPart({.blending = Blending::Alpha, .lit = false, .texture = leaf})
      .Picture({0, 0.04f, 0}, kHalfWidth, kHalfHeight)
      .Picture({0, 0.04f, 0}, -kHalfWidth, kHalfHeight);
  return model;
}

/// Upright and over two units long: the game shows it at less than a third of that.
Model Key(const AssetRequest& request) {
  constexpr int kBowSides = 8;
  const int number = request.asset - Asset::kFirstBonusKey;
  const Color& color = kEmblems[static_cast<std::size_t>(number)].color;
  const auto onBow = [](int corner) {
    return Vector3{0, 0.7f, 0} +
           Rotate(TurnZ(360.0f * static_cast<float>(corner) / kBowSides), {0, 0.42f, 0});
  };

  Model model;
  MeshBuilder& mesh = model.AddPart({.blending = Blending::Alpha});
  // It blends so that it can fade, so the parts that others cover come first.
  mesh.Paint(color).Box({0.25f, -1.1f, 0}, {0.5f, 0.17f, 0.12f}).Box({0.2f, -0.8f, 0}, {0.4f, 0.17f, 0.12f});
  mesh.Cylinder({0, -1.2f, 0}, 0.11f, 1.5f);
  for (int corner = 0; corner < kBowSides; ++corner) {
    mesh.Beam(onBow(corner), onBow(corner + 1), 0.12f, 0.12f).Ball(onBow(corner), 0.125f, 6);
  }
  mesh.Paint(Rgb(0xFBF1D0)).Cylinder({0, 0, 0}, 0.19f, 0.12f);
  return model;
}

/// White and translucent, since its users tint it. Scaled by 4 behind a reward, it covers the widest screen.
Model HelperBox(const AssetRequest&) {
  Model model;
  model.AddPart({.blending = Blending::Alpha, .lit = false}).Box({}, {2, 1, 2});
  return model;
}

/// The figures' own clips place them on either side of the origin, so a scene needs only its camera.
void DefeatStage(const AssetRequest& request, PackageBuilder& package) {
  constexpr float kHundredths = 100;
  const bool big = request.NameHas("defeat_b");
  const Vector3 position = big ? Vector3{0, 1.75f, 7} : Vector3{0, 1.5f, 6.2f};

  Authoring::SubLevelSource stage;
  stage.nodes.push_back({.name = "camera", .transform = {position * kHundredths, TurnX(-6)}});
  stage.cameras.push_back({.node = "camera", .fovY = 24 * Tresk::DegToRad});
  package.writer.Add(request.name, stage);
}

constexpr Recipe kRecipes[] = {
    {"*/go_fx_bonus_page", ArtworkPage},
    {"*/go_fx_bonus_key_*", Key},
    {"*/go_helper_box", HelperBox},
    {"*/defeat_[bs]_*", DefeatStage},
};

}  // namespace

Recipes PresentationRecipes() { return kRecipes; }

}  // namespace Sample
