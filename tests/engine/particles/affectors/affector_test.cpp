/*
 * Runs each particle affector on a particle in a known state and compares one observed vector with
 * a value worked out by hand. A table covers the affectors that change a particle directly; the
 * tests after it take whole effects through several steps to check per-particle frames, queued
 * material changes and the light affector, whose light is an object in the scene with a life of
 * its own. Material changes wait in a queue shared through ParticleGlobals until it is flushed, so
 * a test must flush before it reads them.
 */
#include <gmock/gmock.h>

#include "engine/particles/particle_globals.h"
#include "engine/scene/objects/light_object.h"
#include "tests/support/near.h"
#include "tests/support/test_effect.h"

namespace Tresk {
namespace {

using namespace Testing;
using Setting = Authoring::Property;
using enum ParticleKind;

class Affector : public testing::Test {
  TestEngine engine_;
};

/// One particle, a quarter through a life of 2 seconds, that its affector has not met yet.
class OneParticle {
 public:
  // The affector is created disabled, so the step that emits the particle leaves it alone. The
  // values set afterwards replace what the emitter drew at random.
  OneParticle(ParticleKind kind, const std::string& type, Authoring::Properties settings)
      : effect_(EffectOf(
            {LayerOf(kind, EmitterOf(kind == Mesh ? "mesh_point" : "quad"), {Disabled(type, settings)})})) {
    effect_.Step(0.1);
    Get().position = {0, 1, 0};
    Get().velocity = {0, -4, 0};
    Get().color = {51, 51, 51, 204};
    Get().total_life = 2;
    // Life counts down: 1.5 of 2 seconds left is an age of 0.5 seconds, or 0.25 of the whole.
    Get().life = 1.5f;
  }

  Particle& Get() { return effect_.First(); }

  // Calls the affector directly, which works although it is disabled, and then flushes, since mesh
  // affectors only queue their changes to a material.
  void Apply(float dt) {
    effect_.Layer().affectors[0]->Apply(effect_.Layer().live, effect_.Layer().kind, dt);
    ParticleGlobals::FlushRenderPreparations();
  }

 private:
  static Authoring::ParticleModuleSource Disabled(const std::string& type, Authoring::Properties settings) {
    settings.push_back(Setting::Bool("enabled", false));
    return AffectorOf(type, settings);
  }

