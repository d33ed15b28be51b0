/*
 * Plays cut-scenes with scripted input and checks skipping, polling, fading and subtitles.
 * PlayVideoWithSubtitles returns only when the film is over, so the tests act and observe from a
 * hook that runs at each poll of the devices. PlayIntro installs that hook, removes it again and
 * checks what must hold after every film: a black screen and no subtitle page. The later tests
 * feed rows and keys to the subtitle code without playing a film.
 */
#include "authoring/text_bank_writer.h"
#include "engine/graphics/video/movie_player.h"
#include "engine/platform/input/input_state.h"
#include "game/framework/services/fade_manager.h"
#include "game/interface/presentation/cinematic_subtitles.h"
#include "game/interface/presentation/video_playback.h"
#include "game/interface/text/text_manager.h"
#include "tests/game/interface/page_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using namespace Testing;
using Tresk::MoviePlayer;

// Tells a page that is shown without text, which gives an empty string, from a page that is not
// shown at all.
std::string Subtitle() {
  return IsPageShown(PageName::kSubtitles) ? TextOf(PageName::kSubtitles, "TEXT") : "(hidden)";
}

/// Plays the first cut-scene, which lasts 8 seconds, and returns how far it got. `script` runs at each poll.
double PlayIntro(bool skippable, const std::function<void()>& script) {
  double reached = 0;
  ScriptedDevices().onPoll = [&] {
    // The furthest position is kept, so a lower one reported later does not hide how far the film
    // got.
    reached = std::max(reached, MoviePlayer::Position());
    script();
  };
  PlayVideoWithSubtitles(DubbedVideoPath(LanguageId::ENG, kCutsceneFiles[0]), skippable, 0);
  // The hook refers to local variables of this function and must not outlive them.
  ScriptedDevices().onPoll = nullptr;
  EXPECT_EQ(Game::Fade().Main().Level(), 1);
  EXPECT_EQ(Subtitle(), "(hidden)");
  return reached;
}

TEST(Video, ASkipIsSeenAtWhicheverPollItCameAndFadesOutFirst) {
  PageStage game({.step = 0.05});
  for (const bool skippable : {true, false}) {
    // One poll a frame, 0.05 s apart: the press comes 1 s into the cut-scene.
    for (const int pressedPoll : {20, 21}) {
      int poll = 0;
      // The key is down for a single poll and up again at the next. Pressed at 1 s, a skippable
      // film gets to about 1.5 s, because it keeps running while it fades out; otherwise it plays
      // all 8 seconds.
      const double reached = PlayIntro(skippable, [&] { SetKey(Tresk::Key::Escape, ++poll == pressedPoll); });
      EXPECT_NEAR(reached, skippable ? 1.5 : 8, 0.15);
    }
  }
}

TEST(Video, TheDevicesArePolledOnceAFrame) {
  constexpr double kStep = 0.05;
  PageStage game({.step = kStep});
  int polls = 0;
  // Held from the first poll to the last; no key that skips.
  PlayIntro(true, [&] {
    ++polls;
    SetKey(Tresk::Key::X, true);
  });
  SetKey(Tresk::Key::X, false);
  // The cut-scene lasts 8 seconds: 160 frames of 0.05 s, each with one poll.
  EXPECT_NEAR(polls, 8 / kStep, 3);
  // The held time matches the length of the film only if each frame's time is counted once.
  EXPECT_NEAR(Game::KeyboardAndMouse().heldTime[Tresk::Key::X], 8, 0.15);
}

TEST(Video, AMissingFileStillLeavesTheScreenBlack) {
  TestGame game;
  game.RunToMenus();
  const LogCapture log;
  PlayVideoWithSubtitles("nowhere.wmv", true, 0);
  // The black has to last: more frames pass before the level is checked.
  game.Step(30);
  EXPECT_EQ(Game::Fade().Main().Level(), 1);
}

/// What the player sees of the videos at start-up and of the first cut-scene, from a profile with that
/// language word: a hash of every frame, and whether the subtitle page came up.
std::pair<uint64_t, bool> FilmsSeenWith(int32_t languageWord) {
  uint64_t frames = Picture::kHashStart;
  bool subtitled = false;
  const auto look = [&] {
    // Polls also happen in the menus, and only those with a film open count.
    if (!MoviePlayer::opened) return;
    // Each hash starts from the one before, so the result depends on every frame and on their
    // order.
    frames = Picture::Capture().Hash(frames);
    subtitled |= IsPageShown(PageName::kSubtitles);
  };
  TestGame game({.backend = Host::Backend::Real, .step = 0.1, .playIntroVideos = true, .onPoll = look});
  // Written before the menus are reached, so that the films at start-up already follow this
  // language.
  game.WriteProfile({.options = {.language = static_cast<LanguageId>(languageWord)}, .progress = {}});
  game.RunToMenus();
  ClickItem(game, PageName::kTitle, "BUTTON_PLAY");
  EXPECT_TRUE(game.RunUntilState(FlowState::LevelLoading)) << languageWord;
  ScriptedDevices().onPoll = nullptr;
  return {frames, subtitled};
}

