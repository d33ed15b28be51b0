/*
 * Builds small particle effects, advances them by hand and checks either the picture they give or
 * the draws they queue. EffectStage packs materials, mesh and effect, loads them and then creates
 * the effect, which a test moves on with Step. Step advances the particles while Capture draws
 * them as they stand, so one moment can be captured several times. Three tests render on the Real
 * backend and compare colours at points of the scene; the last runs on the Headless one and reads
 * the render queue.
 */
#include <gtest/gtest.h>

#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/pipeline/render_queue.h"
#include "tests/support/render_stage.h"
#include "tests/support/test_effect.h"

namespace Tresk {
namespace {

using namespace Testing;
using Setting = Authoring::Property;
using enum ParticleKind;

constexpr Color kOrange{1, 0.6f, 0.2f, 1};

class EffectStage : public RenderStage {
 public:
  /// Sprites and quads show `texture`. Mesh particles are white squares of side 2.
  EffectStage(Host::Backend backend, const Authoring::ParticleSystemSource& source,
              const Authoring::TextureSource& texture = Authoring::TextureSource::Solid(1, 1, Color::White))
      : RenderStage(backend) {
    package.Add("texture/particle", texture);
    AddParticleMaterial(kSpriteMaterial, "particle_sprite");
    AddParticleMaterial(kQuadMaterial, "particle_quad");
    package.Add("material/square", Material("ALPHA", Color::White));
    Authoring::MeshSource mesh;
    mesh.subMeshes = {{Authoring::GeometrySource::Quad(2, 2), {"material/square"}}};
    package.Add(kParticleMesh, mesh).Add("effect", source);
    // The package has to be complete before it is loaded, and the effect is looked up by name in
    // what was loaded, so these two lines stay last and in this order.
    Load();
    effect.emplace(*scene, Find("effect"));
  }

  // Optional because it cannot be built in the initialiser list: it needs the loaded package,
  // which is ready only at the end of the constructor body.
  std::optional<TestEffect> effect;

