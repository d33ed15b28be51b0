/*
 * Draws small scenes with the real backend and compares the captured picture with colors worked
 * out by hand. Tests add sources, call Load(), spawn objects and then call Capture(), which
 * renders a frame with the current state of the scene. Shows() takes its place in world units on
 * the plane z = 0, so the expected spots follow directly from the spawn positions. The camera
 * looks down from positive z: a larger z is nearer. The expected colors of blended draws build on
 * a background of (0.2, 0.4, 0.6).
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine/animation/skeleton.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/material/dynamic_geometry.h"
#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/scene/components/gc_render.h"
#include "engine/ui/ui_globals.h"
#include "engine/ui/ui_manager.h"
#include "tests/support/render_stage.h"

namespace Tresk {
namespace {

using Authoring::GeometrySource;
using Authoring::MeshVertex;
using Testing::Picture;
using Testing::RenderStage;
using Value = Authoring::Property;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr float kPi = std::numbers::pi_v<float>;

Transform At(float x, float y, float z = 0) { return {.position = {x, y, z}}; }
Transform TurnedAboutY(Transform transform, float radians) {
  transform.rotation = Quaternion::FromAxisAngle(Vector3::UnitY, radians);
  return transform;
}

class MeshPixels : public testing::Test, public RenderStage {
 protected:
  // The pass is left open so that the UI's layer commands can join the same pipeline; it must be
  // closed after that and before any frame is drawn.
  MeshPixels() : RenderStage(Host::Backend::Real, Pass::Open) {
    UIGlobals::manager->SetupPipeline(*pipeline);
    UIGlobals::manager->AddLayerCommands(true);
    ClosePass();
  }
};

TEST_F(MeshPixels, ALitMeshTakesTheViewsLightsOrItsOwn) {
  AddSquare("square", Material("OPAQUE", {1, 0.5f, 1, 1}));
  Load();
  GraphicGlobals::objectLightLists = true;
  view->SetAmbientTop({0.1f, 0.2f, 0.3f, 1});
  AddLight(LightType::Directional, {0.8f, 0.8f, 0, 1}, TurnedAboutY({}, kPi)).lightFlags |= LightShadow;
  Spawn("square", At(-5, 0));
  Spawn("square", TurnedAboutY(At(-2, 0), kPi / 3));

  GameObject& own = Spawn("square", At(2, 0));
  // Clearing this flag, which the two squares before it leave alone, makes the object use its own
  // ambient color and light list. Its expected color has no share of the view's yellow light.
  own.unlit = false;
  own.ambientTop = {0.25f, 0, 0, 1};
  own.lights.PushBack(&AddLight(LightType::Directional, kBlue, TurnedAboutY({}, kPi + kPi / 3)));

  // Each corner is 1.5 from the lamp, half its radius, and sees it at a cosine of 1/3.
  LightObject& lamp = AddLight(LightType::Point, {0, 6, 0, 1}, At(5, 0, 0.5f));
  lamp.decayRadius = 3;
  GameObject& nearLamp = Spawn("square", At(5, 0));
  nearLamp.unlit = false;
  nearLamp.lights.PushBack(&lamp);

  const Picture picture = Capture();
  picture.Keep("lit_meshes");
  // The light (0.8, 0.8, 0) plus ambient (0.1, 0.2, 0.3) gives (0.9, 1, 0.3), and the material
  // halves the green. The next square is turned by 60 degrees, so the light counts half: (0.5,
  // 0.6, 0.3) becomes (0.5, 0.3, 0.3).
  EXPECT_TRUE(Shows(picture, {-5, 0}, {0.9f, 0.5f, 0.3f}));
  EXPECT_TRUE(Shows(picture, {-2, 0}, {0.5f, 0.3f, 0.3f}));
  EXPECT_TRUE(Shows(picture, {2, 0}, {0.25f, 0, 0.5f}));
  // At the corners the lamp gives 6 * 1/2 * 1/3 = 1, which the material's green of 0.5 halves.
  EXPECT_TRUE(Shows(picture, {5, 0}, {0, 0.5f, 0}));
  EXPECT_TRUE(Shows(picture, {0, 3}, kBackground));
}

TEST_F(MeshPixels, ASkinnedMeshFollowsItsBones) {
  // A bar from x = 0 to 4, whose outer half hangs on an elbow at x = 2.
  std::vector<MeshVertex> vertices;
  // All the weight lies on the second influence. The first names bone 0 with weight 0 and must add
  // nothing, and the count of 2 below is needed for the second to be read.
  for (const uint8_t bone : {0, 1}) {
    for (const Vector2 corner : {Vector2{0, -0.4f}, {2, -0.4f}, {2, 0.4f}, {0, 0.4f}}) {
      vertices.push_back({.position = {corner.x + 2 * bone, corner.y, 0},
                          .color = bone == 0 ? kRed : kGreen,
                          .bones = {0, bone},
                          .weights = {0, 1}});
    }
  }
  const GeometrySource bar =
      GeometrySource::FromVertices(vertices, {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}, {.influenceCount = 2});
  package.Add("bones",
              Authoring::SkeletonSource{
                  .bones = {{.name = "shoulder"}, {.name = "elbow", .parent = 0, .transform = At(2, 0)}}});
  package.Add("skin", Material("OPAQUE_VC", Color::White));
  AddModel("arm", {.subMeshes = {{bar, {"skin"}}}, .skeleton = "bones"});
  Load();

  RenderMeshInstance& posed = *Spawn("arm").MeshInstance();
  posed.AttachSkinning(Find("bones"));
  // Gets no AttachSkinning() call and so serves as the control: it must stay as modelled while the
  // other arm is posed.
  Spawn("arm", At(-6, 0, -1));
  EXPECT_TRUE(Shows(Capture(), {3, 0}, kGreen));

  posed.skeleton->bones[0].SetLocalTransform(At(0, -2));
  // The shoulder drops by 2, which puts the elbow at (2, -2), and the quarter turn points the
  // outer half straight up from there to (2, 0). The places it has left, (3, -2) and (3, 0), must
  // show the background.
  posed.skeleton->bones[1].SetLocalTransform({{2, 0, 0}, Quaternion::FromAxisAngle(Vector3::UnitZ, kPi / 2)});
  const Picture picture = Capture();
  picture.Keep("skinned_mesh");
  EXPECT_TRUE(Shows(picture, {1, -2}, kRed));
  EXPECT_TRUE(Shows(picture, {2, -0.5f}, kGreen));
  EXPECT_TRUE(Shows(picture, {3, -2}, kBackground));
  EXPECT_TRUE(Shows(picture, {3, 0}, kBackground));
  EXPECT_TRUE(Shows(picture, {-3, 0}, kGreen)) << "the arm without a skeleton stays in its bind pose";
}

TEST_F(MeshPixels, EachBucketBlendsItsOwnWayAlsoAfterTheUIWasDrawn) {
  const struct {
    const char* technique;
    float alpha;
    float fade;
    Color expected;
  } kCases[] = {
      {"OPAQUE", 0.25f, 1, {0.8f, 0.5f, 0}},
      {"OPAQUE", 1, 0.5f, {0.5f, 0.45f, 0.3f}},
      {"OPAQUE_ALPHA", 127 / 255.0f, 1, {0.8f, 0.5f, 0}},
      {"OPAQUE_ALPHA", 126 / 255.0f, 1, kBackground},
      {"ALPHA", 0.25f, 1, {0.35f, 0.425f, 0.45f}},
      {"ADDITIVE", 0.5f, 1, {0.6f, 0.65f, 0.6f}},
      {"MULTIPLICATIVE", 0.5f, 1, {0.16f, 0.2f, 0}},
      {"MULTIPLICATIVE", 0, 1, kBackground},
  };
  // Eight places from -7 to 7, 2 apart, so squares of side 1.5 do not touch.
  const auto placeOf = [](size_t i) { return Vector2{-7 + 2.0f * i, 0}; };
  for (size_t i = 0; i < std::size(kCases); ++i) {
    AddSquare(std::to_string(i), Material(kCases[i].technique, {0.8f, 0.5f, 0, kCases[i].alpha}), 1.5f);
  }
  Load();
  for (size_t i = 0; i < std::size(kCases); ++i) {
    Spawn(std::to_string(i), At(placeOf(i).x, 0)).SetColorScale({1, 1, 1, kCases[i].fade});
  }

  using enum UIBlendMode;
  // The state that a UI quad leaves in the device meets the meshes of the next frame. Alpha stands
  // twice so that a further frame follows it and its leftovers are checked as well.
  for (const UIBlendMode mode : {Additive, Multiplicative, Subtractive, Alpha, Alpha}) {
    UIGlobals::manager->EmitQuad(0, {.corners = {{-1, -1}, {1, -1}, {-1, 0.25f}, {1, 0.25f}},
                                     .uv = {},
                                     .topColor = kGreen,
                                     .bottomColor = kGreen,
                                     .blendMode = mode});
    const Picture picture = Capture();
    picture.Keep("buckets");
    EXPECT_FALSE(picture.Shows(1, 1, kBackground)) << "the UI is missing";
    for (size_t i = 0; i < std::size(kCases); ++i) {
      EXPECT_TRUE(Shows(picture, placeOf(i), kCases[i].expected))
          << "case " << i << ", UI mode " << static_cast<int>(mode);
    }
  }
}

TEST_F(MeshPixels, NearerMeshesHideFartherOnesAndBlendedOnesGoFarToNear) {
  AddSquare("wall", Material("OPAQUE", kGreen));
  AddSquare("red glass", Material("ALPHA", {1, 0, 0, 0.5f}), 6);
  AddSquare("blue glass", Material("ALPHA", {0, 0, 1, 0.5f}), 6);
  Load();
  // Spawned in the reverse of the order needed on screen, so queue order alone would give wrong
  // colors.
  Spawn("red glass", At(0, 0, 2));
  Spawn("blue glass", At(0, 0, -2));
  Spawn("wall");

  const Picture picture = Capture();
  EXPECT_TRUE(Shows(picture, {0, 0}, {0.5f, 0.5f, 0}));
  // Beside the wall blue comes first, giving (0.1, 0.2, 0.8), then red on top gives (0.55, 0.1,
  // 0.4). The other way round it would be (0.3, 0.1, 0.65). At the center the wall hides the blue
  // glass and red covers green evenly.
  EXPECT_TRUE(Shows(picture, {2, 0}, {0.55f, 0.1f, 0.4f}));
}

TEST_F(MeshPixels, BackFacesAreCulledUnlessTheMaterialIsTwoSided) {
  Authoring::MaterialSource twoSided = Material("OPAQUE", kGreen);
  twoSided.cullingEnabled = false;
  AddSquare("two-sided", twoSided);
  AddSquare("one-sided", Material("OPAQUE", kRed));
  Load();
  Spawn("one-sided", At(-4, 0));
  // Same material as the square before it, but turned by half a circle, so its back faces the
  // camera and it vanishes. The third square is turned likewise and stays because its material
  // switches culling off.
  Spawn("one-sided", TurnedAboutY(At(0, 0), kPi));
  Spawn("two-sided", TurnedAboutY(At(4, 0), kPi));

  const Picture picture = Capture();
  EXPECT_TRUE(Shows(picture, {-4, 0}, kRed));
  EXPECT_TRUE(Shows(picture, {0, 0}, kBackground));
  EXPECT_TRUE(Shows(picture, {4, 0}, kGreen));
}

TEST_F(MeshPixels, AMeshIsCulledWhenItsBoundsLeaveTheFrustum) {
  AddSquare("square", Material("OPAQUE", kRed));
  Load();
  // At the distance of 10 to the plane z = 0 this shows 4.5 units up and down and 8 to each side.
  view->GetCamera().Init(1, 100, 2 * std::atan(0.45f), 16.0f / 9);

  // The squares stay in sight; only their bounds move, so what vanishes was culled and not clipped.
  Spawn("square", At(-4, 0)).MeshInstance()->boundingSphere = {{-4.5f, 0, 0}, 1};
  Spawn("square", At(0, 0)).MeshInstance()->boundingSphere = {{0, 0, 12}, 1};
  Spawn("square", At(4, 0)).MeshInstance()->boundingSphere = {{6, 0, 0}, 1};
  Spawn("square", At(0, 6, -10));

  const Picture picture = Capture();
  EXPECT_TRUE(Shows(picture, {-4, 0}, kRed));
  EXPECT_TRUE(Shows(picture, {0, 0}, kBackground));
  EXPECT_TRUE(Shows(picture, {4, 0}, kBackground));
  // At z = -10 the distance is 20 instead of 10, so the height of 6 appears at 3 and the square
  // reaches 0.5 to each side: 0.4 is inside, 0.6 outside.
  EXPECT_TRUE(Shows(picture, {0.4f, 3}, kRed)) << "twice as far is half the size";
  EXPECT_TRUE(Shows(picture, {0.6f, 3}, kBackground));
}

TEST_F(MeshPixels, OverridesChooseAFrameAndDoNotRubOffOnTheNextMesh) {
  const uint8_t frames[] = {255, 0, 0, 255, 0, 255, 0, 255};
  package.Add("frames", Authoring::TextureSource::FromRgba(2, 1, frames));
  AddSquare("sign",
            Material("ALPHA", Color::White,
                     {Value::Texture("diffuse_map", "frames"), Value::Float("g_frame_count", 2)}),
            5);
  Load();
  // Set on this instance's material alone. The sign stands farther back, so as a blended mesh it
  // is drawn first, and the one after it would show the same frame if the override stayed in the
  // shader.
  Spawn("sign", At(-4, 0, -1))
      .MeshInstance()
      ->lods[0][0]
      .materials[0]
      .Set(InternedString("g_frame_idx"), 2.0f);
  Spawn("sign", At(4, 0));

  const Picture picture = Capture();
  EXPECT_TRUE(Shows(picture, {-4, 0}, kGreen));
  EXPECT_TRUE(Shows(picture, {4, 0}, kRed));
}

TEST_F(MeshPixels, DynamicGeometryIsDrawnAsLastUploadedAndTakesTheColorBias) {
  AddSquare("shade",
            Material("MULTIPLICATIVE_VC", Color::White, {Value::Bool("g_material_support_lighting", false)}));
  Load();
  DynamicVertexBuffer vertices(4, kVertexPosition | kVertexColor);
  const Vector3 corners[] = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
  for (uint32_t i = 0; i < 4; ++i) {
    vertices.Write(i, VertexAttribute::Position, corners[i]);
    vertices.Write(i, VertexAttribute::Color, PackRgba({0.5f, 0, 0, 0}));
  }
  vertices.Upload();
  DynamicIndexBuffer indices(6);
  std::ranges::copy(std::array{0, 1, 2, 0, 2, 3}, indices.Indices().begin());
  // All six indices are written, but the count admits the first triangle alone, the lower right
  // half of the square.
  indices.indexCount = 3;
  indices.Upload();
  DynamicGeometry geometry(4, 6, 2);
  // The geometry is given the addresses of buffers that live in this test, so they have to outlast
  // the last Capture().
  geometry.vertexSets[0] = &vertices;
  geometry.indexSets[0] = &indices;

  GameObject& object = Spawn("shade");
  object.render->SetDynamicMesh(geometry, Find("shade/material"));
  object.SetColorBias({0, 0, 0.5f, 0});
  // Vertex color and bias add up to (0.5, 0, 0.5), and multiplying the background by that gives
  // (0.1, 0, 0.3).
  const Color shaded{0.1f, 0, 0.3f};
  const Picture half = Capture();
  EXPECT_TRUE(Shows(half, {1, -1}, shaded));
  EXPECT_TRUE(Shows(half, {-1, 1}, kBackground));

  // The vertices stay as they are; uploading the larger count is enough to bring in the second
  // triangle.
  indices.indexCount = 6;
  indices.Upload();
  EXPECT_TRUE(Shows(Capture(), {-1, 1}, shaded));
}

}  // namespace
}  // namespace Tresk
