#include "game/framework/progress/profile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>

#include "authoring/byte_writer.h"
#include "game/framework/progress/profile_manager.h"
#include "host/system/files.h"
#include "tests/support/damage.h"
#include "tests/support/log_capture.h"
#include "tests/support/normal_user.h"
#include "tests/support/test_engine.h"
#include "tests/support/test_pages.h"

namespace {

using Authoring::Bytes;

constexpr size_t kFurthestStepOffset = 280;

/// A file with these 32-bit values at these offsets, and zeros elsewhere.
Bytes SaveFileWith(std::initializer_list<std::pair<size_t, int32_t>> words) {
  Authoring::ByteWriter writer;
  writer.WriteZeros(284);
  for (const auto& [offset, value] : words) writer.Patch(offset, value);
  return writer.Take();
}

class ProfileFile : public testing::Test {
 protected:
  void Read(std::span<const uint8_t> file) {
    engine.Documents().Write("Saves/Save.dat", file);
    profile.ReadProfile();
  }
  Bytes Stored() const { return Authoring::LoadFile(engine.Documents().Path("Saves/Save.dat")); }

  Testing::TestEngine engine;
  CProfileManager profile;
};

TEST_F(ProfileFile, ReadsEveryFieldWhateverTheSizeAndVersionAndSavesThemBack) {
  const Bytes file = SaveFileWith({{0, 7},
                                   {4, 99},
                                   {12, 1},
                                   {20, 1},
                                   {24, 12},
                                   {28, 1},
                                   {32, 77},
                                   {36, 1},
                                   {40, 0xF},
                                   {40 + 4 * 29, 0xA},
                                   {160, 1500},
                                   {160 + 4 * 29, 42},
                                   {280, 21}});
  Read(file);
  EXPECT_EQ(profile.options, (ProfileOptions{false, true, false, InputMode::Gamepad, LanguageId::ARB, true}));
  EXPECT_EQ(profile.progress.bestScores.front(), 1500u);
  EXPECT_EQ(profile.progress.bestScores.back(), 42u);
  EXPECT_EQ(profile.progress.furthestStep, 21);
  EXPECT_EQ(profile.CountProgressBits(), 4);
  EXPECT_EQ(profile.CountFlaggedLevels(), 2);

  profile.changed = true;
  EXPECT_TRUE(profile.Save());
  EXPECT_FALSE(profile.changed);
  Bytes expected = SaveFileWith({{0, 284}, {4, 4}});
  std::copy(file.begin() + 8, file.end(), expected.begin() + 8);
  EXPECT_EQ(Stored(), expected);
}

TEST_F(ProfileFile, KeepsOptionWordsThatItDoesNotWriteItselfAndTakesThemAsOn) {
  const Bytes file = SaveFileWith({{8, 5}, {12, -1}, {16, 2}, {20, 7}, {28, 3}});
  Read(file);
  EXPECT_EQ(profile.options,
            (ProfileOptions{5, 0xFFFFFFFF, 2, static_cast<InputMode>(7), LanguageId::ENG, 3}));
  EXPECT_TRUE(profile.options.UsesGamepad());

  profile.changed = true;
  EXPECT_TRUE(profile.Save());
  Bytes expected = SaveFileWith({{0, 284}, {4, 4}});
  std::copy(file.begin() + 8, file.end(), expected.begin() + 8);
  EXPECT_EQ(Stored(), expected);
}

TEST_F(ProfileFile, WhatAMissingOrShortFileLacksIsAsInANewProfile) {
  profile.ReadProfile();
  profile.Save();
  EXPECT_EQ(Stored(), SaveFileWith({{0, 284}, {4, 4}, {8, 1}, {12, 1}, {16, 1}, {36, 1}}));

  Read(Bytes(10));
  EXPECT_EQ(static_cast<Profile&>(profile), (Profile{.options = {.sound = false}, .progress = {}}));
}

TEST_F(ProfileFile, AnUnsupportedLanguageReadsAndIsSavedAsEnglish) {
  constexpr size_t kLanguageOffset = 24;
  // Portuguese has no texts of its own in every data folder, but it is a language that the game offers.
  for (const auto& [stored, read] : {std::pair{5, LanguageId::ENG},
                                     {7, LanguageId::ENG},
                                     {14, LanguageId::ENG},
                                     {999, LanguageId::ENG},
                                     {-1, LanguageId::ENG},
                                     {10, LanguageId::POR},
                                     {12, LanguageId::ARB},
                                     {13, LanguageId::POL}}) {
    Read(SaveFileWith({{kLanguageOffset, stored}}));
    EXPECT_EQ(profile.options.language, read) << stored;
    profile.changed = true;
    ASSERT_TRUE(profile.Save());
    int32_t saved = 0;
    std::memcpy(&saved, Stored().data() + kLanguageOffset, sizeof saved);
    EXPECT_EQ(saved, static_cast<int32_t>(read)) << stored;
  }
}

TEST_F(ProfileFile, TheFurthestStepBecomesOneFromWhichPlayCanResume) {
  for (const auto& [stored, read] :
       {std::pair{34, 34}, {35, 36}, {54, 54}, {60, 54}, {-1, 0}, {INT32_MIN, 0}}) {
    Read(SaveFileWith({{kFurthestStepOffset, stored}}));
    EXPECT_EQ(profile.progress.furthestStep, read) << stored;
  }
}

TEST_F(ProfileFile, SurvivesDamage) {
  Testing::RunDamageTest(SaveFileWith({{kFurthestStepOffset, 20}}), [&](auto file) {
    Read(file);
    EXPECT_GE(profile.progress.furthestStep, 0);
    EXPECT_LE(profile.progress.furthestStep, 54);
    return true;
  });
}

TEST_F(ProfileFile, AFailedSaveIsLoggedAndStaysPending) {
  std::filesystem::create_directories(engine.Documents().Path("Saves/Save.dat/in the way"));
  Testing::LogCapture log;
  profile.changed = true;
  EXPECT_FALSE(profile.Save());
  EXPECT_TRUE(profile.changed);
  EXPECT_TRUE(log.Contains("Save.dat"));
}

TEST_F(ProfileFile, AProcessKilledWhileSavingLeavesAWholeProfile) {
  const auto saveWithScore = [&](uint32_t score) {
    profile.progress.bestScores.fill(score);
    profile.Save();
  };
  saveWithScore(1);
  const Bytes first = Stored();
  saveWithScore(2);
  const Bytes second = Stored();

  for (int round = 0; round < 20; ++round) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    // The child saves until it is killed.
    if (saver == 0)
      for (uint32_t i = 0;; ++i) saveWithScore(1 + i % 2);
    usleep(2000 + 300 * round);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    EXPECT_TRUE(Stored() == first || Stored() == second);
  }
}