 private:
  // Packs the shader under its own name, then a material that refers to it by that name. Sprites
  // and quads both read the same texture entry, so one constructor argument dresses the two kinds
  // alike.
  void AddParticleMaterial(const std::string& name, const std::string& shader) {
    Authoring::MaterialSource material;
    material.shader = shader;
    material.techniques = {"ALPHA"};
    material.properties = {Setting::Texture("diffuse_map", "texture/particle")};
    package.Add(shader, SampleShader(shader)).Add(name, material);
  }
};

// The colour a blended particle leaves on the cleared picture: alpha 0 gives the background, 1 the
// particle's colour and 0.5 the point halfway between.
Color OverBackground(const Color& color, float alpha) { return Lerp(RenderStage::kBackground, color, alpha); }

// Equal minimum and maximum values leave nothing to chance, so the sprite's edges can be worked
// out exactly.
Authoring::Properties SpriteAt(const Vector3& position, float width, float height, float angle = 0) {
  return {Setting::Vector3("position", position), Setting::Float("min_width", width),
          Setting::Float("max_width", width),     Setting::Float("min_height", height),
          Setting::Float("max_height", height),   Setting::Float("min_rotation", angle),
          Setting::Float("max_rotation", angle)};
}

TEST(ParticleDrawing, EveryKindShowsInItsColourMovesFadesAndVanishes) {
  const auto at = [](float x) { return Authoring::Properties{Setting::Vector3("position", {x, 0, 0})}; };
  // With no attack and a decay as long as the one-second life, alpha falls steadily from 1 to 0.
  const std::vector affectors{AffectorOf("alpha_modificator", {Setting::Float("attack_length", 0),
                                                               Setting::Float("decay_length", 1)}),
                              AffectorOf("linear_force", {Setting::Vector3("force", {0, 8, 0})})};
  EffectStage stage(
      Host::Backend::Real,
      EffectOf({LayerOf(Sprite, BurstOf("point", 1, 1, kOrange, SpriteAt({-4, 0, 0}, 2, 2)), affectors),
                LayerOf(Quad, BurstOf("quad", 1, 1, kOrange, at(0)), affectors),
                LayerOf(Mesh, BurstOf("mesh_point", 1, 1, kOrange, at(4)), affectors)}));
  const auto expectAll = [&stage](float y, const Color& color) {
    const Picture picture = stage.Capture();
    // Each particle is 2 units wide and high, so points 0.8 from its centre lie inside it and the
    // one 1.2 below lies just outside.
    for (const float x : {-4.0f, 0.0f, 4.0f}) {
      EXPECT_TRUE(stage.Shows(picture, {x - 0.8f, y + 0.8f}, color)) << x;
      EXPECT_TRUE(stage.Shows(picture, {x + 0.8f, y - 0.8f}, color)) << x;
      EXPECT_TRUE(stage.Shows(picture, {x, y - 1.2f}, stage.kBackground)) << x;
    }
  };
  stage.effect->Step(0.25);
  expectAll(0, kOrange);

  // The force of 8 adds 2 to the speed in each step before the move, so the rise is 0.5 + 1 + 1.5
  // = 3. Alpha is the one for the age before the last step: 0.5 at age 0.5, although the age is
  // now 0.75.
  for (int step = 0; step < 3; ++step) stage.effect->Step(0.25);
  expectAll(3, OverBackground(kOrange, 0.5f));

  // The object's colour scale must not build up from one frame to the next.
  stage.effect->Object().SetColorScale({0.5f, 1, 1, 1});
  // Nothing steps between these captures, so the pictures must agree. Red is 1 * 0.5 = 0.5 each
  // time; a scale applied on top of the last would give 0.25 in the second picture.
  for (int frame = 0; frame < 3; ++frame) expectAll(3, OverBackground({0.5f, 0.6f, 0.2f, 1}, 0.5f));

  // The age reaches the life of 1 second here, and the particles are gone.
  stage.effect->Step(0.25);
  expectAll(3, stage.kBackground);
}

TEST(ParticleDrawing, TexturesStandUprightAndTurnWithTheSpriteAndTheLocalSpace) {
  constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
  std::vector<uint8_t> quarters;
  for (int pixel = 0; pixel < 16 * 16; ++pixel) {
    const bool right = pixel % 16 >= 8, bottom = pixel / 16 >= 8;
    // Four bytes per pixel, in the order red, green, blue, alpha. The top left quarter comes out
    // red, the top right green, the bottom left blue and the bottom right white, so a flipped or
    // turned image shows at once.
    for (const bool lit : {right == bottom, right, bottom, true}) quarters.push_back(lit ? 255 : 0);
  }
  auto source =
      EffectOf({LayerOf(Sprite, BurstOf("point", 1, 1, Color::White, SpriteAt({-5, 0, 0}, 4, 2))),
                LayerOf(Sprite, BurstOf("point", 1, 1, Color::White, SpriteAt({5, 0, 0}, 4, 2, HalfPi))),
                LayerOf(Quad, BurstOf("quad", 1, 1))});
  source.localSpace = true;
  EffectStage stage(Host::Backend::Real, source, Authoring::TextureSource::FromRgba(16, 16, quarters));
  stage.effect->Step(0.1);
  // The node moves after the step, so the particles have to follow it when they are drawn. Their
  // centres go from y = 0 to y = 2.
  stage.effect->Node().SetLocalTransform({{0, 2, 0}});
  const Picture picture = stage.Capture();
  picture.Keep("particles_textured");

  // The second sprite is turned a quarter counterclockwise about (5, 2): its red corner, at (-1.5,
  // 0.5) from the centre when unturned, lands at (-0.5, -1.5), which is the point (4.5, 0.5).
  const std::pair<Vector2, Color> expected[] = {
      {{-6.5f, 2.5f}, kRed},  {{-3.5f, 2.5f}, kGreen}, {{-6.5f, 1.5f}, kBlue}, {{4.5f, 0.5f}, kRed},
      {{4.5f, 3.5f}, kGreen}, {{-0.5f, 2.5f}, kRed},   {{0.5f, 2.5f}, kGreen}, {{-0.5f, 1.5f}, kBlue}};
  for (const auto& [point, color] : expected) EXPECT_TRUE(stage.Shows(picture, point, color));
}

TEST(ParticleDrawing, ARibbonTrailsItsNodeAndFadesAlongItsLength) {
  EffectStage stage(
      Host::Backend::Real,
      EffectOf({LayerOf(Quad, EmitterOf("quad_ribbon", {Setting::Bool("emission_spread", false),
                                                        Setting::Float("min_ttl", 9),
                                                        Setting::Vector3("axis", Vector3::UnitY)}))}));
  // The 49 steps carry the node along a sine wave from x = -6 to x = 6, a quarter unit at a time.
  // They take 0.98 seconds against a life of 9, so no part of the trail expires.
  for (int step = 0; step <= 48; ++step) {
    const float x = static_cast<float>(step - 24) / 4;
    stage.effect->Node().SetLocalTransform({{x, 2 * SinF(x * Pi / 4), 0}});
    stage.effect->Step(0.02);
  }
  const Picture picture = stage.Capture();
  picture.Keep("particles_ribbon");
  // The trail grows more opaque towards its newest end. The node was at x = -2, the trough, in
  // step 16 and at x = 2, the crest, in step 32, hence 15.5 and 31.5 out of 48.
  EXPECT_TRUE(stage.Shows(picture, {-2, -2}, OverBackground(Color::White, 15.5f / 48)));
  EXPECT_TRUE(stage.Shows(picture, {2, 2}, OverBackground(Color::White, 31.5f / 48)));
  EXPECT_TRUE(stage.Shows(picture, {2, 1}, stage.kBackground));
}

TEST(ParticleDrawing, EachLayerIsOneDrawOfAsManyParticlesAsTheStreamHasRoomFor) {
  EffectStage stage(
      Host::Backend::Headless,
      EffectOf({LayerOf(Sprite, BurstOf("point", 25, 1)), LayerOf(Mesh, BurstOf("mesh_point", 2, 1)),
                LayerOf(Sprite, BurstOf("point", 5, 1)), LayerOf(Quad, BurstOf("quad", 3, 1))}));
  stage.effect->Step(0.1);
  stage.view->colorBias = {0.25f, 0, 0, 0};
  stage.effect->Object().SetColorBias({0.5f, 0, 0, 0});
  auto& sprites = GraphicGlobals::renderContext->spriteStream;
  // Leaves room for 10 quads, fewer than the 25 sprites of the first layer, so the later sprite
  // layer finds the stream full.
  sprites.quadsUsed = sprites.quadLimit - 10;

  RenderQueue& queue = stage.pipeline->AddRenderQueue("by hand");
  RenderOperationParticleSystem operation(*stage.pipeline);
  stage.effect->System().FillVertices(queue, operation, *stage.view, 0);
  const RenderQueueList& draws = queue.lists[0];
  ASSERT_EQ(draws.Size(), 2u);
  // A sprite takes six vertices, so the draw starts at six times the quads already used and holds
  // 10 * 6 = 60 vertices.
  EXPECT_EQ(draws[0].baseVertex, (sprites.quadLimit - 10) * 6);
  EXPECT_EQ(draws[0].vertexCount, 60u);
  // The biases of the view and the object add up: 0.25 + 0.5.
  EXPECT_EQ(draws[0].colorBias.r, 0.75f);
  // Two triangles for each of the 3 quads.
  EXPECT_EQ(draws[1].primitiveCount, 6u);
}

}  // namespace
}  // namespace Tresk
