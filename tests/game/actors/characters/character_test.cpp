/*
 * Tests turning, clip playback and the footstep trigger at the level of single objects. The
 * CharacterSystem tests build a CPlayerSystem of their own beside a tiny level: PlayAnimation adds
 * entries to a layer, level.Step() moves their clocks on, and UpdateBlend() shifts the weights.
 * The facing and trigger tests feed in poses directly.
 */
#include "engine/animation/animation_layer.h"
#include "engine/scene/scene_node.h"
#include "game/actors/characters/facing.h"
#include "tests/game/actors/heroes/party_level.h"

namespace {

using namespace Testing;
using Tresk::Vector3;

constexpr char kField[] = R"(
    .....
    ..1..
    .....)";

int Clip(HeroAnimation animation) { return static_cast<int>(animation); }

TEST(Facing, ATurnEndsExactlyOnItsTargetFromEverySide) {
  for (int degrees = -180; degrees <= 180; degrees += 15) {
    const float yaw = static_cast<float>(degrees) * Tresk::DegToRad;
    // The direction has length 3, so LookRotation must cope with vectors that are not of unit
    // length.
    const Vector3 direction{3 * Tresk::SinF(yaw), 0, 3 * Tresk::CosF(yaw)};
    const Tresk::Quaternion target = LookRotation(direction);
    EXPECT_TRUE(IsNear(Forward(target), direction / 3)) << degrees;

    Tresk::Quaternion rotation;
    int steps = 0;
    // The comparison is exact: a turn that overshot or only came close would run to 100 steps and
    // break the upper bound below, which is 23 for 180 degrees.
    for (; rotation != target && steps < 100; ++steps)
      rotation = RotateTowards(rotation, target, 10 * Tresk::DegToRad);
    EXPECT_GE(steps, std::abs(degrees) / 10) << degrees;
    EXPECT_LE(steps, std::abs(degrees) / 8 + 1) << degrees;
  }
}

TEST(CharacterSystem, CrossFadesAndDropsTheClipsThatAreCovered) {
  TestLevel level(kField);
  CPlayerSystem system;
  system.bodyAsset = Asset::kOru;
  system.Build();

  system.PlayAnimation(Clip(HeroAnimation::Walk), {.loop = true, .blend = true, .startPhase = 0.4f});
  const Tresk::AnimationLayer& layer = *system.NewestEntry()->layer;
  EXPECT_EQ(system.NewestEntry()->weight, 1);
  level.Step();
  const float phase = system.GetAnimationPhase();
  EXPECT_NEAR(phase, 0.42f, 0.02f);

  system.PlayAnimation(Clip(HeroAnimation::StealthWalk), {.loop = true, .blend = true, .syncPhase = true});
  system.PlayAnimation(Clip(HeroAnimation::Idle), {.loop = true, .blend = true});
  system.SetBlendDuration(0.5f);
  // Idle is already the newest clip, so playing it again adds no entry: Walk, StealthWalk and Idle
  // make the three expected below.
  system.PlayAnimation(Clip(HeroAnimation::Idle), {.loop = true, .blend = true});
  system.UpdateBlend(0.25f);
  ASSERT_EQ(layer.entries.Size(), 3u);
  // No frame has passed since phase was read, so the synced clip must still stand exactly where
  // Walk was.
  EXPECT_NEAR(layer.entries[1]->clock->time / layer.entries[1]->duration, phase, 1e-4);
  EXPECT_FLOAT_EQ(system.NewestEntry()->weight, 0.5f);
  // 0.25 + 0.25 s fills the blend of 0.5 s. Idle reaches full weight, and the two clips under it
  // are removed.
  system.UpdateBlend(0.25f);
  EXPECT_EQ(layer.entries.Size(), 1u);
}

TEST(CharacterSystem, AClipPlayedOnceRestartsAndItsRootMotionAddsUpEachTime) {
  TestLevel level(kField);
  CPlayerSystem system;
  system.bodyAsset = Asset::kVek;
  system.Build();
  for (int pass = 0; pass < 2; ++pass) {
    system.PlayAnimation(Clip(HeroAnimation::JumpIn), {});
    EXPECT_EQ(system.GetAnimationProgress(), 0);
    float travelled = 0;
    for (int frame = 0; frame < 90; ++frame) {
      level.Step();
      // The sum runs on after the clip has ended, so a finished clip must add nothing, or the
      // distance would come out too long.
      travelled += system.RootMotion().position.z;
    }
    EXPECT_EQ(system.GetAnimationProgress(), 1);
    EXPECT_NEAR(travelled, Tunable("Player_Length_Jump_Hideout"), 1e-3f);
    // The motion is only reported through RootMotion(); the visual itself stays where it was.
    EXPECT_EQ(system.visual.GetPosition(), Vector3::Zero);
  }
}

TEST(CharacterSystem, WithoutABodyEveryClipIsOverAtOnce) {
  TestLevel level(kField);
  CPlayerSystem system;
  system.Build();
  system.PlayAnimation(Clip(HeroAnimation::Run), {.loop = true});
  system.UpdateBlend(0.1f);
  // Even a looping clip counts as finished here, so code that waits for its end is not held up.
  EXPECT_TRUE(system.IsAnimationFinished());
  EXPECT_EQ(system.RootMotion(), Tresk::Transform::Neutral);
}

TEST(HeightTrigger, FiresOnceForEachFallThatFollowsAFullRise) {
  TestLevel level(kField);
  const Tresk::Transform raised{.position = {0, 5, 0}};
  Tresk::SceneNode ground(&raised, "ground"), foot(nullptr, "foot");
  // Static, so that the lambda can use it without a capture. It is set to 0 separately because a
  // static is initialised only once, even if the test is repeated in one process.
  static int steps;
  steps = 0;
  HeightTrigger trigger{&ground, &foot, 0.1f, 0.2f, [](uint32_t, const Tresk::Transform&) { ++steps; }};
  const struct {
    float height;
    bool enabled;
    int steps;
  } samples[] = {{0, true, 0}, {0.15f, true, 0}, {0, true, 0},    {0.3f, true, 0},  {0.15f, true, 0},
                 {0, true, 1}, {0, true, 1},     {0.3f, true, 1}, {0.3f, false, 1}, {0, true, 1}};
  // Heights count from the ground at y = 5. Rising to 0.15 does not arm the trigger, as it stays
  // under 0.2; 0.3 does. Falling to 0.15 is not yet below 0.1, so the step comes at 0, and once
  // only. The disabled sample at 0.3 disarms it again, so the last fall leaves the count at 1.
  for (const auto& sample : samples) {
    foot.SetLocalTransform({.position = {0, 5 + sample.height, 0}});
    trigger.Update(sample.enabled);
    EXPECT_EQ(steps, sample.steps) << "sample " << &sample - samples;
  }
}

}  // namespace
