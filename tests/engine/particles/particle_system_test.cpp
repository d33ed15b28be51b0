/*
 * Runs particle systems without drawing them and checks their life cycle: birth, motion, death,
 * sharing of pools, timed events, resets and bounds. Each test describes an effect as authored
 * data, adjusts the source, builds a TestEffect from it and then calls Step with a fixed time. The
 * results are read from the layers' lists of live particles, the emitters and the pools. Changes
 * to the source must come before the TestEffect is built from it.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "tests/support/near.h"
#include "tests/support/test_effect.h"

namespace Tresk {
namespace {

using namespace Testing;
using Setting = Authoring::Property;
using enum ParticleKind;

class Particles : public testing::Test {
  // Lives as long as the test, so it is there before any effect is built and outlasts them all.
  TestEngine engine_;
};

/// A burst of unit sprites that rise at a steady speed.
Authoring::ParticleModuleSource Jet(uint32_t count, float life, float speed) {
  // Starts from the common burst and appends its own settings. An angle of 0 and equal speed
  // limits make each particle rise straight up at the given speed.
  Authoring::ParticleModuleSource jet = BurstOf("point", count, life);
  jet.properties.insert(
      jet.properties.end(),
      {Setting::Float("max_angle", 0), Setting::Float("min_speed", speed), Setting::Float("max_speed", speed),
       Setting::Float("min_width", 1), Setting::Float("min_height", 1)});
  return jet;
}

// Keeps the order of the live list, which the tests on spreading, sorting and replaying rely on.
std::vector<float> Heights(const ParticleLayer& layer) {
  std::vector<float> heights;
  for (const Particle* particle : layer.live) heights.push_back(particle->position.y);
  return heights;
}

TEST_F(Particles, AreSpreadAtBirthMoveFadeAndDie) {
  TestEffect effect(
      EffectOf({LayerOf(Sprite, Jet(4, 1, 16),
                        {AffectorOf("alpha_modificator"),
                         AffectorOf("linear_force", {Setting::Vector3("force", {0, -16, 0})})})}));
  effect.Step(0.25);
  // The four births are spread over the step: a quarter of 0.25 seconds at speed 16 is 1 unit, so
  // they stand 1 apart. The force has not slowed them yet in the step they are born in.
  EXPECT_THAT(Heights(effect.Layer()), testing::ElementsAre(0, 1, 2, 3));
  const Particle& particle = effect.First();
  EXPECT_EQ(particle.color.a, 0);

  // The force takes 4 from the speed before each move: 12, 8 and 4 over 0.25 seconds add 3, 2 and
  // 1 to the height. Alpha is taken at the age before the step, so the first of these still gives
  // 0.
  for (const auto& [height, alpha] : {std::pair{3, 0}, {5, 127}, {6, 255}}) {
    effect.Step(0.25);
    EXPECT_EQ(particle.position.y, height);
    EXPECT_EQ(particle.color.a, alpha);
  }
  // The fifth step brings the age to the full second. The reference to the particle stays usable
  // because its storage belongs to the pool.
  effect.Step(0.25);
  EXPECT_FALSE(particle.alive);
  EXPECT_FALSE(effect.System().HasLiveParticles());
}

TEST_F(Particles, LayersShareAShortPoolInProportionWithoutOverdrawingIt) {
  struct Case {
    uint32_t pool, first, second;
    size_t firstGets, secondGets;
  };
  // Sprites and quads draw on one pool in the ratio of what they ask for: 6 and 2 out of 4 gives 3
  // and 1. Shares round down, so 5 and 5 out of 3 gives 1 each and leaves one unused. An empty
  // pool gives nothing.
  for (const Case row : {Case{4, 6, 2, 3, 1}, {3, 5, 5, 1, 1}, {0, 1, 1, 0, 0}}) {
    auto source =
        EffectOf({LayerOf(Sprite, BurstOf("point", row.first, 1)),
                  LayerOf(Quad, BurstOf("quad", row.second, 1)), LayerOf(Mesh, BurstOf("mesh_point", 9, 1))});
    source.spriteQuadPoolSize = row.pool;
    // Meshes have a pool of their own, so the third layer gets 2 whatever the other two take.
    source.meshPoolSize = 2;
    TestEffect effect(source);
    effect.Step(0.1);
    EXPECT_EQ(effect.Layer(0).live.Size(), row.firstGets);
    EXPECT_EQ(effect.Layer(1).live.Size(), row.secondGets);
    EXPECT_EQ(effect.Layer(2).live.Size(), 2u);
  }
}

TEST_F(Particles, APoolMayBeLargerThanAChunkOfTheModulesHeap) {
  auto source = EffectOf({LayerOf(Sprite, BurstOf("point", 20001, 1))});
  // The burst is as large as the pool, so every slot has to be usable.
  source.spriteQuadPoolSize = 20001;
  TestEffect effect(source);
  effect.Step(0.1);
  EXPECT_EQ(effect.Layer().live.Size(), 20001u);
}

TEST_F(Particles, BoundsAreInTheWorldWhicheverSpaceTheParticlesAreIn) {
  for (const bool localSpace : {false, true}) {
    auto source = EffectOf({LayerOf(Sprite, Jet(2, 0.2f, 32))});
    source.localSpace = localSpace;
    TestEffect effect(source);
    // The quarter turn about Z points the jet's upward direction along negative x.
    effect.Node().SetLocalTransform({{10, 0, 0}, Quaternion::FromAxisAngle(Vector3::UnitZ, HalfPi)});
    effect.Step(0.25);

    // The second particle is born half a step ahead, at 32 * 0.125 = 4 units. That is (0, 4, 0) in
    // the node's space and 10 - 4 = 6 along x in the world.
    EXPECT_TRUE(IsNear(effect.Layer().live[1]->position, localSpace ? Vector3{0, 4, 0} : Vector3{6, 0, 0}));
    BoundingBox box;
    Sphere sphere;
    ASSERT_TRUE(effect.Object().GetBoundingBox(box) && effect.Object().GetBoundingSphere(sphere));
    // The particles lie at x = 10 and x = 6, so the centre is 8. Half the distance is 2, and a
    // margin of 1 on each axis makes 3, 1 and 1; the radius is the square root of 9 + 1 + 1.
    EXPECT_TRUE(IsNear(box.center, {8, 0, 0}));
    EXPECT_TRUE(IsNear(box.halfExtents, {3, 1, 1}));
    EXPECT_NEAR(sphere.radius, SqrtF(11), 1e-4);

    // A life of 0.2 seconds ends within this step. With nothing alive, the sphere shrinks to a
    // point at the node.
    effect.Step(0.25);
    effect.Object().GetBoundingSphere(sphere);
    EXPECT_EQ(sphere.center, (Vector3{10, 0, 0}));
    EXPECT_EQ(sphere.radius, 0);
  }
}

TEST_F(Particles, TimedEventsSwitchTheirTargetsAndReplayAfterAReset) {
  using enum ParticleEventAction;
  using enum ParticleEventTarget;
  // An emitter is addressed by its own name and a layer by the layer's name, so "spout" and "mist"
  // reach different targets.
  auto source = EffectOf({LayerOf(Sprite, EmitterOf("point", {}, "spout")),
                          LayerOf(Sprite, EmitterOf("point")), LayerOf(Sprite, EmitterOf("unknown"))});
  source.name = "fountain";
  source.layers[1].name = "mist";
  source.layers[2].name = "idle";
  // An event takes effect in the first step whose end reaches its time: 0 at 0.25, 0.3 at 0.5, 0.6
  // at 0.75 and 1 at exactly 1. The start of "other" names a system that is not this one and must
  // not switch "mist" on early, and the action numbered 7 must change nothing.
  source.events = {{0, Stop, System, "fountain"},
                   {0.3f, Start, Emitter, "spout"},
                   {0.3f, Start, Layer, "idle"},
                   {0.3f, Start, System, "other"},
                   {0.3f, ParticleEventAction{7}, Emitter, "spout"},
                   {0.6f, Start, Layer, "mist"},
                   {1, Stop, Emitter, "spout"}};
  TestEffect effect(source);
  // The second run shows that a reset rewinds the event clock as well as the emitters.
  for (int run = 0; run < 2; ++run) {
    std::string switches;
    for (int step = 0; step < 4; ++step) {
      effect.Step(0.25);
      switches +=
          {effect.Layer(0).emitter->enabled ? 'S' : '-', effect.Layer(1).emitter->enabled ? 'M' : '-', ' '};
    }
    EXPECT_EQ(switches, "-- S- SM -M ");
    effect.System().Reset(false);
  }
}

TEST_F(Particles, ResetKillsThemAllAndReplaysTheSameOnes) {
  TestEffect effect(EffectOf({LayerOf(Sprite, BurstOf("box", 5, 1))}));
  const auto restart = [&effect](bool reload) {
    effect.System().Reset(reload);
    // After a reset the particles are back in the free list, and none may still be marked alive.
    EXPECT_TRUE(std::ranges::none_of(effect.System().spriteQuadPool.free, &Particle::alive));
    effect.Step(0.1);
    return Heights(effect.Layer());
  };
  const std::vector<float> heights = restart(false);
  // The box emitter scatters its particles, so equal heights mean that the random sequence starts
  // over too.
  EXPECT_EQ(restart(false), heights);

  // A change made on the running emitter survives a plain reset, while a reset that reloads takes
  // the limit of 5 from the source again.
  effect.Layer().emitter->Set("emission_limit"_name, 2u);
  EXPECT_EQ(restart(false).size(), 2u);
  EXPECT_EQ(restart(true), heights);
}

TEST_F(Particles, SwitchingEmissionBackOnStartsAnotherBurst) {
  TestEffect effect(EffectOf({LayerOf(Sprite, BurstOf("point", 3, 10))}));
  // The burst is spent after the first step, and switching on what is already on does not renew
  // it. Switching off leaves the 3 live ones alone; the change from off to on adds 3 more.
  for (const auto& [on, live] : {std::pair{true, 3u}, {true, 3u}, {false, 3u}, {true, 6u}}) {
    effect.System().SetEmitting(on);
    effect.Step(0.1);
    EXPECT_EQ(effect.System().IsEmitting(), on);
    EXPECT_EQ(effect.Layer().live.Size(), live);
  }
}

TEST_F(Particles, UnknownTypesAreSkippedAndLayersWithoutALookKept) {
  auto source =
      EffectOf({LayerOf(Sprite, EmitterOf("point")), LayerOf(Mesh, EmitterOf("mesh_point")),
                LayerOf(Sprite, EmitterOf("point"), {AffectorOf("unknown"), AffectorOf("linear_force")}),
                LayerOf(Sprite, EmitterOf("sprite"))});
  source.layers[0].material = source.layers[1].material = "";
  TestEffect effect(source);
  // Reloading builds the layers a second time, so the incomplete ones have to come through that as
  // well.
  effect.System().Reset(true);
  effect.Step(0.25);
  effect.Step(0.25);

  ASSERT_EQ(effect.System().layers.Size(), 4u);
  // The known affector still acts although an unknown one stands before it in the list.
  EXPECT_EQ(effect.First(2).velocity.y, 0.25f);
  EXPECT_FALSE(effect.Layer(0).live.Empty());
  EXPECT_TRUE(effect.Layer(1).live.Empty());
  // One layer without an emitter is enough for the whole system to report that it is not emitting.
  EXPECT_FALSE(effect.System().IsEmitting());
}

TEST_F(Particles, ALayerWithoutItsMaterialStillEmitsSharesThePoolAndHearsEvents) {
  using enum ParticleEventAction;
  using enum ParticleEventTarget;
  struct Case {
    ParticleKind bareKind;
    bool bareHasEmitter;
    bool systemEmits;
  };
  // The bursts of 6 and 2 share 4 places as 3 and 1. In the last row the bare layer has no emitter
  // and claims nothing, so the first layer gets all 4.
  for (const Case row : {Case{Sprite, true, true}, {Quad, true, true}, {Sprite, false, false}}) {
    auto source = EffectOf({LayerOf(Sprite, BurstOf("point", 6, 10)),
                            LayerOf(row.bareKind, BurstOf(row.bareKind == Quad ? "quad" : "point", 2, 10))});
    if (!row.bareHasEmitter) source.layers[1].emitter.reset();
    source.layers[1].name = "bare";
    source.layers[1].material = "";
    source.events = {{0.3f, Stop, Layer, "bare"}};
    source.spriteQuadPoolSize = 4;
    TestEffect effect(source);
    effect.Step(0.1);

    ASSERT_EQ(effect.System().layers.Size(), 2u);
    EXPECT_EQ(effect.System().IsEmitting(), row.systemEmits);
    EXPECT_EQ(effect.Layer(0).live.Size(), row.bareHasEmitter ? 3u : 4u);
    EXPECT_EQ(effect.Layer(1).live.Size(), row.bareHasEmitter ? 1u : 0u);
    // Brings the time to 0.35, past the event at 0.3 that stops the bare layer.
    effect.Step(0.25);
    if (row.bareHasEmitter) {
      EXPECT_FALSE(effect.Layer(1).emitter->enabled);
    }
  }
}

TEST_F(Particles, AMeshLayerWithoutItsMeshTakesItsShareOfThePoolButMakesNothing) {
  auto source =
      EffectOf({LayerOf(Mesh, BurstOf("mesh_point", 6, 10)), LayerOf(Mesh, BurstOf("mesh_point", 2, 10))});
  source.layers[0].material = "";
  source.meshPoolSize = 4;
  TestEffect effect(source);
  effect.Step(0.1);

  ASSERT_EQ(effect.System().layers.Size(), 2u);
  EXPECT_TRUE(effect.Layer(0).live.Empty());
  // The emitter counts its share of 3 as emitted even though no particle came of it. Those places
  // stay free, and the other layer's single particle accounts for the fourth.
  EXPECT_EQ(effect.Layer(0).emitter->emitted_count, 3u);
  EXPECT_EQ(effect.Layer(1).live.Size(), 1u);
  EXPECT_EQ(effect.System().meshPool.free.Size(), 3u);
  EXPECT_TRUE(effect.System().IsEmitting());
}

TEST_F(Particles, AnObjectEmitsOnlyWithANodeAndASystem) {
  TestEffect effect(EffectOf({LayerOf(Sprite, EmitterOf("point"))}));
  Sphere sphere;
  effect.Object().BindNode(nullptr);
  effect.Step(0.25);
  EXPECT_FALSE(effect.System().HasLiveParticles());

  effect.Object().BindNode(&effect.Node());
  effect.Object().SetParticleSystem(nullptr);
  effect.Object().SetColorScale(Color::Black);
  effect.Step(0.25);
  // Without a system there are no bounds, and the colour scale reads as white despite the black
  // just set.
  EXPECT_FALSE(effect.Object().GetBoundingSphere(sphere));
  EXPECT_EQ(effect.Object().GetColorScale(), Color::White);
}

TEST_F(Particles, AreSortedByDepthOnlyWhenTheirLayerAsksForIt) {
  TestEffect effect(EffectOf({LayerOf(Sprite, BurstOf("box", 60, 1))}));
  effect.Step(0.1);
  std::vector<float> heights = Heights(effect.Layer());
  // Heights on both sides of zero make sure that an order by distance from the origin could not
  // pass for an order by depth.
  ASSERT_LT(std::ranges::min(heights) * std::ranges::max(heights), 0);
  effect.System().SortLayers({0, -1, 0});
  EXPECT_EQ(Heights(effect.Layer()), heights);

  effect.Layer().depthSort = true;
  effect.System().SortLayers({0, -1, 0});
  // Along this direction the highest particle is expected first.
  std::ranges::sort(heights, std::greater());
  EXPECT_EQ(Heights(effect.Layer()), heights);
}

}  // namespace
}  // namespace Tresk
