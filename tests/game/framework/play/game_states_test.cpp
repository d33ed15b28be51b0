/*
 * Tests the states inside a level: play, hints, messages, rewards, hero switches, catches and
 * victory, and how they exclude or follow one another. Requests go to the game manager directly or
 * arrive as clicks and buttons, and frames are then run until a state is reached. Many checks turn
 * on whether time passes, since pausing is what freezes the level behind a dialogue or scene. The
 * fixture plays one hall in the default mode, while the later tests build their own level with
 * another mode or prepared data.
 */
#include "engine/core/time/clock.h"
#include "engine/scene/scene.h"
#include "game/actors/hint_dialogue.h"
#include "game/framework/debug/development.h"
#include "game/framework/progress/profile_manager.h"
#include "game/framework/resources/asset_table.h"
#include "game/interface/presentation/defeat_scene.h"
#include "game/interface/presentation/dialogue_sequencer.h"
#include "game/interface/presentation/reward_presentation.h"
#include "game/world/visuals/particle_pool.h"
#include "tests/game/framework/play/play_fixture.h"

namespace {

using namespace Testing;
using enum InLevelState;

class GameStates : public testing::Test {
 protected:
  bool Reaches(InLevelState state) { return RunUntilInLevelState(level_, state); }
  // The same button opens and closes the pause menu, so a second call resumes the game.
  void PressPause() { level_.PressPadButton(Tresk::PadKey::Start); }
  static void RequestHint() { Manager().RequestHintDialogue(Hint::kLeverDisabled, true); }
  static void ShowKey(int key) {
    Manager().ShowReward(Asset::kFirstBonusKey + key, TestLevel::CurrentHero().Position(), Asset::kNone);
  }

  void ReadMessage() {
    // A message may need several clicks, with a wait before each. The limit of 20 keeps one that
    // never closes from hanging the test.
    for (int line = 0; line < 20 && Manager().IsShowingMessage(); ++line) {
      level_.RunFor(0.7);
      level_.Click({0.5f, 0.2f});
    }
  }

  /// Whether the level's scene and its play time move on.
  bool TimeRuns() {
    // This frame lets a change requested just before take effect, so the times below are compared
    // within a settled state.
    level_.Step();
    const double sceneTime = Game::Scene().clock->time;
    const float playTime = Manager().PlayTime();
    level_.Step(3);
    // Both clocks have to agree: the scene must not move while the play time stands, nor the other
    // way round.
    EXPECT_EQ(Game::Scene().clock->time > sceneTime, Manager().PlayTime() > playTime);
    return Manager().PlayTime() > playTime;
  }

