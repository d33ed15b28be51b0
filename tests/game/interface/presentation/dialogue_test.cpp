/*
 * Tests dialogues from their source text to the screen. WriteScript compiles a small script, adds
 * hand-made rows and writes the banks into the game's overlay; it runs as the level's prepare
 * step, so the texts exist before the level starts. A test then requests a dialogue by number and
 * reads it line by line with clicks or a gamepad button. Other tests cover the grammar of the row
 * codes, the dialogues of the sample and the messages for mistakes in a script.
 */
#include "game/actors/heroes/player_manager.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/resources/asset_table.h"
#include "game/interface/presentation/dialogue_sequencer.h"
#include "sample/interface/dialogues.h"
#include "tests/support/test_level.h"
#include "tests/support/test_pages.h"

namespace {

using namespace Testing;
using PageName::kDialogue;
using PageName::kHud;

constexpr std::string_view kRoom = R"(
  #########
  #.......#
  #.2.1.3.#
  #.......#
  #########)";

// The wide fourth line fills its box, the tip has a second wording for the gamepad, and "Hero" is
// whoever is being played. Dialogue 13 is a lesson that ends by an action.
constexpr std::string_view kScript = R"(
level 1
dialogue 1
  Averan: The gate is shut.
  Averan worried: And I see no lever.
  Oru happy: You are standing on it.
  Hask: Whoever wrote this line wanted to learn how many wide words the box would hold, and went on until there was no more room for them.
  Vek worried: Please don't jump.
  Quolo happy: Tweet!
  Tip: Click a lever.
    pad: Press BUT_ACT.
  Hero: Right.
dialogue 2
  Oru: Only this.
dialogue 13
  Tip: Choose Oru.)";

void WriteScript(TestGame& game) {
  Sample::TextBanks banks;
  Sample::CompileDialogues(Sample::ParseSource("the test's script", kScript), banks);
  for (const char* code : {"L01_D20_E01_VEK_G", "L01_D20_E02_ORU_D", "L01_D20_E04_VEK_G", "L01_D21_E01_VEK",
                           "L01_D22_E01_JOV_D_POS", "L01_D22_E02_JOV_D_NEG"}) {
    banks.Add(TextBank::Dialog, std::string("raw#") + code, {{LanguageId::ENG, code}});
  }
  banks.Write(Sample::DataFolder(game.Overlay().Path()));
}

DialogueSequencer& Sequencer() { return Game::Manager().Dialogue(); }

void Begin(TestLevel& level, int dialogue, bool global = false) {
  // This only requests the dialogue, and the steps that follow give the game time to begin it.
  Game::Manager().RequestHintDialogue(dialogue, global);
  level.Step(3);
}

void Confirm(TestLevel& level) { level.Click({0.5f, 0.2f}); }

// The wait matters: a click that comes too early in a line is dropped, and the line would stay.
void ReadOn(TestLevel& level) {
  level.RunFor(0.9);
  Confirm(level);
}

TEST(DialogueCode, FollowsItsGrammar) {
  using enum DialogueSpeaker;
  using enum DialogueMood;
  // The last value is true for G and false for D. VID needs no side, a missing mood counts as
  // neutral just like NEU, and lower case is accepted.
  const std::pair<const char*, DialogueCode> good[] = {
      {"L03_D12_E01_ORU_G_POS", {3, 12, 1, Oru, Positive, true}},
      {"l0_d7_e120_act_d_neg", {0, 7, 120, CurrentHero, Negative, false}},
      {"L30_D01_E02_JOV_D_NEU", {30, 1, 2, Harvane, Neutral, false}},
      {"L01_D01_E01_VID", {1, 1, 1, Nobody, Neutral, false}},
  };
  for (const auto& [text, code] : good) {
    EXPECT_EQ(ParseDialogueCode(text), code) << text;
    // The round trip compares codes and not texts, as several spellings can stand for one code.
    EXPECT_EQ(ParseDialogueCode(FormatDialogueCode(code)), code) << text;
  }
  // Refused are, among others, a missing or negative number, a speaker without a side, a mood in
  // the side's place, unknown or overlong names, a trailing underscore and a number too large for
  // an int.
  for (const char* text : {"", "L01_D01_E01", "L_D01_E01_VID", "L-1_D01_E01_VID", "L01_D01_E01_ORU",
                           "L01_D01_E01_ORU_POS", "L01_D01_E01_BOB_G", "L01_D01_E01_ORUS_G",
                           "L01_D01_E01_ORU_G_SAD", "L01_D01_E01_ORU_G_POS_", "L99999999999_D01_E01_VID"}) {
    EXPECT_FALSE(ParseDialogueCode(text)) << text;
  }
}

