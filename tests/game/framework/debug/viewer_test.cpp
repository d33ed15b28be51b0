/*
 * Exercises the animation viewer: the parser for its sequence file, then the stage as controlled
 * by the keyboard. Up and Down change the row, while Left and Right change the value of that row,
 * so the tests rely on the order of the rows and on starting at the row of the models. Results are
 * read from the stage's model, its latest animation entry and its world position.
 */
#include "game/framework/debug/viewer.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_controller.h"
#include "engine/scene/scene.h"
#include "game/actors/heroes/hero_types.h"
#include "game/world/visuals/common_game_object.h"
#include "tests/support/test_game.h"

namespace {

using namespace Tresk::Key;

TEST(AnimationSequence, IsItsWordsInLowerCaseWithoutExtensions) {
  // White space separates the words and each is cut at its first dot, so "a\b.c.d" becomes "a/b".
  EXPECT_EQ(ParseAnimationSequence(" Walk_L.anim\r\n\tRUN_L a\\b.c.d"),
            (std::vector<std::string>{"walk_l", "run_l", "a/b"}));
  EXPECT_TRUE(ParseAnimationSequence(" \n").empty());
}

class Viewer : public testing::Test {
 protected:
  // Models from this index on carry an attachment, as does model 2.
  static constexpr int kFirstGuard = 5;

  void SetUp() override {
    game_.RunToMenus();
    Game::Flow().RequestState(FlowState::Viewer);
    ASSERT_TRUE(game_.RunUntilState(FlowState::Viewer));
    // Entry and ModelPosition dereference the model without a check, so a missing one has to end
    // the test here.
    ASSERT_NE(Stage().Model(), nullptr);
  }

  static const ViewerStage& Stage() { return Game::Viewer().Stage(); }
  static const Tresk::AnimationEntry& Entry() { return *Stage().Model()->LastAnimEntry(); }
  static Tresk::Vector3 ModelPosition() { return Stage().Model()->node->GetWorldTransform().position; }

  void Press(Tresk::KeyIndex key, int times = 1) {
    for (int i = 0; i < times; ++i) game_.PressKey(key);
  }

  /// On the row of the animations.
  bool GoToClip(std::string_view word) {
    // The limit is the number of clips, so a word that no clip contains ends the search with
    // false.
    for (int i = 0; i < Stage().AnimationCount(); ++i) {
      if (Stage().GetAnimationName().find(word) != std::string_view::npos) return true;
      Press(Right);
    }
    return false;
  }

  Testing::TestGame game_;
};

TEST_F(Viewer, PlaysEveryClipOfEveryModelAndCleansUp) {
  for (int model = 0; model < 11; ++model) {
    ASSERT_GT(Stage().AnimationCount(), 0) << model;
    EXPECT_EQ(Stage().Attachment() != nullptr, model >= kFirstGuard || model == 2) << model;
    // Down moves to the clips. The Up after the loop returns to the models, where Right picks the
    // next one.
    Press(Down);
    for (int clip = 0; clip < Stage().AnimationCount(); ++clip) {
      EXPECT_EQ(Entry().clip, Stage().Model()->Controller()->Clip(clip));
      EXPECT_GT(Entry().time, 0) << Stage().GetAnimationPath();
      Press(Right);
    }
    Press(Up);
    Press(Right);
  }

  Game::Flow().RequestState(FlowState::DebugMenu);
  ASSERT_TRUE(game_.RunUntilState(FlowState::DebugMenu));
  // Leaving the viewer must take its models, attachments and lights out of the scene.
  EXPECT_TRUE(Game::Scene().objects[Tresk::ObjectKind::GameObject].Empty());
  EXPECT_TRUE(Game::Scene().objects[Tresk::ObjectKind::Light].Empty());
}

TEST_F(Viewer, BringsInTheOtherRoleOfACutScene) {
  Press(Down);
  EXPECT_EQ(Stage().Partner(), nullptr);
  ASSERT_TRUE(GoToClip("defeat_s"));
  ASSERT_NE(Stage().Partner(), nullptr);
  EXPECT_GT(Stage().Partner()->LastAnimEntry()->time, 0);
}

TEST_F(Viewer, LimitsTheSpeedAndLetsRootMotionCarryTheModel) {
  Press(Down);
  // The enum value serves as the clip index, so this many steps from clip 0 select the walk.
  Press(Right, static_cast<int>(HeroAnimation::Walk));
  Press(Down);
  // The key is held for 100 frames rather than tapped, which drives the speed up against its limit
  // of 2.
  Testing::SetKey(Right, true);
  game_.Step(100);
  Testing::SetKey(Right, false);
  EXPECT_EQ(Entry().speed, 2);
  Press(NumpadStar);
  EXPECT_EQ(Entry().speed, 1);

  const Tresk::Vector3 start = ModelPosition();
  // The next row switches root motion. Right lets the walk move the model, and Left stops that and
  // puts it back exactly where it started.
  Press(Down);
  Press(Right);
  game_.RunFor(1);
  EXPECT_GT(Distance(ModelPosition(), start), 0.3f);
  Press(Left);
  EXPECT_EQ(ModelPosition(), start);
}

TEST_F(Viewer, RepeatsTheSequenceFileAndDoesWithoutOne) {
  const Tresk::AnimationController& controller = *Stage().Model()->Controller();
  const Tresk::ClipHandle idle = controller.Clip(0);
  const Tresk::ClipHandle walk = controller.Clip(static_cast<size_t>(HeroAnimation::Walk));
  const Tresk::ClipHandle run = controller.Clip(static_cast<size_t>(HeroAnimation::Run));
  // The sequence row lies above the models. No file exists yet, so the first attempt leaves the
  // idle clip playing.
  Press(Up);
  Press(Right);
  EXPECT_EQ(Entry().clip, idle);

  std::string file;
  for (const Tresk::ClipHandle clip : {walk, run}) {
    const std::string_view path = clip->name.Text();
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    file.append(path.substr(path.rfind('/') + 1)).append(".anim\n");
  }
  game_.Overlay().WriteText(CViewer::kSequencePath, file);
  Press(Right);
  // The second walk shows that the sequence starts over after its last clip.
  for (const Tresk::ClipHandle clip : {walk, run, walk})
    EXPECT_TRUE(game_.RunUntil([&] { return Entry().clip == clip; }, 5));
}

}  // namespace