  TestLevel level_{kLongHall};
};

TEST_F(GameStates, ThePauseMenuFreezesTheLevel) {
  level_.Click("e");
  // The hero must be on his way but not yet at the goal, so that a failure to freeze him would
  // show.
  level_.RunFor(0.4);
  PressPause();
  ASSERT_TRUE(Manager().IsPausedFor(PauseReason::Menu));
  const Tresk::Vector3 position = level_.CurrentHero().Position();
  EXPECT_FALSE(TimeRuns());
  level_.RunFor(1);
  EXPECT_EQ(level_.CurrentHero().Position(), position);

  PressPause();
  EXPECT_TRUE(TimeRuns());
  // The order to walk survives the pause, and the hero arrives without a second click.
  EXPECT_TRUE(level_.RunUntil([&] { return level_.HeroIsAt("e"); }, 10));
}

TEST_F(GameStates, TheClockRunsOnlyWhenNoReasonIsLeft) {
  // Reasons are held as a set and not counted. Pausing twice for the message takes one resume, and
  // resuming for the menu, which never paused, changes nothing. The caught scene alone then keeps
  // the clock stopped.
  Manager().Pause(PauseReason::Message);
  Manager().Pause(PauseReason::Message);
  Manager().Pause(PauseReason::CaughtScene);
  Manager().Resume(PauseReason::Menu);
  Manager().Resume(PauseReason::Message);
  EXPECT_FALSE(TimeRuns());
  Manager().Resume(PauseReason::CaughtScene);
  EXPECT_TRUE(TimeRuns());
}

TEST_F(GameStates, AHintStopsTheHeroAndThenTheGameUntilItIsRead) {
  level_.Click("e");
  level_.RunFor(0.4);
  RequestHint();
  level_.Step();
  // The hint first waits for the walking hero to stop, and time stands still only once the
  // dialogue is open.
  EXPECT_EQ(Manager().State(), HintWait);
  ASSERT_TRUE(Reaches(HintDialogue));
  EXPECT_FALSE(level_.HeroIsAt("e"));
  EXPECT_FALSE(TimeRuns());
  // While the dialogue is open, the pause button has no effect.
  PressPause();
  EXPECT_FALSE(Manager().IsPausedFor(PauseReason::Menu));

  ReadMessage();
  EXPECT_EQ(Manager().State(), Play);
  EXPECT_TRUE(TimeRuns());
  // Neither the interrupted walk nor the click that closes the message may remain as an order.
  EXPECT_EQ(level_.CurrentHero().Order().Kind(), PlayerOrderKind::None) << "the dismissing click is no order";
}

TEST_F(GameStates, AMessageThatDoesNotExistHoldsNobodyUp) {
  // There is no message 99. The state is still entered but ends a frame later, so a wrong number
  // cannot block the level.
  Manager().TriggerEventMessage(99);
  EXPECT_TRUE(Reaches(EventMessage));
  level_.Step();
  EXPECT_EQ(Manager().State(), Play);
  EXPECT_TRUE(TimeRuns());
}

TEST_F(GameStates, AHeroInViewIsSelectedAtOnceAndAnotherBehindAFade) {
  AskForHero(level_, Hero::kOru);
  EXPECT_EQ(CurrentHeroIndex(), Hero::kOru);
  EXPECT_EQ(Manager().State(), Play);

  AskForHero(level_, Hero::kVek);
  EXPECT_EQ(Manager().State(), HeroSwitch);
  // The hero changes while the screen is fully black, which hides the jump of the camera.
  ASSERT_TRUE(level_.RunUntil([] { return CurrentHeroIndex() == Hero::kVek; }, 5));
  EXPECT_EQ(Game::Fade().Main().Level(), 1);
  ASSERT_TRUE(Reaches(Play));
  EXPECT_TRUE(level_.CurrentHero().IsOnScreen());
  level_.WaitForFade();

  // Bit 0 is cleared, so the request for kAveran is ignored and the current hero stays.
  Manager().HeroMask = 0b110;
  AskForHero(level_, Hero::kAveran);
  level_.RunFor(2);
  EXPECT_EQ(CurrentHeroIndex(), Hero::kVek);
}

TEST_F(GameStates, AHintDuringTheHeroSwitchIsShownOnAClearScreen) {
  AskForHero(level_, Hero::kVek);
  // After five frames the switch is under way but its fade is not finished, which is the moment
  // the hint has to cope with.
  level_.Step(5);
  RequestHint();
  ASSERT_TRUE(Reaches(HintDialogue));
  level_.WaitForFade();
  ReadMessage();
  // The hint only delays the switch: the requested hero is still selected after the message is
  // read.
  EXPECT_TRUE(level_.RunUntil([] { return CurrentHeroIndex() == Hero::kVek && Manager().IsPlaying(); }, 5));
}

TEST_F(GameStates, ARewardGivesItsKeyAndWaitsForItsEffect) {
  ShowKey(2);
  EXPECT_EQ(Manager().State(), Reward);
  // The key is given during the presentation, not when it is requested.
  EXPECT_FALSE(Manager().HasKey(2));
  ASSERT_TRUE(level_.RunUntil([] { return Manager().Reward().IsDone(); }, 10));
  // Key 2 sets bit 2 of the mask, 1 << 2 = 0b100.
  EXPECT_EQ(Manager().FoundKeys, 0b100u);
  EXPECT_EQ(Game::World().Particles().InUse(EffectCategory::HudPickup), 1);
  // The reward is done, but its particle effect is still running and holds the state until it
  // ends.
  EXPECT_EQ(Manager().State(), Reward);
  EXPECT_TRUE(Reaches(Play));
}

TEST_F(GameStates, DismissingTheArtworksMessageEndsItsShow) {
  Manager().ShowReward(Asset::kBonusPage, level_.Spot("e"), Asset::kEffectPage);
  level_.RunFor(1);
  ASSERT_TRUE(Manager().Dialogue().IsRunning());
  // One click ends both the message and the show around it, so play resumes at once with the bonus
  // recorded.
  level_.Click({0.5f, 0.2f});
  EXPECT_EQ(Manager().State(), Play);
  EXPECT_TRUE(Result().BonusFound);
}

TEST_F(GameStates, NothingTakesAVictoryAway) {
  Manager().TriggerVictory();
  // The score is read after the victory, so the difference below comes from the late bonus page
  // alone.
  const int32_t score = Result().Score;
  RequestHint();
  Manager().TriggerEventMessage(1);
  Manager().CatchHero({});
  Manager().ShowReward(Asset::kBonusPage, {}, Asset::kEffectPage);
  PressPause();
  EXPECT_EQ(Manager().State(), Victory);
  EXPECT_FALSE(Manager().IsPaused());
  EXPECT_EQ(Result().Score, score + Manager().Tuning().ScoreBonusFound) << "the late treasure still counts";

  // The victory page is requested between 1.4 and 1.6 seconds after the victory. Until then the
  // flow stays in the level.
  level_.RunFor(1.4);
  EXPECT_EQ(Game::Flow().RequestedState(), FlowState::InGame);
  level_.RunFor(0.2);
  EXPECT_EQ(Game::Flow().RequestedState(), FlowState::Victory);
  ASSERT_TRUE(level_.RunUntilState(FlowState::Victory));
  // Once the level has been left, the manager holds no state, but the result remains valid for the
  // page.
  EXPECT_EQ(Manager().State(), None);
  EXPECT_TRUE(Result().ResultValid);
}

TEST_F(GameStates, ACatchShowsTheDefeatSceneAndReturnsToTheCheckpoint) {
  // The catch must find a checkpoint, otherwise it would restart the level instead.
  ASSERT_TRUE(level_.RunUntil([] { return Game::World().HasCheckpoint(); }, 5));
  Manager().OnObjectCollected(1);
  Manager().CatchHero({});
  level_.RunFor(1);
  // A second catch during the first must not count as another defeat, and the hint and key
  // requested with it are dropped.
  Manager().CatchHero({});
  RequestHint();
  ShowKey(3);
  EXPECT_EQ(Manager().State(), Caught);
  EXPECT_EQ(Result().Defeats, 1u);

  ASSERT_TRUE(Reaches(CaughtScene));
  level_.WaitForFade();
  EXPECT_EQ(Game::Camera().CurrentView().pose.position, Manager().Defeat().cameraPosition);
  // The defeat scene plays with its own camera while the level behind it is paused.
  EXPECT_FALSE(TimeRuns());

  ASSERT_TRUE(Reaches(Play));
  level_.WaitForFade();
  // Nothing gained between the checkpoint and the return is left among the keys.
  EXPECT_EQ(Manager().FoundKeys, 0u);
  EXPECT_EQ(Game::Camera().CurrentPreset(), CameraPreset::Play);
  EXPECT_TRUE(level_.WalkTo("e"));
}

TEST(GameModes, WithoutACheckpointACatchRestartsTheLevel) {
  TestLevel level(kLongHall, {.mode = PlayMode::NoCheckpoints});
  // The hero has to leave the start first, or standing at "1" afterwards would prove nothing.
  ASSERT_TRUE(level.WalkTo("e"));
  Manager().CatchHero({});
  ASSERT_TRUE(RunUntilInLevelState(level, CaughtScene));
  ASSERT_TRUE(RunUntilInLevelState(level, Play, 20));
  EXPECT_TRUE(level.HeroIsAt("1"));
  EXPECT_FALSE(Manager().IsPaused());
  level.WaitForFade();
}

TEST(GameModes, TheTestModeIgnoresCatches) {
  TestLevel level(kLongHall, {.mode = PlayMode::Test});
  Manager().CatchHero({});
  EXPECT_EQ(Manager().State(), Play);
}

TEST(GameModes, TheEditorIgnoresRequestsAndClicks) {
  TestLevel level(kLongHall, {.mode = PlayMode::Editor});
  Manager().RequestHintDialogue(Hint::kLeverDisabled, true);
  Manager().ShowReward(Asset::kFirstBonusKey, {}, Asset::kNone);
  Manager().TriggerVictory();
  level.Click({0.5f, 0.5f});
  // None of the three requests may leave a trace in the state, and the click cannot become an
  // order.
  EXPECT_EQ(Manager().State(), Play);
  EXPECT_FALSE(Manager().OrdersAllowed());
}

TEST(DebugSpeed, CyclesWithTheSpaceBarOnlyInADevelopmentBuild) {
  TestLevel level(kLongHall);
  // One press per value steps through the cycle and back to normal speed. In other builds the
  // speed stays at 1.
  for (const float speed : {0.1f, 0.01f, 1.0f}) {
    level.PressKey(Tresk::Key::Space);
    EXPECT_EQ(Game::GameClock().speed, kDevelopmentBuild ? speed : 1);
  }
}

TEST(LevelResult, ComparesThePlayWithItsPars) {
  // The preparation runs before the level starts, which lets the level pick up the tunables and
  // the profile. The pars are stored for level 3, whose objectives have index 2.
  TestLevel level(kLongHall, {.prepare = [](TestGame& game) {
                    game.SetTunable("Score_Par_Time_W01_L03", 5);
                    game.SetTunable("Score_Par_Defeat_W01_L03", 1);
                    game.SetTunable("Keyring_Full", 1);
                    Profile profile;
                    profile.progress.objectives[2] = Objective::kBonusFound;
                    game.WriteProfile(profile);
                  }});
  // The bonus found in an earlier play counts from the start, and the full keyring includes even
  // key 31.
  EXPECT_TRUE(Result().BonusFound);
  EXPECT_TRUE(Manager().HasKey(31));
  Manager().OnCollectibleTaken();
  // Taking a collectible in a level without any is not counted, and none out of none counts as all
  // below.
  EXPECT_EQ(Result().CollectiblesTaken, 0u) << "the level holds none";

  // With a par of 5 seconds, 5.9 is still within it and 6.0 is not, so a started second does not
  // count. For defeats the par of 1 is itself allowed and 2 is too many.
  for (const auto& [seconds, defeats, within] : {std::tuple{5.9f, 1u, true}, {6.0f, 2u, false}}) {
    ASSERT_TRUE(level.RunUntil([&] { return Manager().PlayTime() >= seconds; }));
    Result().Defeats = defeats;
    Manager().ComputeResult();
    EXPECT_EQ(Result().TimeWithinPar, within);
    EXPECT_EQ(Result().DefeatsWithinPar, within);
    EXPECT_TRUE(Result().AllCollectibles);
  }
}

}  // namespace