using namespace PageName;
using Testing::TestGame;

/// Progress that a player would not like to lose.
Profile PlayersProfile() {
  Profile profile;
  profile.options.language = LanguageId::GER;
  profile.progress.objectives[0] = Objective::kAll;
  profile.progress.furthestStep = 20;
  return profile;
}

/// As a player does it: the help goes off in the options, and going back to the title saves the profile.
void TurnTheHelpOff(TestGame& game) {
  ClickItem(game, kTitle, "BUTTON_PREFS");
  ASSERT_TRUE(WaitForPage(game, kOptions, 5));
  ClickItem(game, kOptions, "BUTTON_HELP");
  ClickItem(game, kOptions, "BUTTON_BACK");
  ASSERT_TRUE(WaitForPage(game, kTitle, 5));
}

/// The profile that the game plays and saves is a new one, with the help turned off.
void ExpectANewProfileWithoutHelp(const Profile& profile) {
  EXPECT_EQ(profile.progress, ProfileProgress{});
  EXPECT_FALSE(profile.options.help);
}

/// What the file holds. It may have to be made readable first, which its owner may do.
Bytes ContentsOf(const std::string& path) {
  EXPECT_EQ(chmod(path.c_str(), 0600), 0) << path;
  return Authoring::LoadFile(path);
}

/// Every file below the folder, by its path relative to that, as it is on disk.
std::set<std::string> FilesBelow(const std::string& folder) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_directory()) files.insert(std::filesystem::relative(entry.path(), folder).string());
  }
  return files;
}

TEST(UnreadableProfile, IsMovedAsideBeforeTheFirstSaveAndPlayGoesOnWithANewOne) {
  const auto play = [] {
    TestGame game;
    game.WriteProfile(PlayersProfile());
    const std::string path = game.Documents().Path(TestGame::ProfilePath());
    const Bytes stored = Authoring::LoadFile(path);
    // One that was moved aside before stays as it is.
    game.Documents().WriteText(TestGame::ProfilePath() + ".unreadable", "earlier");
    ASSERT_EQ(chmod(path.c_str(), 0), 0);

    const Testing::LogCapture log;
    game.RunToMenus();
    EXPECT_TRUE(log.Contains("Cannot read \"" + path + "\": Permission denied.")) << log.Text();
    EXPECT_EQ(Game::Profile().progress, ProfileProgress{});
    TurnTheHelpOff(game);

    const std::string aside = path + ".unreadable.2";
    EXPECT_TRUE(log.Contains("aside to \"" + aside + "\"")) << log.Text();
    struct stat status {};
    ASSERT_EQ(stat(aside.c_str(), &status), 0) << log.Text();
    EXPECT_EQ(status.st_mode & 07777, 0u) << "it is moved, not copied";
    EXPECT_EQ(ContentsOf(aside), stored);
    EXPECT_EQ(Authoring::LoadTextFile(path + ".unreadable"), "earlier");
    ASSERT_TRUE(game.SavedProfile());
    ExpectANewProfileWithoutHelp(*game.SavedProfile());
    EXPECT_FALSE(Game::Profile().changed);
  };
  EXPECT_TRUE(Testing::PassesAsNormalUser(play));
}