TEST(Dialogue, RunsLineByLineWhileTheLevelWaits) {
  TestLevel level(kRoom, {.number = 1,
                          .firstHero = Hero::kVek,
                          .drawn = true,
                          .windowSize = {1024, 768},
                          .prepare = WriteScript});
  level.SetStep(0.1);
  Begin(level, 1);
  EXPECT_TRUE(Game::Manager().IsPaused());

  struct Line {
    std::string group, name, text, portrait;
  };
  // What each script line should become. The portrait's number follows the mood: 1 for none, 2 for
  // happy, 3 for worried. Hask is shown under a longer name, and the final "Hero" line is spoken
  // by Vek because the level starts with him.
  const Line lines[] = {
      {"GROUP_L", "Averan", "The gate", "AVERAN_1"}, {"GROUP_L", "Averan", "And I", "AVERAN_3"},
      {"GROUP_R", "Oru", "You are", "ORU_2"},        {"GROUP_R", "Marshal Hask", "Whoever", "HARVANE_01"},
      {"GROUP_L", "Vek", "Please", "VEK_3"},         {"GROUP_R", "Quolo", "Tweet", "QUOLO_2"},
      {"GROUP_C", "", "Click a lever", ""},          {"GROUP_L", "Vek", "Right", "VEK_1"},
  };
  for (const Line& line : lines) {
    SCOPED_TRACE(line.text);
    level.RunFor(0.9);
    EXPECT_TRUE(TextOf(kDialogue, line.group + "/TEXT_TUTO").starts_with(line.text));
    EXPECT_FALSE(ItemOf(kDialogue, line.group + "/TEXT_TUTO").As<Menu::CItemText>()->Text().overflow);
    EXPECT_TRUE(IsOnScreen(kDialogue, line.group + "/PICTO_SKIP"));
    for (const char* container : {"CONTAINER_DOWN_LEFT", "CONTAINER_DOWN_RIGHT"}) {
      for (const Menu::CItem* portrait : ItemOf(kDialogue, container).Children()) {
        // Exactly the speaker's portrait may be visible. For the tip the wanted name is empty, so
        // no named portrait matches and all must be hidden.
        EXPECT_EQ(portrait->IsVisible(), portrait->Name() == line.portrait) << portrait->Name();
      }
    }
    if (!line.name.empty()) {
      EXPECT_EQ(TextOf(kDialogue, line.group + "/TEXT_TUTO_NAMES"), line.name);
      // The portrait stands in the left half of the screen exactly when the left group is
      // speaking.
      EXPECT_EQ(CentreOf(kDialogue, line.portrait).x < 0.5f, line.group == "GROUP_L");
    }
    EXPECT_FALSE(IsOnScreen(kHud, "BUTTON_RESTART"));
    // The loop variable refers into the array, so the subtraction gives the line's index, from 0
    // to 7.
    level.Screenshot().Keep("dialogue_" + std::to_string(&line - lines));
    Confirm(level);
  }
  EXPECT_FALSE(Sequencer().IsRunning());
  EXPECT_FALSE(Game::Manager().IsPaused());
}

TEST(Dialogue, AClickThatComesTooSoonIsForgotten) {
  TestLevel level(kRoom, {.number = 1, .prepare = WriteScript});
  Begin(level, 2);
  // Early enough in the line for the click to be refused. After another second the dialogue still
  // runs, so the click was not kept for later either.
  level.RunFor(0.52);
  Confirm(level);
  EXPECT_FALSE(IsOnScreen(kDialogue, "GROUP_L/PICTO_SKIP"));
  level.RunFor(1);
  EXPECT_TRUE(Sequencer().IsRunning());
}

TEST(Dialogue, ArabicOnANarrowScreenIsMirroredAndFits) {
  TestLevel level(kRoom,
                  {.number = 1, .drawn = true, .windowSize = {1024, 768}, .prepare = [](TestGame& game) {
                     game.WriteProfile({.options = {.language = LanguageId::ARB}, .progress = {}});
                   }});
  level.SetStep(0.25);
  Game::Manager().ShowReward(Asset::kBonusPage, level.Spot("1"), Asset::kNone);
  level.RunFor(4);
  // The picture that invites to go on lies in the left half of the screen here, which is the
  // mirrored place.
  EXPECT_LT(CentreOf(kDialogue, "GROUP_C/PICTO_SKIP").x, 0.5f);
  EXPECT_FALSE(ItemOf(kDialogue, "GROUP_C/TEXT_TUTO").As<Menu::CItemText>()->Text().overflow);
  level.Screenshot().Keep("dialogue_arabic");
}