TEST(Video, AProfileWithAnUnsupportedLanguagePlaysTheEnglishFilms) {
  // The English films speak English and show their lines in their pictures: no subtitle page comes over them.
  const auto english = FilmsSeenWith(0);
  EXPECT_FALSE(english.second);
  // Both the frames and the absence of subtitles must equal those of English.
  for (const int32_t word : {5, 14, 999}) EXPECT_EQ(FilmsSeenWith(word), english) << word;
}

TEST(Subtitles, GermanLinesComeAndGoOnTime) {
  PageStage game({.backend = Host::Backend::Real, .step = 0.05});
  Game::Text().SetLanguage(LanguageId::GER);
  std::vector<std::string> lines;
  std::vector<double> times;
  PlayIntro(false, [&] {
    // Only changes are recorded, so both lists grow together and each time is the moment its line
    // appeared. The first poll always adds an entry.
    if (!lines.empty() && lines.back() == Subtitle()) return;
    lines.push_back(Subtitle());
    times.push_back(MoviePlayer::Position());
    if (lines.size() == 4) game.Screenshot().Keep("subtitle");
  });
  using testing::DoubleNear;
  using testing::StartsWith;
  ASSERT_THAT(lines, testing::ElementsAre("", StartsWith("Die Lampe"), "", StartsWith("Averan: Marschall"),
                                          "(hidden)"));
  // The first line stands from 0.4 to 3.9 and the second from 4.2 to 7.7, each within about three
  // frames of 0.05.
  EXPECT_THAT(times, testing::Pointwise(DoubleNear(0.16), {0.0, 0.4, 3.9, 4.2, 7.7}));
}

TEST(Subtitles, EveryCutsceneHasThemInTheTranslatedLanguagesOnly) {
  PageStage game;
  for (const LanguageId language : kSupportedLanguages) {
    Game::Text().SetLanguage(language);
    const bool translated =
        IsDubbedLanguage(language) || language == LanguageId::GER || language == LanguageId::ARB;
    for (int cutscene = 0; cutscene < kCutsceneCount; ++cutscene) {
      CinematicSubtitles subtitles;
      subtitles.Start(cutscene);
      for (const float time : {2.0f, 6.0f, 6.0f}) subtitles.Update(time);
      // Twenty characters tell a real line from both an empty text and "(hidden)", which has
      // eight.
      EXPECT_EQ(Subtitle().size() > 20, translated) << cutscene;
      subtitles.Stop();
    }
  }
}

TEST(Subtitles, KeysAreReadStrictly) {
  // 1:2:3,50 is 3600 + 120 + 3 + 0.5 = 3723.5 seconds, and 0_0_9_5 is 9.05, as the last field
  // counts hundredths. Separators may vary, and the number 02 becomes index 1.
  const auto row = CinematicSubtitleRow::Parse("CIN_30_TEXT_02#1:2:3,50ab0_0_9_5");
  ASSERT_TRUE(row);
  EXPECT_THAT(*row, testing::FieldsAre("CIN_30", 1, 3723.5f, 9.05f));
  // Each key breaks one thing, such as a missing number, a letter in a time, a field too few, a
  // value that overflows or a name that is too long.
  for (const std::string& key : std::initializer_list<std::string>{
           "A_TEXT_01", "A#0:0:0:0--0:0:1:0", "A_TEXT_#0:0:0:0--0:0:1:0", "A_TEXT_01#0:0:x:0--0:0:1:0",
           "A_TEXT_01#0:0:0:0--0:0:1", "A_TEXT_01#0:0:0:0--0:0:99999999999:0",
           std::string(40, 'A') + "_TEXT_01#0:0:0:0--0:0:1:0"}) {
    EXPECT_FALSE(CinematicSubtitleRow::Parse(key)) << key;
  }
}

TEST(Subtitles, EndAtAGapAnotherCutsceneOrABadKey) {
  PageStage game;
  // The row after the first is number 3 instead of 2, belongs to another cut-scene, or has no
  // times. In each case "Two" must never appear.
  for (const std::string next :
       {"CIN_00_TEXT_03#0:0:1:0--0:0:9:0", "CIN_30_TEXT_02#0:0:1:0--0:0:9:0", "CIN_00_TEXT_02#"}) {
    const Authoring::TextRow rows[] = {{"CIN_00_TEXT_01#0:0:0:0--0:0:1:0", {u"One"}}, {next, {u"Two"}}};
    game.Overlay().Write("Text/OE/SUB_TITLES.bin", Authoring::WriteTextBank(rows));
    // From the second turn on the language is already Polish. Going through English makes it a
    // change again, so the file just written is read.
    Game::Text().SetLanguage(LanguageId::ENG);
    Game::Text().SetLanguage(LanguageId::POL);
    CinematicSubtitles subtitles;
    subtitles.Start(0);
    subtitles.Update(1);
    EXPECT_EQ(Subtitle(), "One");
    subtitles.Update(2);
    EXPECT_EQ(Subtitle(), "(hidden)") << next;
  }
}

}  // namespace