TEST(UnreadableProfile, IsTheOnlyFileThatASaveReplacesWhateverTwinsMatchItsName) {
  // Names match in any letter case: the exact one is read, else the lowest of those that match.
  for (const auto& [unreadable, twin] :
       {std::pair{"Save.dat", "save.dat"}, {"Save.dat", "SAVE.DAT"}, {"SAVE.DAT", "save.dat"}}) {
    const auto play = [&] {
      TestGame game;
      const std::string folder = std::filesystem::path(TestGame::ProfilePath()).parent_path();
      Profile earlier = PlayersProfile();
      earlier.progress.furthestStep = 30;
      const ProfileImage unreadableBytes = EncodeProfile(earlier),
                         twinBytes = EncodeProfile(PlayersProfile());
      const std::string path = game.Documents().Write(folder + "/" + unreadable, unreadableBytes);
      const std::string twinPath = game.Documents().Write(folder + "/" + twin, twinBytes);
      ASSERT_EQ(chmod(path.c_str(), 0), 0);

      const Testing::LogCapture log;
      game.RunToMenus();
      TurnTheHelpOff(game);

      const std::string aside = path + ".unreadable";
      EXPECT_TRUE(log.Contains("Cannot read \"" + path + "\"")) << log.Text();
      EXPECT_TRUE(log.Contains("Moved \"" + path + "\", which could not be read, aside to \"" + aside + "\""))
          << log.Text();
      EXPECT_TRUE(std::ranges::equal(Authoring::LoadFile(twinPath), twinBytes)) << "the twin is whole";
      EXPECT_TRUE(std::ranges::equal(ContentsOf(aside), unreadableBytes)) << "the unreadable one is whole";
      ProfileImage saved{};
      const Bytes savedBytes = Authoring::LoadFile(path);
      ASSERT_EQ(savedBytes.size(), saved.size()) << "the new profile has the name that was moved aside";
      std::ranges::copy(savedBytes, saved.begin());
      ExpectANewProfileWithoutHelp(DecodeProfile(saved));
      EXPECT_EQ(
          std::distance(std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()), {}),
          3);
    };
    EXPECT_TRUE(Testing::PassesAsNormalUser(play)) << unreadable << " beside " << twin;
  }
}

TEST(UnreadableProfile, ThatCannotBeMovedAsideIsNotSavedOverAndPlayGoesOn) {
  const auto play = [] {
    TestGame game;
    game.WriteProfile(PlayersProfile());
    const std::string path = game.Documents().Path(TestGame::ProfilePath());
    const std::string folder = std::filesystem::path(path).parent_path();
    const Bytes stored = Authoring::LoadFile(path);
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);

    const Testing::LogCapture log;
    game.RunToMenus();
    TurnTheHelpOff(game);
    EXPECT_TRUE(log.Contains("Cannot move \"" + path + "\" aside: Permission denied.")) << log.Text();
    ExpectANewProfileWithoutHelp(Game::Profile());
    EXPECT_TRUE(Game::Profile().changed) << "the save is tried again later";

    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    EXPECT_EQ(ContentsOf(path), stored);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  };
  EXPECT_TRUE(Testing::PassesAsNormalUser(play));
}

