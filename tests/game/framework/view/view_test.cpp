/*
 * Covers what the game puts on the screen and into its scenes: picture placement, the order of the
 * layers, interface lights, light rotation, and spawning. Pure functions are checked by numbers
 * alone, and the layer order by reading pixels from a real backend. The other tests start a game
 * and inspect the scene after each change. For the drawing test, the overlaid package must be
 * written before the game starts, and the running flow is aborted before the scenes are filled.
 */
#include <gtest/gtest.h>

#include "authoring/effect/shader_source.h"
#include "engine/graphics/device/texture.h"
#include "engine/graphics/pipeline/render_view.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/particle_layer.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/objects/game_object.h"
#include "engine/scene/objects/light_object.h"
#include "engine/scene/objects/particle_object.h"
#include "engine/scene/scene.h"
#include "game/framework/resources/assets.h"
#include "game/framework/resources/resource_manager.h"
#include "game/framework/view/game_renderer.h"
#include "game/framework/view/spawn.h"
#include "tests/support/near.h"
#include "tests/support/render_stage.h"
#include "tests/support/test_game.h"

namespace {

using Testing::IsNear;
using Testing::TestGame;
using Tresk::Color;
using Tresk::ObjectKind;
using Tresk::Vector2;
using Tresk::Vector3;

TEST(PlacePicture, AddsBarsOrCropsOnTheAxisThatDoesNotFit) {
  struct Case {
    float screen, picture;
    PictureFit fit;
    Vector2 screenMin, uvMin;
  };
  // The ratio of the two aspects is 0.75 in each case, which leaves 0.125 on either side.
  // KeepAspect spends it on the screen as bars, Fill on the texture as a crop.
  for (const Case& c : {
           Case{2, 1.5f, PictureFit::KeepAspect, {0.125f, 0}, {0, 0}},
           Case{1.5f, 2, PictureFit::KeepAspect, {0, 0.125f}, {0, 0}},
           Case{1.5f, 2, PictureFit::Fill, {0, 0}, {0.125f, 0}},
           Case{2, 1.5f, PictureFit::Fill, {0, 0}, {0, 0.125f}},
       }) {
    const PicturePlacement placement = PlacePicture(c.screen, c.picture, c.fit);
    EXPECT_EQ(placement.screenMin, c.screenMin);
    // Placement is centred, so the far corner mirrors the near one.
    EXPECT_EQ(placement.screenMax + c.screenMin, (Vector2{1, 1}));
    EXPECT_EQ(placement.uvMin, c.uvMin);
    EXPECT_EQ(placement.uvMax + c.uvMin, (Vector2{1, 1}));
  }
}

/// Adds a square of one colour, which the lights do not change, as the model `name`.
void AddSquare(Authoring::PackageWriter& package, const std::string& name, const Color& color, uint32_t layer,
               float side) {
  using Authoring::Property;
  // Shader and white texture are shared by all squares of a package and added once. With lighting
  // off and a white map, the material colour alone decides the pixel.
  const Authoring::ShaderSource shader = Testing::SampleShader("model");
  if (!package.Contains("shader"))
    package.Add("shader", shader).Add("white", Authoring::TextureSource::Solid(1, 1, Color::White));
  package.Add(name + " material",
              Authoring::MaterialSource{.shader = "shader",
                                        .techniques = {"OPAQUE_VC"},
                                        .properties = Authoring::CompleteProperties(
                                            shader, {Property::Color("g_material_color", color),
                                                     Property::Texture("diffuse_map", "white"),
                                                     Property::Bool("g_material_support_lighting", false)}),
                                        .layer = layer});
  package.Add(name + " mesh",
              Authoring::MeshSource{
                  .subMeshes = {{Authoring::GeometrySource::Quad(side, side), {name + " material"}}}});
  package.Add(name, Authoring::GoModelSource{{Authoring::ComponentSource::Render(name + " mesh")}});
}

// Distances run against the drawing order: the ground is nearest at 3, and the later scenes lie at
// 6 and 9. They can cover it only if each scene is drawn over the finished one before, whatever
// its depth.
TEST(GameRenderer, DrawsThePictureThenEachSceneOverTheOneBefore) {
  constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kYellow{1, 1, 0, 1};
  constexpr int kPackage = Package::kFirstGalleryPicture;
  Authoring::PackageWriter package;
  package.Add(AssetTable()[Asset::kFirstGalleryPicture].name, Authoring::TextureSource::Solid(4, 3, kYellow));
  AddSquare(package, "ground", kRed, 4, 4);
  // This square is nearer than the ground and larger on screen, so its white would hide the red at
  // x = 110 if its layer were drawn.
  AddSquare(package, "undrawn", Color::White, 6, 4);
  AddSquare(package, "under", kGreen, 0, 4);
  AddSquare(package, "over", kBlue, 0, 2);
  TestGame game({.backend = Host::Backend::Real, .windowSize = {320, 180}});
  // The overlay takes the place of a gallery package and carries both its picture and the squares.
  game.Overlay().Write(PackagePath(kPackage), package.Build());
  game.Start();
  // Stops the game's own flow, so that it does not work on the views while the test sets them up.
  Game::Flow().AbortFlow();
  game.Step();

  Game::Resources().LoadPackageSync(kPackage);
  Game::Renderer().SetScreenTexture(TextureAsset(Asset::kFirstGalleryPicture).Get(), PictureFit::KeepAspect);
  const auto show = [](GameView view, std::string_view model, float distance) {
    Tresk::Camera camera;
    Game::Renderer().GetProjection(view, camera.Init(1, 50, Tresk::HalfPi, 1));
    Game::Renderer().SetCamera(Tresk::Matrix34::Identity, view);
    Tresk::Scene& scene = *Game::Renderer().View(view).scene;
    // The scene needs a creator for this kind of object before the spawn below.
    scene.SetObjectCreator(ObjectKind::GameObject, "tresk_game_object",
                           Tresk::CreateSceneObject<Tresk::GameObject>);
    Tresk::GameObject* object =
        SpawnSceneObject(scene, Game::Resources().FindPackageResource(kPackage, model));
    object->node->SetLocalTransform({.position = {0, 0, -distance}});
    object->SetFlag(Tresk::ObjectRendered, true);
  };
  show(GameView::Game, "ground", 3);
  show(GameView::Game, "undrawn", 2.5f);
  show(GameView::UnderUi, "under", 6);
  show(GameView::OverUi, "over", 9);
  Game::Engine().PresentFrame();

  const Testing::Picture picture = game.Screenshot();
  // Kept before the checks, so the picture is there to look at when one of them fails.
  picture.Keep("game_renderer_layers");
  // The 4:3 picture is 240 wide, which leaves black bars of 40. At 90 degrees a unit covers 90 /
  // distance pixels, so around the centre at 160 the ground spans 100 to 220, "under" 130 to 190
  // and "over" 150 to 170. Each sample lies where one layer is the topmost.
  for (const auto& [x, color] :
       {std::pair{20, Color::Black}, {60, kYellow}, {110, kRed}, {140, kGreen}, {160, kBlue}}) {
    EXPECT_TRUE(picture.Shows(x, 90, color));
  }
}

TEST(UiLights, AreAtMostTwoForEachAuxiliarySceneAndSetItsAmbient) {
  // None asked for gives none, and 5 is cut to 2.
  for (const auto& [asked, expected] : {std::pair{0, 0u}, {5, 2u}}) {
    TestGame game;
    game.SetTunable("UILight_Directional_Nb", asked);
    game.SetTunable("UILight_Ambient_G", 51);
    game.Start();
    Tresk::RenderView& view = Game::Renderer().View(GameView::OverUi);
    EXPECT_EQ(view.scene->objects[ObjectKind::Light].Size(), expected);
    // Ambient is tuned from 0 to 255, and 51 / 255 is 0.2.
    EXPECT_FLOAT_EQ(view.ambientTop.g, 0.2f);
    EXPECT_EQ(view.colorScale, Color::White);
  }
}

// The direction need not have unit length: {3, 4, 0} is divided by 5 and reversed. A zero
// direction is treated like one pointing straight up.
TEST(LightRotation, PointsZAgainstTheDirectionEvenAVerticalOrMissingOne) {
  for (const auto& [direction, z] : {std::pair<Vector3, Vector3>{{3, 4, 0}, {-0.6f, -0.8f, 0}},
                                     {{0, 2, 0}, {0, -1, 0}},
                                     {{0, -1, 0}, {0, 1, 0}},
                                     {{0, 0, 0}, {0, -1, 0}}}) {
    const Tresk::Quaternion rotation = LightRotation(direction);
    EXPECT_TRUE(IsNear(Rotate(rotation, Vector3::UnitZ), z));
    // X must stay level, also for a vertical direction, where many rotations would give the same
    // z.
    EXPECT_NEAR(Rotate(rotation, Vector3::UnitX).y, 0, 1e-6f);
  }
}

TEST(Spawn, GivesEachObjectItsOwnNodeAndTakesBothAway) {
  TestGame game;
  game.RunToMenus();
  Tresk::Scene& scene = Game::Engine().SecondaryScene();
  const size_t nodeCount = scene.nodes.Size();

  Tresk::GameObject* first = SpawnSceneObject(scene, ModelAsset(Asset::kHelperBox));
  Tresk::GameObject* second = SpawnSceneObject(scene, ModelAsset(Asset::kHelperBox));
  Tresk::ParticleObject* effect = SpawnParticleObject(scene, ParticleAsset(Asset::kEffectPage));
  // The node's name is the model's name with a suffix.
  EXPECT_TRUE(first->node->name.Text().starts_with("assets/gfx/helpers/go_helper_box_"));
  EXPECT_NE(first->node, second->node);
  // An effect is spawned hidden and with its emitters off, so nothing shows until the caller turns
  // it on. A layer may have no emitter at all.
  EXPECT_FALSE(effect->HasFlag(Tresk::ObjectRendered));
  for (const auto& layer : effect->system->layers) EXPECT_FALSE(layer->emitter && layer->emitter->enabled);
  EXPECT_FALSE(SpawnSceneObject(scene, ModelAsset(Asset::kNone)));

  DespawnSceneObject(first);
  DespawnSceneObject(second);
  DespawnParticleObject(effect);
  // Nodes leave the scene at once, while the three objects wait in pendingDeletes to be destroyed
  // later.
  EXPECT_EQ(scene.nodes.Size(), nodeCount);
  EXPECT_EQ(scene.pendingDeletes.Size(), 3u);
}

}  // namespace
