/*
 * Checks how clips, entries and layers combine into one pose, using clips whose offsets are easy
 * to tell apart: "lean" moves the hip along x, "turn" moves it along z and yaws it, "reach" lifts
 * the arm. The fixture spawns the figure once, each test sets weights and flags, and a new frame
 * recomputes the pose from them. Expected positions include the hip's bind height of 1.
 */
#include "tests/engine/animation/animation_fixture.h"

namespace Tresk {
namespace {

using Testing::IsNear;
using Testing::YawOf;

class Blending : public Testing::AnimationFixture {
 protected:
  Blending() {
    AddStill("lean", "hip", {10, 0, 0});
    AddStill("turn", "hip", {0, 0, 10}, 90);
    AddStill("reach", "arm", {0, 4, 0});
    package.Add("stretch", Authoring::ClipSource{.boneTracks = {{.bone = "arm",
                                                                 .position = {{0, {}}, {1, {0, 0, 4}}},
                                                                 .scale = {{0, {1, 1, 1}}, {1, {5, 1, 1}}},
                                                                 .positionScale = 2}}});
    // Has to come after the clips, as it builds the package.
    Spawn();
  }

  // Each call also moves the clocks on by an eighth of a second, which does not alter clips that
  // hold still.
  Vector3 HipAfterFrame() {
    Frame();
    return Hip().GetWorldTransform().position;
  }
};

TEST_F(Blending, APoseIsAddedToTheBindPoseAndEndsWithItsClip) {
  Play("turn");
  Play("stretch");
  Frame(0.25);
  // A quarter of the way to 4 is 1, times 2 and 3 is 6; x is the bind pose's.
  EXPECT_TRUE(IsNear(Arm().local.position, {1, 0, 6})) << "scaled by the track's 2 and the bone's 3";
  EXPECT_TRUE(IsNear(Arm().local.scale, {2, 1, 1}));
  // The hip is at (0, 1, 10) and turned by 90 degrees, which takes the arm's (1, 0, 6) to (6, 0,
  // -1).
  EXPECT_TRUE(IsNear(Arm().GetWorldTransform().position, {6, 1, 9}, 1e-3f));

  layer->ClearEntries();
  Frame();
  EXPECT_TRUE(IsNear(Arm().GetWorldTransform().position, {1, 1, 0}));
}

TEST_F(Blending, ALaterEntryPullsThePoseTowardsItsOwnOrAddsToIt) {
  Play("lean");
  AnimationEntry& turn = Play("turn", 0.3f);
  // The hip keeps 0.7 of lean's 10 and takes 0.3 of turn's 10.
  EXPECT_TRUE(IsNear(HipAfterFrame(), {7, 1, 3}));

  turn.weight = 0.001f;
  // Exact equality: so small a weight is ignored, where blending would give an x of 9.99.
  EXPECT_EQ(HipAfterFrame(), (Vector3{10, 1, 0}));

  turn.weight = 0.5f;
  turn.SetFlag(EntryAdditive, true);
  // An additive entry leaves lean's 10 whole and adds half of its own offset and yaw.
  EXPECT_TRUE(IsNear(HipAfterFrame(), {10, 1, 5}));
  EXPECT_NEAR(YawOf(Hip().local.rotation), 45, 0.01);
}

TEST_F(Blending, WeightsAreNormalisedOnRequestAndStoredBackClamped) {
  const AnimationEntry& lean = Play("lean", 2);
  Play("turn", 2);
  layer->SetFlag(LayerNormalizeWeights, true);
  // Each weight becomes 0.5. Lean gives 5, then turn halves that to 2.5 and brings in 5 along z.
  EXPECT_TRUE(IsNear(HipAfterFrame(), {2.5f, 1, 5}));
  EXPECT_EQ(lean.weight, 1);
}

TEST_F(Blending, LayersAreWeightedBlendedAndAdded) {
  Play("lean");
  layer->weight = 0.5f;
  EXPECT_TRUE(IsNear(HipAfterFrame(), {5, 1, 0}));

  AnimationLayer* upper = controller->AddLayerAutoName();
  upper->weight = 0.5f;
  Play("turn", 1, upper);
  Play("reach", 1, upper);
  // The lower layer's 5 is halved by the upper one, whose own 10 along z counts half.
  EXPECT_TRUE(IsNear(HipAfterFrame(), {2.5f, 1, 5}));
  EXPECT_TRUE(IsNear(Arm().local.position, {1, 2, 0}));

  upper->SetFlag(LayerAdditive, true);
  EXPECT_TRUE(IsNear(HipAfterFrame(), {5, 1, 5}));

  upper->SetFlag(LayerEnabled, false);
  EXPECT_TRUE(IsNear(HipAfterFrame(), {5, 1, 0}));
}

TEST_F(Blending, AnEntryCanFadeTheBonesThatItDoesNotAnimate) {
  Play("lean");
  AnimationEntry& reach = Play("reach", 0.25f);
  EXPECT_TRUE(IsNear(HipAfterFrame(), {10, 1, 0}));
  // Reach has no track for the hip, yet now pulls it a quarter of the way back to the bind pose.
  reach.SetFlag(EntryFadeUntracked, true);
  EXPECT_TRUE(IsNear(HipAfterFrame(), {7.5f, 1, 0}));
}

TEST_F(Blending, AMaskCountsOnlyWhileItIsEnabled) {
  const PoolPtr<BoneMask> armOnly = BoneMask::Create(Figure());
  armOnly->Set(0, false);
  Play("reach");
  // The list is built before the first round, so "lean" plays from the start and in all three
  // rounds. The mask leaves out bone 0, the hip, and each holder is reset after its round so that
  // the next is tested alone.
  for (BoneSelection* holder : std::initializer_list<BoneSelection*>{&Figure(), layer, &Play("lean")}) {
    holder->mask = armOnly.get();
    EXPECT_EQ(HipAfterFrame().x, 10);
    holder->maskEnabled = true;
    EXPECT_EQ(HipAfterFrame().x, 0);
    EXPECT_EQ(Arm().local.position.y, 4);
    *holder = {};
  }
}

}  // namespace
}  // namespace Tresk
