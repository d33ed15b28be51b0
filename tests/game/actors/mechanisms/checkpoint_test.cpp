/*
 * Saves checkpoints at awkward moments of a chain, restores them and checks what the door, the
 * switch or the camera does next. Each test builds a Puzzle from the shared room, works a control
 * until the moment of interest and then goes back through Game::World().RestoreCheckpoint(). What
 * follows gets only a short time to happen, so a dependent that was never told of a change shows
 * up as a failure.
 */
#include "game/actors/mechanisms/controls/mechanism_plate.h"
#include "game/actors/mechanisms/controls/mechanism_switch.h"
#include "tests/game/actors/mechanisms/puzzle.h"

// A checkpoint is saved in the very frame in which a chain ends, when its dependents have yet to react.

namespace Testing {
namespace {

std::string Room(const std::string& legend) {
  // The passed text is appended to the end of the legend, so it can hold several entries separated
  // by newlines.
  return R"(
    #####D#####
    #.........#
    #.1..P..a.#
    #.........#
    #.L.2.3.M.#
    ###########
  legend
    L lever
    M lever
  )" + legend;
}

TEST(Checkpoint, APlateThatWasComingUpLetsGoOfItsDoor) {
  Puzzle level(Room("P plate\nD door when=P"));
  const auto& plate = level.Get<CMechanismPlate>("P");
  ASSERT_TRUE(level.WalkTo("P"));
  ASSERT_TRUE(level.Activates("D"));
  // Walking off to a takes the weight from the plate. The run stops while the plate is still
  // Releasing, so the save catches it between down and up.
  level.Click("a");
  ASSERT_TRUE(level.RunUntil([&] { return plate.AnimState() == PlateState::Releasing; }, 5));
  level.SaveLastCheckpoint();

  ASSERT_TRUE(Game::World().RestoreCheckpoint());
  EXPECT_TRUE(level.TurnsOn("D", false, 0.5));
}

TEST(Checkpoint, APlateUnderAWeightHoldsItsDoorThroughout) {
  Puzzle level(Room("P plate\nweight stone at=P\nD door when=P"));
  ASSERT_TRUE(level.Activates("D"));
  level.SaveLastCheckpoint();
  ASSERT_TRUE(Game::World().RestoreCheckpoint());
  EXPECT_FALSE(level.TurnsOn("D", false, 1));
}

TEST(Checkpoint, AControlThatHadJustBeenDisabledLetsGoOfItsDoor) {
  for (const std::string control :
       {"plate when=L on\nweight stone at=P", "switch when=L on time=50", "trigger when=L on room"}) {
    SCOPED_TRACE(control);
    Puzzle level(Room("D door when=P\nP " + control));
    if (level["P"].IsUsable()) level.Work("P");
    ASSERT_TRUE(level.Activates("D"));
    level.SaveLastCheckpoint();
    level.Work("L");
    // No time is run between working L and this save, so D has had no chance to react to P being
    // disabled.
    Game::World().Section().SaveCheckpoint();

    ASSERT_TRUE(Game::World().RestoreCheckpoint());
    EXPECT_TRUE(level.TurnsOn("D", false, 0.5));
  }
}

TEST(Checkpoint, ASwitchThatWasPressedAfterItCanBeEnabledAgain) {
  Puzzle level(Room("P switch when=L on\nD door when=P"));
  level.Work("L");
  level.RunFor(2);
  level.SaveLastCheckpoint();
  // Both rounds start from the same checkpoint, so the second also shows that a restore leaves
  // nothing of the earlier press behind.
  for (int attempt = 0; attempt < 2; ++attempt) {
    level.Work("L");
    ASSERT_TRUE(level.TurnsOn("P", true, 1)) << attempt;
    level.RunFor(1);
    level.Use("P");
    EXPECT_TRUE(level.Activates("D"));
    ASSERT_TRUE(Game::World().RestoreCheckpoint());
  }
}

TEST(Checkpoint, ASwitchThatWasGoingDownStaysPressedForGood) {
  Puzzle level(Room("P switch when=L\nD door when=P"));
  level.Work("L");
  level.RunFor(2);
  level.Work("P");
  level.SaveLastCheckpoint();
  ASSERT_TRUE(Game::World().RestoreCheckpoint());
  // The first use of L enabled P and this one disables it again. P has no time limit, so its press
  // must outlast that.
  level.Work("L");
  EXPECT_FALSE(level.Activates("P", false, 1));
}

TEST(Checkpoint, ACameraStopThatWasOverDoesNotTakeTheFocusAgain) {
  Puzzle level(Room("P spot\nD door when=L show"));
  level.Work("L");
  ASSERT_TRUE(level.RunUntil([] { return Puzzle::Camera().IsChainIdle(); }, 10));
  Puzzle::StopCheckpoints();

  ASSERT_TRUE(Game::World().RestoreCheckpoint());
  // The show was over before the restore, so D has to come back on without the camera turning to
  // it.
  level.RunFor(0.2);
  EXPECT_TRUE(level["D"].IsOn());
  EXPECT_FALSE(Puzzle::Camera().focusActive);
}

}  // namespace
}  // namespace Testing
