/*
 * Checks what emitters give to new particles, how many they emit, and how ribbons join their
 * segments. Random values are predicted from the fixed draws listed below: an emitter starts at
 * the first of them, so each expected number also fixes the order in which values are drawn.
 * Adding, removing or moving a draw shifts the ones after it and changes the expectations. The
 * later tests use moving nodes, two layers and small pools to check coordinate spaces and the
 * reuse of particle records.
 */
#include <gtest/gtest.h>

#include "engine/core/properties/property_list.h"
#include "tests/support/near.h"
#include "tests/support/test_effect.h"

namespace Tresk {
namespace {

using namespace Testing;
using Setting = Authoring::Property;
using enum ParticleKind;

// The fixture's seed draws 0.569149, 0.525358, 0.780834, 0.135185, 0.677734, 0.610248, 0.347941, 0.244667,
// 0.149567, 0.903355, 0.820475, 0.508175, 0.997467, 0.893007 and so on.
class Emitter : public testing::Test {
  TestEngine engine_;
};

TEST_F(Emitter, EachShapePlacesItsFirstParticleAndDrawsInItsOwnOrder) {
  // Red and life tell how many draws came before them. A point needs none for its place, so red is
  // the fourth, 0.135185 * 255 = 34; a box uses three, so red is the seventh, 0.347941 * 255 = 88.
  // Life is 1 + 4 times a later draw: 1 + 4 * 0.244667 = 1.978668 for the point.
  struct Case {
    const char* type;
    ParticleKind kind;
    Authoring::Properties settings;
    Vector3 offset;
    int red;
    float life;
  };
  const Authoring::Properties box{Setting::Float("box_width", 2), Setting::Float("box_height", 4),
                                  Setting::Float("box_depth", 6)};
  const Setting width = Setting::Float("width", 2), height = Setting::Float("height", 4);
  // Each axis is its size times a draw less a half: 2 * (0.569149 - 0.5) = 0.138298, and likewise
  // 4 with the second draw and 6 with the third.
  const Vector3 inBox{0.138298f, 0.101432f, 1.685004f};
  const Case cases[] = {
      {"point", Sprite, {}, {}, 34, 1.978668f},
      {"sprite_point", Mesh, {}, {}, 34, 1.978668f},
      {"quad", Quad, {}, {}, 34, 1.978668f},
      {"mesh_point", Mesh, {}, {}, 34, 1.978668f},
      {"box", Sprite, box, inBox, 88, 4.2819f},
      {"quad_box", Quad, box, inBox, 88, 4.2819f},
      {"mesh_box", Mesh, box, inBox, 88, 4.2819f},
      {"plane", Sprite, {width, height}, {0.138298f, 0, 0.101432f}, 155, 4.61342f},
      {"sprite_plane",
       Sprite,
       {width, height, Setting::Vector3("normal", {1, 0, 0})},
       {0, 0.101432f, 0.138298f},
       155,
       4.61342f},
      {"ring",
       Sprite,
       {width, height, Setting::Float("depth", 6)},
       {-0.691819f, -1.45926f, -1.124426f},
       172,
       3.0327f},
      {"sprite_ring", Sprite, {}, {-0.34591f, -0.364815f, -0.187404f}, 172, 3.0327f},
      {"sphere", Sprite, {Setting::Float("radius", 2)}, {-0.540592f, 0.66539f, -0.086868f}, 88, 4.2819f},
      {"sprite_sphere",
       Sprite,
       {Setting::Bool("hollow", true)},
       {-0.904214f, 0.07958f, -0.419601f},
       155,
       4.61342f},
  };
  // A copy, because the position is added to the row's settings. It is not the origin, so an
  // emitter that ignored it would be caught.
  for (Case row : cases) {
    SCOPED_TRACE(row.type);
    row.settings.push_back(Setting::Vector3("position", {1, 2, 3}));
    TestEffect effect(EffectOf({LayerOf(row.kind, EmitterOf(row.type, row.settings))}));
    effect.Step(0.1);
    ASSERT_EQ(effect.Layer().live.Size(), 1u);
    EXPECT_TRUE(IsNear(effect.First().position, Vector3{1, 2, 3} + row.offset));
    EXPECT_EQ(effect.First().color.r, row.red);
    EXPECT_NEAR(effect.First().total_life, row.life, 1e-4);
  }
}

TEST_F(Emitter, SpinIsGivenInDegreesButTheAngleInRadians) {
  const Authoring::Properties settings{Setting::Float("max_angular_velocity", 180),
                                       Setting::Float("min_rotation", 3), Setting::Float("max_rotation", 3)};
  TestEffect effect(EffectOf(
      {LayerOf(Sprite, EmitterOf("point", settings)), LayerOf(Sprite, EmitterOf("sphere", settings))}));
  effect.Step(0.1);

  // The point takes width, height and spin from draws 9 to 11. Half a turn a second is Pi radians,
  // so spin is the draw times Pi, while the rotation of 3 passes through unchanged.
  const ParticleSpriteQuad& fromPoint = AsSpriteQuad(effect.First(0));
  EXPECT_TRUE(IsNear({fromPoint.width, fromPoint.height, fromPoint.angular_velocity},
                     {0.149567f, 0.903355f, 0.820475f * Pi}));
  EXPECT_EQ(fromPoint.angle, 3);
  // The sphere takes the same three values in another order, spin first, from draws 12 to 14; its
  // place has used three draws more than the point's.
  const ParticleSpriteQuad& fromSphere = AsSpriteQuad(effect.First(1));
  EXPECT_TRUE(IsNear({fromSphere.angular_velocity, fromSphere.width, fromSphere.height},
                     {0.508175f * Pi, 0.997467f, 0.893007f}));
}

TEST_F(Emitter, StartsParticlesInsideItsConeWithLockedAndClampedValues) {
  // The cone angle is 0.569149 * 90 degrees and the speed 0.525358 * 10; the direction's length of
  // 5 plays no part. One draw serves red, green and blue when the grayscale is locked, and an
  // alpha between 3 and 4 is held at 255.
  TestEffect effect(EffectOf({LayerOf(
      Sprite,
      EmitterOf("point", {Setting::Vector3("direction", {5, 0, 0}), Setting::Float("max_angle", 90),
                          Setting::Float("max_speed", 10), Setting::Bool("locked_height", true),
                          Setting::Bool("locked_grayscale", true), Setting::Color("min_color", {0, 0, 0, 3}),
                          Setting::Color("max_color", {1, 1, 1, 4})}))}));
  effect.Step(0.1);

  // 0.894017 radians off the x axis at a speed of 5.25358, about a hinge 4.906125 radians round from z.
  const ParticleSpriteQuad& sprite = AsSpriteQuad(effect.First());
  EXPECT_TRUE(IsNear(sprite.velocity, {3.29023f, 0.78852f, -4.01903f}, 1e-3f));
  EXPECT_EQ(sprite.color_rb, (ParticleColor{34, 34, 34, 255}));
  EXPECT_EQ(sprite.width, sprite.height);
}

TEST_F(Emitter, ListsItsConeInDegreesAndTakesASingleValueInRadians) {
  TestEffect effect(EffectOf({LayerOf(Sprite, EmitterOf("box"))}));
  ParticleEmitter& emitter = *effect.Layer().emitter;
  // Set takes the value as it is stored, in radians, whereas the property list converts it to
  // degrees for display.
  emitter.Set("max_angle"_name, HalfPi);
  PropertyList list;
  emitter.GetProperties(list);

  // A property added to or taken from this emitter changes the count, and one inserted early moves
  // the angle from index 3.
  ASSERT_EQ(list.Size(), 15u + 9u + 3u);
  EXPECT_EQ(list[0].Name().Text(), "enabled");
  EXPECT_NEAR(list[3].Get<float>(), 90, 1e-4);
}

TEST_F(Emitter, CountsEachStepsParticles) {
  struct Case {
    Authoring::Properties settings;
    std::vector<size_t> liveAfterEachStep;
  };
  const auto rate = [](float value) { return Setting::Float("emission_rate", value); };
  const Setting perStep = Setting::Bool("emission_spread", false);
  // At 2 a second, spread out, the first comes at once and the next after four steps of 0.125
  // seconds. Without spread the rate counts per step and fractions carry over: 1.5, 3, 4.5 and 6
  // give 1, 3, 4 and 6. The limit cuts the second step's three down to two. A negative rate emits
  // nothing, and a huge one stops at 64 instead of overflowing the count.
  const Case cases[] = {
      {{rate(2)}, {1, 1, 1, 1, 2, 2, 2, 2, 3}},
      {{rate(0)}, {1, 1}},
      {{rate(1.5f), perStep}, {1, 3, 4, 6}},
      {{rate(3), perStep, Setting::Bool("emission_limit_enabled", true), Setting::Uint("emission_limit", 5)},
       {3, 5, 5}},
      {{rate(-3), perStep}, {0, 0}},
      {{rate(1e30f), perStep}, {64, 64}},
      {{Setting::Bool("enabled", false)}, {0, 0}},
  };
  for (const Case& row : cases) {
    TestEffect effect(EffectOf({LayerOf(Sprite, EmitterOf("point", row.settings))}));
    std::vector<size_t> live;
    while (live.size() < row.liveAfterEachStep.size()) {
      effect.Step(0.125);
      live.push_back(effect.Layer().live.Size());
    }
    EXPECT_EQ(live, row.liveAfterEachStep);
  }
}

TEST_F(Emitter, EmitsNothingOnALayerWhoseParticlesLackItsFields) {
  TestEffect effect(
      EffectOf({LayerOf(Mesh, EmitterOf("quad_point")), LayerOf(Mesh, EmitterOf("quad_ribbon")),
                LayerOf(Sprite, EmitterOf("mesh_box")), LayerOf(Quad, EmitterOf("mesh_point"))}));
  // The node moves before each step because a ribbon emits nothing while it stands still, which
  // would make its row pass for the wrong reason.
  for (const float x : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f}) {
    effect.Node().SetLocalTransform({{x, 0, 0}});
    effect.Step(0.25);
    EXPECT_FALSE(effect.System().HasLiveParticles());
  }
}

TEST_F(Emitter, QuadCornersTurnAndScaleWithTheNodeInWorldSpaceOnly) {
  for (const bool localSpace : {false, true}) {
    auto source =
        EffectOf({LayerOf(Quad, EmitterOf("quad_point", {Setting::Vector3("corner_lt", {1, 0, 0})}))});
    source.localSpace = localSpace;
    TestEffect effect(source);
    // In world space the quarter turn takes {1, 0, 0} to {0, 1, 0} and the scale makes it {0, 2,
    // 0}. The shift by 5 does not appear, since corners are relative to the particle's position.
    // In local space the corners stay as given.
    effect.Node().SetLocalTransform(
        {{5, 0, 0}, Quaternion::FromAxisAngle(Vector3::UnitZ, HalfPi), {2, 2, 2}});
    effect.Step(0.1);
    EXPECT_TRUE(
        IsNear(AsSpriteQuad(effect.First()).corner_lt, localSpace ? Vector3{1, 0, 0} : Vector3{0, 2, 0}));
    EXPECT_TRUE(
        IsNear(AsSpriteQuad(effect.First()).corner_rb, localSpace ? Vector3{1, -1, 0} : Vector3{2, 2, 0}));
  }
}

TEST_F(Emitter, MeshParticlesHandTheirColourToTheirMaterial) {
  TestEffect effect(EffectOf({LayerOf(Mesh, BurstOf("mesh_point", 1, 1, {1, 0.2f, 0, 1}))}));
  effect.Layer().emitter->Set("lighting_enabled"_name, true);
  effect.Step(0.1);
  EXPECT_TRUE(IsNear(MaterialValue<Vector3>(effect.First(), "g_material_color"), {1, 0.2f, 0}));
  EXPECT_TRUE(MaterialValue<bool>(effect.First(), "g_material_support_lighting"));
}

Authoring::ParticleLayerSource RibbonLayer(float life) {
  return LayerOf(Quad,
                 EmitterOf("quad_ribbon", {Setting::Bool("emission_spread", false),
                                           Setting::Float("min_ttl", life), Setting::Float("width", 2)}));
}

// The node is moved first, so the step sees the new place and a ribbon can span the distance.
void MoveAndStep(TestEffect& effect, float z) {
  effect.Node().SetLocalTransform({{0, 0, z}});
  effect.Step(0.25);
}

TEST_F(Emitter, RibbonGrowsOnlyWhileItsNodeMovesAndFadesTowardsItsTail) {
  TestEffect effect(EffectOf({RibbonLayer(10)}));
  // The first z starts the ribbon, the repeated ones add no segment, and the two real moves give
  // segments from 1 to 4 and from 4 to 5.
  for (const float z : {1.0f, 1.0f, 4.0f, 4.0f, 5.0f}) MoveAndStep(effect, z);

  ASSERT_EQ(effect.Layer().live.Size(), 2u);
  // All five steps are counted here, including those that left no segment.
  EXPECT_EQ(effect.Layer().emitter->emitted_count, 5u);
  const ParticleSpriteQuad& tail = AsSpriteQuad(*effect.Layer().live[0]);
  EXPECT_TRUE(IsNear(tail.position + tail.corner_lb, {-1, 0, 1}));
  EXPECT_TRUE(IsNear(tail.position + tail.corner_rt, {1, 0, 4}));
  const ParticleSpriteQuad& head = AsSpriteQuad(*effect.Layer().live[1]);
  // Alpha runs from 0 at the tail's end to 255 at the head. Where the segments meet both have 63,
  // so no seam shows.
  EXPECT_EQ((std::array<int, 4>{tail.color_rb.a, tail.color_rt.a, head.color_lb.a, head.color.a}),
            (std::array{0, 63, 63, 255}));
  EXPECT_EQ(head.uv_offset, (Vector2{0, 0.75f}));
  // Two segments share the texture's length, half for each.
  EXPECT_EQ(head.uv_size, (Vector2{1, 0.5f}));
}

TEST_F(Emitter, RibbonForgetsASegmentWhoseRecordWasRecycled) {
  auto source = EffectOf({LayerOf(Sprite, BurstOf("point", 1, 10, Color::White)), RibbonLayer(0.4f)});
  // Two records for both layers together: the ribbon's two segments use up the pool, so any later
  // particle must take over one of them.
  source.spriteQuadPoolSize = 2;
  TestEffect effect(source);
  effect.Layer(0).emitter->SetEmitting(false);
  for (int step = 0; step < 20; ++step) MoveAndStep(effect, static_cast<float>(step));
  ASSERT_EQ(effect.Layer(1).live.Size(), 2u);
  EXPECT_EQ(AsSpriteQuad(effect.First(1)).uv_size.y, 0.5f);

  // Both records are free now, and the point emitter on the first layer takes one that the ribbon
  // had used for its last segment.
  effect.Layer(1).KillAll();
  effect.Layer(0).emitter->SetEmitting(true);
  MoveAndStep(effect, -1);
  // A ribbon that still wrote to its old segment would fade this corner of what is now another
  // layer's particle. It has to begin again instead, with one segment that spans the whole
  // texture.
  EXPECT_EQ(AsSpriteQuad(effect.First(0)).color_lb.a, 255);
  EXPECT_EQ(AsSpriteQuad(effect.First(1)).uv_size.y, 1);
}

}  // namespace
}  // namespace Tresk