  TestEffect effect_;
};

Vector3 Triple(float x, float y, float z) { return {x, y, z}; }
Vector3 Position(Particle& p) { return p.position; }
Vector3 Velocity(Particle& p) { return p.velocity; }
// Reads a single corner of the sprite; green is left out because a vector has room for three
// values.
Vector3 RedBlueAlpha(Particle& p) {
  const ParticleColor color = AsSpriteQuad(p).color_rb;
  return Triple(color.r, color.b, color.a);
}
Vector3 SizeAndAngle(Particle& p) {
  return {AsSpriteQuad(p).width, AsSpriteQuad(p).height, AsSpriteQuad(p).angle};
}
Vector3 RightTop(Particle& p) { return AsSpriteQuad(p).corner_rt; }
// The tile's offset in u and v, then its width, all as fractions of the texture.
Vector3 Tile(Particle& p) {
  return {AsSpriteQuad(p).uv_offset.x, AsSpriteQuad(p).uv_offset.y, AsSpriteQuad(p).uv_size.x};
}
Vector3 MeshScale(Particle& p) { return AsMesh(p).scale; }
Vector3 MeshXAxis(Particle& p) { return Rotate(AsMesh(p).rotation, Vector3::UnitX); }
Vector3 MeshFade(Particle& p) { return {AsMesh(p).colorScale.r, AsMesh(p).colorScale.a, 0}; }
Vector3 Scrolling(Particle& p) {
  return {MaterialValue<float>(p, "g_delta_u"), MaterialValue<float>(p, "g_delta_v"), 0};
}

// The first draws are 0.569149, 0.525358, 0.780834 and 0.135185. As an angle the first has the cosine
// -0.907091 and the sine -0.420936.
TEST_F(Affector, EachGivesItsOutcomeAfterHalfSecondSteps) {
  // A row names an affector, the kind of particle, the settings that differ from the defaults,
  // what to look at and what to expect. Some rows pair an affector with a kind it does not handle,
  // or with settings that must have no effect, and expect the starting values.
  struct Case {
    const char* type;
    ParticleKind kind;
    Authoring::Properties settings;
    Vector3 (*observe)(Particle&);
    Vector3 expected;
    // Two steps are used where the first merely sets the particle up. The turning circle places it
    // at the drawn angle in step one and turns it by 180 * 0.5 = 90 degrees in step two.
    int steps = 1;
  };
  const auto number = Setting::Float;
  const auto vector = Setting::Vector3;
  const auto on = [](const char* name) { return Setting::Bool(name, true); };
  const Authoring::Properties halfTurnASecond{number("min_angular_velocity", 180),
                                              number("max_angular_velocity", 180)};
  // The attractor aims from where the velocity will take the particle: 1 - 4 * 0.5 = -1. From {0,
  // -1, 0} to {3, 3, 0} the direction is {0.6, 0.8, 0}; times 10 * 0.5 it adds {3, 4, 0} and
  // cancels the fall. The first color row ends at 0.875 * 2 = 1.75 seconds, 1.25 from now, so a
  // step covers 0.5 / 1.25 = 0.4 of the way: red goes from 51 to 132, blue to 30. A scale of -3
  // takes 1 to -0.5, held at 0 unless negatives are accepted. Zero tiles count as one, and a zero
  // axis turns about y.
  const Case cases[] = {
      {"linear_force", Sprite, {vector("force", {1, -9.8f, 0})}, Velocity, {0.5f, -8.9f, 0}},
      {"attractor", Sprite, {vector("position", {3, 3, 0}), number("force", 10)}, Velocity, {3, 0, 0}},
      {"attractor", Sprite, {vector("position", {0, -2, 0}), number("radius", 1)}, Position, {0, -2, 0}},
      {"attractor",
       Sprite,
       {vector("position", {0, -2, 0}), number("radius", 1), on("allow_gravitation")},
       Velocity,
       {0, -4.5f, 0}},
      {"deflector_plane", Sprite, {}, Position, {0, 0.5f, 0}},
      {"deflector_plane", Mesh, {}, Velocity, {0, 2, 0}},
      {"deflector_plane", Sprite, {vector("plane_point", {0, 2, 0})}, Velocity, {0, -4, 0}},
      {"direction_randomizer", Sprite, {}, Velocity, {0, -4, 0}},
      {"direction_randomizer",
       Sprite,
       {number("percentage", 1), number("randomness", 1), Setting::Bool("keep_velocity", false)},
       Velocity,
       {-0.364815f, -3.719166f, 0.025358f}},
      {"direction_randomizer",
       Sprite,
       {number("percentage", 1), number("randomness", 1)},
       Velocity,
       {-0.39048f, -3.9808f, 0.027142f}},
      {"circle", Sprite, {vector("center", {0, 5, 0})}, Position, {-1.814182f, 5, 0.420936f}},
      {"circle", Sprite, halfTurnASecond, Position, {0.841872f, 0, 0.907091f}, 2},
      {"circle",
       Sprite,
       {vector("axis", {0, -3, 0}), Setting::Enum("axis_locked", 2)},
       Position,
       {1.814182f, 1, 0.420936f}},
      {"alpha_modificator", Sprite, {}, RedBlueAlpha, {51, 51, 127}},
      {"alpha_modificator",
       Sprite,
       {number("attack_length", 0.2f), number("sustain_alpha", 0.7f)},
       RedBlueAlpha,
       {51, 51, 178}},
      {"alpha_modificator",
       Quad,
       {number("attack_length", 0), number("decay_length", 1)},
       RedBlueAlpha,
       {51, 51, 191}},
      {"alpha_modificator", Sprite, {number("attack_alpha_end", 3)}, RedBlueAlpha, {51, 51, 255}},
      {"alpha_modificator", Mesh, {}, MeshFade, {1, 127 / 255.0f, 0}},
      {"color_attractor",
       Sprite,
       {Setting::Color("color", {1, 0, 0, 0}), number("end", 0.875f)},
       RedBlueAlpha,
       {132, 30, 204}},
      {"color_attractor",
       Sprite,
       {Setting::Color("color", {1, 0, 0, 0}), number("end", 0.3f), on("affects_alpha")},
       RedBlueAlpha,
       {255, 0, 0}},
      {"color_attractor", Mesh, {number("start", 0.5f)}, MeshFade, {1, 1, 0}},
      {"texture_animator",
       Sprite,
       {Setting::Uint("nb_tile_u", 4), Setting::Uint("nb_tile_v", 2), number("speed", 3.325f)},
       Tile,
       {0.25f, 0.5f, 0.25f},
       2},
      {"texture_animator",
       Quad,
       {Setting::Uint("nb_tile_u", 4), Setting::Uint("nb_tile_v", 2), on("random_start_tile")},
       Tile,
       {0.75f, 0, 0.25f}},
      {"texture_animator",
       Sprite,
       {Setting::Uint("nb_tile_u", 0), Setting::Uint("nb_tile_v", 0)},
       Tile,
       {0, 0, 1},
       2},
      {"scale", Sprite, {}, SizeAndAngle, {1.5f, 1.5f, 0}},
      {"scale", Sprite, {number("scale", -3)}, SizeAndAngle, {0, 0, 0}},
      {"scale", Sprite, {number("scale", -3), on("accept_negative_scale")}, SizeAndAngle, {-0.5f, -0.5f, 0}},
      {"rotation", Sprite, {number("rotation", 180)}, SizeAndAngle, {1, 1, HalfPi}},
      {"rotation", Quad, {}, SizeAndAngle, {1, 1, 0}},
      {"quad_scale", Quad, {}, RightTop, {1.353553f, 1.353553f, 0}},
      {"quad_rotation", Quad, {number("rotation", 180), vector("axis", {0, 0, 0})}, RightTop, {0, 1, -1}},
      {"mesh_scale", Mesh, {vector("scale", {2, 0, -1})}, MeshScale, {2, 1, 0.5f}},
      {"mesh_scale", Sprite, {}, SizeAndAngle, {1, 1, 0}},
      {"mesh_rotation", Mesh, {number("rotation", 90), vector("axis", {0, 0, 7})}, MeshXAxis, {0, 1, 0}, 2},
      {"mesh_uv_translation",
       Mesh,
       {number("u_speed", 3), number("v_speed", 3), on("u_clamped")},
       Scrolling,
       {1, 3, 0},
       2},
      {"mesh_uv_translation", Mesh, {Setting::Uint("submesh_idx", 1)}, Scrolling, {0, 0, 0}},
  };
  for (const Case& row : cases) {
    // A new effect for each row starts the affector's draws again from the first number, so the
    // order of the rows does not matter.
    OneParticle particle(row.kind, row.type, row.settings);
    for (int step = 0; step < row.steps; ++step) particle.Apply(0.5f);
    EXPECT_TRUE(IsNear(row.observe(particle.Get()), row.expected)) << row.type << " in row " << &row - cases;
  }
}

TEST_F(Affector, AnAlphaAttackWithoutLengthIsOverAtBirth) {
  OneParticle particle(Sprite, "alpha_modificator", {Setting::Float("attack_length", 0)});
  // At an age of 0 with an attack of length 0 the share of the attack that has passed would be 0 /
  // 0, so this case needs its own answer: full alpha.
  particle.Get().life = particle.Get().total_life;
  particle.Apply(0.5f);
  EXPECT_EQ(particle.Get().color.a, 255);
}

TEST_F(Affector, TheTextureAnimatorKeepsAFrameForEachParticleAsRecordsAreRecycled) {
  const Authoring::Properties stream{Setting::Bool("emission_spread", false), Setting::Float("min_ttl", 0.9f),
                                     Setting::Float("max_ttl", 0.9f)};
  auto source = EffectOf({LayerOf(Sprite, EmitterOf("point", stream),
                                  {AffectorOf("texture_animator", {Setting::Uint("nb_tile_u", 4)})})});
  // A life of 0.9 seconds spans four steps of 0.25, so four particles are live at once and fill
  // the pool. Each later particle must take over a used record, and a frame left there by the
  // previous owner would show as a wrong tile.
  source.spriteQuadPoolSize = 4;
  TestEffect effect(source);
  for (int step = 0; step < 11; ++step) effect.Step(0.25);

  std::vector<std::pair<int, float>> tileByAge;
  for (Particle* particle : effect.Layer().live) {
    // Age is turned into steps and the offset into a tile number, four tiles across. The newest
    // two both show tile 0, because an affector's first meeting with a particle sets the frame
    // without advancing it.
    tileByAge.emplace_back(std::lround((particle->total_life - particle->life) * 4),
                           AsSpriteQuad(*particle).uv_offset.x * 4);
  }
  using testing::Pair;
  EXPECT_THAT(tileByAge, testing::UnorderedElementsAre(Pair(0, 0), Pair(1, 0), Pair(2, 1), Pair(3, 2)));
}

TEST_F(Affector, ADestroyedSystemLeavesNoPreparationBehind) {
  const auto source = EffectOf({LayerOf(
      Mesh, EmitterOf("mesh_point"), {AffectorOf("mesh_uv_translation", {Setting::Float("u_speed", 1)})})});
  TestEffect doomed(source), survivor(source);
  for (int step = 0; step < 2; ++step) {
    doomed.Step(0.25);
    survivor.Step(0.25);
  }
  // Both effects have changes waiting in the queue at this point. Destroying one must take its own
  // out, or the flush would reach particles that no longer exist, while the other's must stay.
  doomed.Object().SetParticleSystem(nullptr);
  EXPECT_EQ(Scrolling(survivor.First()).x, 0);
  ParticleGlobals::FlushRenderPreparations();
  // One step at speed 1: the step in which the particle is born does not scroll it.
  EXPECT_EQ(Scrolling(survivor.First()).x, 0.25f);
}

// The light does not come from the enabled setting alone; the tests bring it about with a Start
// event or with SetEnabled.
Authoring::ParticleSystemSource LampOf(Authoring::Properties settings, bool localSpace = false) {
  settings.push_back(Setting::Vector3("position", {0, 2, 0}));
  settings.push_back(Setting::Bool("enabled", true));
  auto source =
      EffectOf({LayerOf(Sprite, BurstOf("point", 1, 100), {AffectorOf("light", settings, "lamp")})});
  source.localSpace = localSpace;
  return source;
}

// The first light in the scene, or null when there is none. The pointer holds only until that
// light is destroyed, so tests ask again after each change.
const LightObject* LightOf(TestEffect& effect) {
  const auto& lights = effect.Scene().objects[ObjectKind::Light];
  return lights.Empty() ? nullptr : static_cast<LightObject*>(lights[0].get());
}

TEST_F(Affector, TheLightGrowsHoldsShrinksAndGoesWithItsEvents) {
  auto source = LampOf({Setting::Float("attack_length", 1), Setting::Float("decay_length", 0.5f),
                        Setting::Float("radius", 4)});
  source.events = {{0.3f, ParticleEventAction::Start, ParticleEventTarget::Affector, "lamp"},
                   {1.8f, ParticleEventAction::Stop, ParticleEventTarget::Affector, "lamp"}};
  TestEffect effect(source);
  const size_t nodesAtStart = effect.Scene().nodes.Size();

  // Below zero, because a radius of 0 is a real reading: the light still exists at the end of its
  // decay and goes one step later.
  constexpr float kNoLight = -1;
  std::vector<float> reach;
  for (int step = 0; step < 10; ++step) {
    effect.Step(0.25);
    reach.push_back(LightOf(effect) ? LightOf(effect)->decayRadius : kNoLight);
  }
  // Start at 0.3 falls in the second step. The attack adds 4 * 0.25 / 1 = 1 per step up to 4. Stop
  // at 1.8 falls in the eighth, and a decay of 0.5 seconds takes 2 per step.
  EXPECT_THAT(reach, testing::ElementsAre(kNoLight, 1, 2, 3, 4, 4, 4, 2, 0, kNoLight));
  EXPECT_FALSE(effect.Layer().affectors[0]->enabled);
  // The light's own node must go with it, or every start and stop would leave one behind.
  EXPECT_EQ(effect.Scene().nodes.Size(), nodesAtStart);
}

TEST_F(Affector, ALightWithoutAttackIsPlacedAndFollowsOnlyInLocalSpace) {
  for (const bool localSpace : {false, true}) {
    TestEffect effect(LampOf({Setting::Float("attack_length", 0)}, localSpace));
    effect.Layer().affectors[0]->SetEnabled(true);
    effect.Step(0);
    // The node moves after the last step, so a light that follows does so through the scene
    // hierarchy and not through an update by the affector.
    effect.Node().SetLocalTransform({{7, 0, 0}});

    const LightObject* light = LightOf(effect);
    ASSERT_TRUE(light);
    EXPECT_EQ(light->decayRadius, 5);
    EXPECT_THAT(light->node->name.CStr(), testing::StartsWith("affector_light__"));
    EXPECT_TRUE(IsNear(light->node->GetWorldTransform().position, {localSpace ? 7.0f : 0.0f, 2, 0}));
  }
}

TEST_F(Affector, TheLightGoesWithItsObjectAndOnResetAndMayBeDestroyedByOthers) {
  TestEffect effect(LampOf({}));
  ParticleAffector& lamp = *effect.Layer().affectors[0];
  lamp.SetEnabled(true);
  effect.System().Reset(true);
  EXPECT_FALSE(LightOf(effect));

  lamp.SetEnabled(true);
  // The scene destroys the light behind the affector's back. The deletion takes effect at the
  // flush, and the next step must not touch the light that is gone.
  effect.Scene().DestroyObject(effect.Scene().objects[ObjectKind::Light][0].get());
  effect.Scene().FlushPendingDeletes();
  effect.Step(0.25);

  // Resetting and enabling again has to yield a new light even though the previous one was not
  // removed by the affector.
  lamp.Reset();
  lamp.SetEnabled(true);
  ASSERT_TRUE(LightOf(effect));
  effect.Scene().DestroyObject(&effect.Object());
  effect.Scene().FlushPendingDeletes();
  EXPECT_FALSE(LightOf(effect));
}

}  // namespace
}  // namespace Tresk