TEST(Dialogue, EndsWhereItsRowsStopMakingSense) {
  TestLevel level(kRoom, {.number = 1, .prepare = WriteScript});
  const std::pair<int, int> linesShown[] = {{20, 2}, {21, 0}, {22, 2}, {50, 0}};
  for (const auto& [dialogue, wanted] : linesShown) {
    Begin(level, dialogue);
    int lines = 0;
    // The cap of 5 keeps a dialogue that never ends from hanging the test; it would show up as a
    // wrong count.
    for (; Sequencer().IsRunning() && lines < 5; ++lines) ReadOn(level);
    EXPECT_EQ(lines, wanted) << dialogue;
    level.WaitForControl();
  }
}

TEST(Dialogue, OneThatFollowsAtOnceFindsThePortraitsAtHome) {
  TestLevel level(kRoom, {.number = 1, .prepare = WriteScript});
  Begin(level, 2);
  level.RunFor(1);
  // Taken after a full second, when the portrait has come to rest.
  const Tresk::Vector2 home = CentreOf(kDialogue, "ORU_1");
  Sequencer().Start(0, 0, 20, false);
  ReadOn(level);
  // Dialogue 20 is now 0.2 seconds into its second line, which is Oru's. Starting dialogue 2 at
  // this moment must put his portrait in its usual place and leave nothing of Vek's.
  level.RunFor(0.2);
  Sequencer().Start(0, 0, 2, false);
  level.RunFor(1);
  EXPECT_LT(Length(CentreOf(kDialogue, "ORU_1") - home), 1e-4f);
  EXPECT_FALSE(IsOnScreen(kDialogue, "VEK_1"));
}

TEST(Dialogue, ALessonWaitsForWhatItTeaches) {
  TestLevel level(kRoom, {.number = 1, .drawn = true, .prepare = WriteScript});
  level.SetStep(0.1);
  Begin(level, 13);
  // Confirming does not close this tip. It stays, without the picture for skipping, until the
  // player chooses Oru.
  ReadOn(level);
  ASSERT_TRUE(Sequencer().AwaitsAction());
  EXPECT_FALSE(IsOnScreen(kDialogue, "GROUP_C/PICTO_SKIP"));
  level.Screenshot().Keep("dialogue_lesson");
  ClickItem(level, kHud, "ICON_PERSO_1/BUTTON_01");
  level.Step(2);
  EXPECT_FALSE(Sequencer().IsRunning());
  EXPECT_EQ(Game::World().Players().CurrentHeroIndex(), Hero::kOru);
}

TEST(Dialogue, TheGamepadHasItsOwnWordingAndButton) {
  TestLevel level(kRoom, {.number = 1, .prepare = [](TestGame& game) {
                            WriteScript(game);
                            game.WriteProfile({.options = {.inputMode = InputMode::Gamepad}, .progress = {}});
                            game.PlugInPad();
                          }});
  Begin(level, 1);
  // Six presses pass the six spoken lines, so that the seventh, the tip, is the one on screen
  // below.
  for (int line = 0; line < 6; ++line) {
    level.RunFor(0.9);
    level.PressPadButton(Tresk::PadKey::A);
  }
  level.RunFor(0.9);
  EXPECT_TRUE(TextOf(kDialogue, "GROUP_C/TEXT_TUTO").starts_with("Press"));
  EXPECT_TRUE(IsOnScreen(kDialogue, "GROUP_C/PICTO_SKIP_GAMEPAD"));
  EXPECT_FALSE(IsOnScreen(kDialogue, "GROUP_C/PICTO_SKIP"));
}

TEST(Dialogue, TheSampleHasOneForEveryHint) {
  constexpr int kUnusedHint = 10, kLastHint = 42;
  TestLevel level(kRoom);
  for (int hint = 1; hint <= kLastHint; ++hint) {
    Sequencer().Start(0, 2, hint, true);
    EXPECT_EQ(Sequencer().IsRunning(), hint != kUnusedHint) << hint;
    // Without this, the dialogue of hint 9 could still be running when hint 10 is checked for
    // having none.
    Sequencer().Close();
  }
}

TEST(DialogueSource, AMistakeNamesItsLine) {
  const std::pair<const char*, const char*> mistakes[] = {
      {"dialogue 1", "script:1: say first which level"},
      {"level 2\nOru: Hello.", "script:2: the line is in no dialogue"},
      {"level 2\ndialogue 1\nOru angry: Hello.", "script:3: .*angry"},
      {"level 2\ndialogue 1\nOru: Hello.\ndialogue 1", "script:4: .*already"},
  };
  for (const auto& [source, message] : mistakes) {
    Sample::TextBanks banks;
    // A mistake ends the whole process, so the compiler runs in a child process. The message is a
    // pattern matched against its error output, and the number in it is the line of the source.
    EXPECT_EXIT(Sample::CompileDialogues(Sample::ParseSource("script", source), banks),
                testing::ExitedWithCode(1), message);
  }
}

}  // namespace