TEST(SaveFolder, IsTheOneThatTheLoadReadWhateverAppearsOrGoesWhileTheGameRuns) {
  namespace fs = std::filesystem;
  enum class Meanwhile { OtherIsMade, OtherIsMadeUnreadable, LoadedIsMovedAway, LoadedIsRemoved };
  struct Case {
    /// Holds the player's profile as the game starts. The setting names "Documents", in this letter case.
    std::string loaded;
    /// Another folder that answers to the save folder's name, with a profile that the game never loads.
    std::string other;
    Meanwhile meanwhile;
  };
  const Case cases[] = {
      {"Documents/quenhall/kvt - orvane", "Documents/Quenhall/KVT - Orvane", Meanwhile::OtherIsMade},
      {"documents/Quenhall/KVT - Orvane", "Documents/Quenhall/KVT - Orvane", Meanwhile::OtherIsMade},
      {"Documents/QUENHALL/KVT - Orvane", "Documents/quenhall/KVT - Orvane", Meanwhile::LoadedIsMovedAway},
      {"Documents/quenhall/kvt - orvane", "Documents/Quenhall/KVT - Orvane",
       Meanwhile::OtherIsMadeUnreadable},
      {"Documents/quenhall/kvt - orvane", "", Meanwhile::LoadedIsRemoved},
  };
  for (const Case& test : cases) {
    const auto play = [&] {
      TestGame game;
      const Testing::TempFolder& home = game.Documents();
      Host::SetDocumentsFolder(home.Path("Documents"));
      const std::string loaded = test.loaded + "/Save.dat", other = test.other + "/Save.dat";
      const std::string loadedTop = fs::path(test.loaded).parent_path(), movedTop = "Documents/put away";
      Profile neverLoaded = PlayersProfile();
      neverLoaded.progress.furthestStep = 30;
      const ProfileImage otherBytes = EncodeProfile(neverLoaded);
      const mode_t otherMode = test.meanwhile == Meanwhile::OtherIsMadeUnreadable ? 0 : 0644;
      const auto makeOther = [&] { ASSERT_EQ(chmod(home.Write(other, otherBytes).c_str(), otherMode), 0); };
      home.Write(loaded, EncodeProfile(PlayersProfile()));
      if (test.meanwhile == Meanwhile::LoadedIsMovedAway) makeOther();

      game.RunToMenus();
      ASSERT_EQ(Game::Profile().progress, PlayersProfile().progress);
      if (test.meanwhile == Meanwhile::OtherIsMade || test.meanwhile == Meanwhile::OtherIsMadeUnreadable)
        makeOther();
      if (test.meanwhile == Meanwhile::LoadedIsMovedAway)
        fs::rename(home.Path(loadedTop), home.Path(movedTop));
      if (test.meanwhile == Meanwhile::LoadedIsRemoved) fs::remove_all(home.Path(loadedTop));
      TurnTheHelpOff(game);

      std::set<std::string> expected{loaded};
      if (!test.other.empty()) expected.insert(other);
      if (test.meanwhile == Meanwhile::LoadedIsMovedAway)
        expected.insert(movedTop + "/KVT - Orvane/Save.dat");
      ASSERT_EQ(FilesBelow(home.Path()), expected) << "the save is where the load read, under that very name";
      ProfileImage saved{};
      ASSERT_EQ(Authoring::LoadFile(home.Path(loaded)).size(), saved.size());
      std::ranges::copy(Authoring::LoadFile(home.Path(loaded)), saved.begin());
      EXPECT_EQ(DecodeProfile(saved).progress, PlayersProfile().progress);
      EXPECT_FALSE(DecodeProfile(saved).options.help);
      if (test.other.empty()) return;
      struct stat status {};
      ASSERT_EQ(stat(home.Path(other).c_str(), &status), 0);
      EXPECT_EQ(status.st_mode & 07777, otherMode);
      EXPECT_TRUE(std::ranges::equal(ContentsOf(home.Path(other)), otherBytes)) << "never loaded, kept whole";
    };
    EXPECT_TRUE(Testing::PassesAsNormalUser(play)) << "case " << &test - cases << ": " << test.loaded;
  }
}

TEST(UnreadableProfile, ThatFailsToReadOnceOpenIsMovedAsideToo) {
  // The kernel opens this file, and then refuses to read it: the loopback device has no speed.
  const std::string failing = "/sys/class/net/lo/speed";
  const std::optional<Host::InputFile> file = Host::InputFile::Open(failing);
  std::array<uint8_t, 4> bytes{};
  if (!file || file->ReadAt(0, bytes)) GTEST_SKIP() << "No file here fails to read once open.";

  TestGame game;
  const std::string path = game.Documents().Path(TestGame::ProfilePath());
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::filesystem::create_symlink(failing, path);
  const Testing::LogCapture log;
  game.RunToMenus();
  EXPECT_TRUE(log.Contains("Cannot read \"" + path + "\": Invalid argument.")) << log.Text();
  TurnTheHelpOff(game);

  std::error_code error;
  EXPECT_EQ(std::filesystem::read_symlink(path + ".unreadable", error), failing) << log.Text();
  ASSERT_TRUE(game.SavedProfile());
  ExpectANewProfileWithoutHelp(*game.SavedProfile());
}

TEST(UnreadableProfile, SomethingOtherThanAFileStillCountsAsMissing) {
  TestGame game;
  const std::string path = game.Documents().Path(TestGame::ProfilePath());
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::filesystem::create_symlink("/dev/zero", path);
  const Testing::LogCapture log;
  game.RunToMenus();
  TurnTheHelpOff(game);
  EXPECT_FALSE(log.Contains("Save.dat")) << log.Text();
  EXPECT_FALSE(std::filesystem::exists(path + ".unreadable"));
  ASSERT_TRUE(game.SavedProfile());
  ExpectANewProfileWithoutHelp(*game.SavedProfile());
}

}  // namespace
