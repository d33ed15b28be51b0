#include "game/framework/progress/profile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <vector>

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

/// As a player who only looks: to the options and back, with no change. Leaving the title saves a profile
/// whose save is still pending.
void VisitTheOptions(TestGame& game) {
  ClickItem(game, kTitle, "BUTTON_PREFS");
  ASSERT_TRUE(WaitForPage(game, kOptions, 5));
  ClickItem(game, kOptions, "BUTTON_BACK");
  ASSERT_TRUE(WaitForPage(game, kTitle, 5));
}

/// Done to the folders below the home as a user may do it, before the game starts or while it runs.
struct FolderChange {
  enum class Kind {
    MakeOther,
    MakeOtherUnreadable,
    MakeEmpty,
    MakeAgainAtOnce,
    Lock,
    Rename,
    Remove,
    Link,
    ForbidWriting,
    AllowWriting,
    ForbidListing,
    AllowListing,
    LeaveNoRoom,
    LeaveRoom
  };
  Kind kind;
  /// Relative to the home. MakeOther puts a profile that the game never loads in this folder; Lock makes the
  /// file unreadable; MakeAgainAtOnce removes the folder and makes an empty one in its place, which may get
  /// its number. LeaveNoRoom and LeaveRoom take none: a file can no longer grow, or can again, as on a full
  /// disk.
  std::string path = "";
  /// For Rename, the new name; for Link, the folder that it leads to.
  std::string to = "";
};

/// `otherModes` gets the mode of each profile that MakeOther writes, by its path relative to the home.
void Apply(const FolderChange& change, const Testing::TempFolder& home, std::span<const uint8_t> otherBytes,
           std::map<std::string, mode_t>& otherModes) {
  namespace fs = std::filesystem;
  using enum FolderChange::Kind;
  const std::string path = home.Path(change.path);
  switch (change.kind) {
    case MakeOther:
    case MakeOtherUnreadable: {
      const mode_t mode = change.kind == MakeOther ? 0644 : 0;
      const std::string file = change.path + "/Save.dat";
      ASSERT_EQ(chmod(home.Write(file, otherBytes).c_str(), mode), 0);
      otherModes[file] = mode;
      break;
    }
    case MakeEmpty: fs::create_directories(path); break;
    case MakeAgainAtOnce:
      fs::remove_all(path);
      fs::create_directory(path);
      break;
    case Lock: ASSERT_EQ(chmod(path.c_str(), 0), 0); break;
    case Rename: fs::rename(path, home.Path(change.to)); break;
    case Remove: fs::remove_all(path); break;
    case Link:
      fs::create_directories(fs::path(path).parent_path());
      fs::create_directory_symlink(home.Path(change.to), path);
      break;
    case ForbidWriting:
      fs::create_directories(path);
      ASSERT_EQ(chmod(path.c_str(), 0555), 0);
      break;
    case AllowWriting: ASSERT_EQ(chmod(path.c_str(), 0755), 0); break;
    // Searched but not listed, as a folder of another user's of mode 0711 is.
    case ForbidListing: ASSERT_EQ(chmod(path.c_str(), 0311), 0); break;
    case AllowListing: ASSERT_EQ(chmod(path.c_str(), 0755), 0); break;
    case LeaveNoRoom:
    case LeaveRoom: {
      // The limit of a file's size stands for the disk: a write past it fails, with a reason of its own.
      signal(SIGXFSZ, SIG_IGN);
      rlimit limit{};
      ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
      limit.rlim_cur = change.kind == LeaveNoRoom ? 0 : limit.rlim_max;
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
      break;
    }
  }
}

/// The lines of the log that tell of a save refused for its folder or not written.
std::vector<std::string> RefusalsIn(const std::string& log) {
  std::vector<std::string> refusals;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("save folder") != std::string::npos || line.starts_with("Cannot write")) {
      refusals.push_back(line);
    }
  }
  return refusals;
}

TEST(SaveFolder, IsTheOneThatTheLoadReadWhateverAppearsOrGoesWhileTheGameRuns) {
  namespace fs = std::filesystem;
  using enum FolderChange::Kind;
  /// What a "Save.dat" holds at the end: the profile that the player saved with the help off, the player's
  /// profile as it was before, or the profile that the game never loads.
  enum class Holds { TheSave, ThePlayers, TheOther };
  enum class NextStart { LoadsTheSave, LoadsTheOther, StartsAfresh };
  struct Case {
    /// Holds the player's profile as the game starts; nothing does when empty. The setting names
    /// "Documents", in this letter case.
    std::string loaded;
    /// Before the start; once the title shows; after the help is turned off and saved.
    std::vector<FolderChange> before, meanwhile, later;
    /// Every file below the home after a second visit to the options, which saves a pending profile.
    std::map<std::string, Holds> files;
    NextStart next;
    /// What the log says, in order, of each save that the folder refused or that could not be written, with
    /// "~" for the home.
    std::vector<std::string> refusals = {};
  };
  const std::string kGame = "Documents/Quenhall/KVT - Orvane";
  const std::string kTaken =
      "Something other than the game's save folder has the name \"~/" + kGame + "\": nothing is saved there";
  const std::string kCannotMake = "Cannot make the save folder \"~/" + kGame + "\": Permission denied.";
  const std::string kHoldsAnother = "\" holds a profile that the game did not load as it started: nothing is";
  const std::string kNotAFolder = "The save folder \"~/" + kGame + "\" is something other than a folder";
  const Case cases[] = {
      // A twin made later, in the spelling that the next start prefers or in another.
      {"Documents/quenhall/kvt - orvane",
       {},
       {{MakeOther, kGame}},
       {},
       {{"Documents/quenhall/kvt - orvane/Save.dat", Holds::TheSave}, {kGame + "/Save.dat", Holds::TheOther}},
       NextStart::LoadsTheOther},
      {"documents/Quenhall/KVT - Orvane",
       {},
       {{MakeOther, kGame}},
       {},
       {{"documents/Quenhall/KVT - Orvane/Save.dat", Holds::TheSave}, {kGame + "/Save.dat", Holds::TheOther}},
       NextStart::LoadsTheOther},
      {"Documents/quenhall/kvt - orvane",
       {},
       {{MakeOtherUnreadable, kGame}},
       {},
       {{"Documents/quenhall/kvt - orvane/Save.dat", Holds::TheSave}, {kGame + "/Save.dat", Holds::TheOther}},
       NextStart::StartsAfresh},
      {kGame,
       {},
       {{MakeOther, "Documents/quenhall/kvt - orvane"}},
       {},
       {{kGame + "/Save.dat", Holds::TheSave}, {"Documents/quenhall/kvt - orvane/Save.dat", Holds::TheOther}},
       NextStart::LoadsTheSave},
      // Gone: made again under its own name, whatever else answers to it.
      {"Documents/QUENHALL/KVT - Orvane",
       {{MakeOther, "Documents/quenhall/KVT - Orvane"}},
       {{Rename, "Documents/QUENHALL", "Documents/put away"}},
       {},
       {{"Documents/QUENHALL/KVT - Orvane/Save.dat", Holds::TheSave},
        {"Documents/quenhall/KVT - Orvane/Save.dat", Holds::TheOther},
        {"Documents/put away/KVT - Orvane/Save.dat", Holds::ThePlayers}},
       NextStart::LoadsTheSave},
      {"Documents/quenhall/kvt - orvane",
       {},
       {{Remove, "Documents/quenhall"}},
       {},
       {{"Documents/quenhall/kvt - orvane/Save.dat", Holds::TheSave}},
       NextStart::LoadsTheSave},
      // Renamed to another letter case, at each level, to the game's own spelling and away from it; a file
      // that could not be read is moved aside where the folder is now.
      {"documents/Quenhall/KVT - Orvane",
       {},
       {{Rename, "documents", "Documents"}},
       {},
       {{kGame + "/Save.dat", Holds::TheSave}},
       NextStart::LoadsTheSave},
      {"Documents/quenhall/KVT - Orvane",
       {},
       {{Rename, "Documents/quenhall", "Documents/Quenhall"}},
       {},
       {{kGame + "/Save.dat", Holds::TheSave}},
       NextStart::LoadsTheSave},
      {"Documents/Quenhall/kvt - orvane",
       {},
       {{Rename, "Documents/Quenhall/kvt - orvane", kGame}},
       {},
       {{kGame + "/Save.dat", Holds::TheSave}},
       NextStart::LoadsTheSave},
      {"Documents/quenhall/KVT - Orvane",
       {{Lock, "Documents/quenhall/KVT - Orvane/Save.dat"}},
       {{Rename, "Documents/quenhall", "Documents/Quenhall"}},
       {},
       {{kGame + "/Save.dat", Holds::TheSave}, {kGame + "/Save.dat.unreadable", Holds::ThePlayers}},
       NextStart::LoadsTheSave},
      {kGame,
       {},
       {{Rename, "Documents/Quenhall", "Documents/QUENHALL"}},
       {},
       {{"Documents/QUENHALL/KVT - Orvane/Save.dat", Holds::TheSave}},
       NextStart::LoadsTheSave},
      // Another folder, or a link to one, in its place: nothing is written there.
      {kGame,
       {{MakeOther, "Elsewhere"}},
       {{Rename, kGame, "Documents/Quenhall/put away"}, {Link, kGame, "Elsewhere"}},
       {},
       {{"Documents/Quenhall/put away/Save.dat", Holds::ThePlayers}, {"Elsewhere/Save.dat", Holds::TheOther}},
       NextStart::LoadsTheOther,
       {kTaken}},
      {kGame,
       {{MakeOther, "Elsewhere/KVT - Orvane"}},
       {{Rename, "Documents/Quenhall", "Documents/Earlier"}, {Link, "Documents/Quenhall", "Elsewhere"}},
       {},
       {{"Documents/Earlier/KVT - Orvane/Save.dat", Holds::ThePlayers},
        {"Elsewhere/KVT - Orvane/Save.dat", Holds::TheOther}},
       NextStart::LoadsTheOther,
       {kTaken}},
      {kGame,
       {},
       {{Remove, kGame}, {MakeOther, kGame}},
       {},
       {{kGame + "/Save.dat", Holds::TheOther}},
       NextStart::LoadsTheOther,
       {kTaken}},
      // A link that is there at the start is the user's own.
      {"Elsewhere",
       {{Link, kGame, "Elsewhere"}},
       {},
       {},
       {{"Elsewhere/Save.dat", Holds::TheSave}},
       NextStart::LoadsTheSave},
      {"Elsewhere/Quenhall/KVT - Orvane",
       {{Link, "Documents", "Elsewhere"}},
       {},
       {},
       {{"Elsewhere/Quenhall/KVT - Orvane/Save.dat", Holds::TheSave}},
       NextStart::LoadsTheSave},
      // One that cannot be made at the start is made by the first save that can.
      {"",
       {{ForbidWriting, "Documents"}},
       {},
       {{AllowWriting, "Documents"}},
       {{kGame + "/Save.dat", Holds::TheSave}},
       NextStart::LoadsTheSave,
       {kCannotMake}},
      {"", {{ForbidWriting, "Documents"}}, {}, {}, {}, NextStart::StartsAfresh, {kCannotMake}},
      // Until the run has a folder of its own, one that has the name since and holds no profile is taken: the
      // player's, or where a link there leads now.
      {"",
       {{ForbidWriting, "Documents"}},
       {{AllowWriting, "Documents"}, {MakeEmpty, kGame}, {ForbidWriting, "Documents"}},
       {},
       {{kGame + "/Save.dat", Holds::TheSave}},
       NextStart::LoadsTheSave,
       {kCannotMake}},
      {"",
       {{ForbidWriting, "Documents"}},
       {{AllowWriting, "Documents"}, {MakeOther, kGame}},
       {},
       {{kGame + "/Save.dat", Holds::TheOther}},
       NextStart::LoadsTheOther,
       {kCannotMake, "The save folder \"~/" + kGame + kHoldsAnother}},
      {"",
       {{Link, kGame, "Elsewhere"}},
       {{MakeEmpty, "Elsewhere"}},
       {},
       {{"Elsewhere/Save.dat", Holds::TheSave}},
       NextStart::LoadsTheSave,
       {kNotAFolder}},
      {"",
       {{Link, kGame, "Elsewhere"}},
       {{MakeOther, "Elsewhere"}},
       {},
       {{"Elsewhere/Save.dat", Holds::TheOther}},
       NextStart::LoadsTheOther,
       {kNotAFolder, "The save folder \"~/" + kGame + kHoldsAnother}},
      // Each time that something takes the name it is told of, once.
      {kGame,
       {{MakeOther, "Elsewhere"}},
       {{Rename, kGame, "Documents/Quenhall/put away"}, {Link, kGame, "Elsewhere"}},
       {{Remove, kGame}, {Link, kGame, "Elsewhere"}},
       {{"Documents/Quenhall/put away/Save.dat", Holds::ThePlayers}, {"Elsewhere/Save.dat", Holds::TheOther}},
       NextStart::LoadsTheOther,
       {kTaken, kTaken}},
      // One removed and made again at once is another.
      {kGame, {}, {{MakeAgainAtOnce, kGame}}, {}, {}, NextStart::StartsAfresh, {kTaken}},
      // A letter case changed below a folder that can be searched but not listed.
      {"Documents/quenhall/KVT - Orvane",
       {{ForbidListing}},
       {{Rename, "Documents/quenhall", "Documents/Quenhall"}},
       {{AllowListing}},
       {{kGame + "/Save.dat", Holds::TheSave}},
       NextStart::LoadsTheSave},
      // A save that cannot be written says why; the next one that can writes it.
      {kGame,
       {},
       {{ForbidWriting, kGame}},
       {{AllowWriting, kGame}},
       {{kGame + "/Save.dat", Holds::TheSave}},
       NextStart::LoadsTheSave,
       {"Cannot write \"~/" + kGame + "/Save.dat\": Permission denied. The earlier file is kept."}},
      {kGame,
       {},
       {{LeaveNoRoom}},
       {{LeaveRoom}},
       {{kGame + "/Save.dat", Holds::TheSave}},
       NextStart::LoadsTheSave,
       {"Cannot write \"~/" + kGame + "/Save.dat\": File too large. The earlier file is kept."}},
  };
  for (const Case& test : cases) {
    const auto play = [&] {
      TestGame game;
      const Testing::TempFolder& home = game.Documents();
      Host::SetDocumentsFolder(home.Path("Documents"));
      Profile neverLoaded = PlayersProfile();
      neverLoaded.progress.furthestStep = 30;
      const ProfileImage playersBytes = EncodeProfile(PlayersProfile()),
                         otherBytes = EncodeProfile(neverLoaded);
      std::map<std::string, mode_t> otherModes;
      const auto apply = [&](const std::vector<FolderChange>& changes) {
        for (const FolderChange& change : changes) Apply(change, home, otherBytes, otherModes);
      };
      if (!test.loaded.empty()) home.Write(test.loaded + "/Save.dat", playersBytes);
      apply(test.before);

      const Testing::LogCapture log;
      game.RunToMenus();
      const bool readable = !test.loaded.empty() && std::ranges::none_of(test.before, [](const auto& change) {
        return change.kind == Lock;
      });
      const ProfileProgress loaded = readable ? PlayersProfile().progress : ProfileProgress{};
      ASSERT_EQ(Game::Profile().progress, loaded);
      apply(test.meanwhile);
      TurnTheHelpOff(game);
      apply(test.later);
      VisitTheOptions(game);

      std::set<std::string> files;
      for (const auto& [file, holds] : test.files) files.insert(file);
      EXPECT_EQ(FilesBelow(home.Path()), files) << log.Text();
      bool saved = false;
      for (const auto& [file, holds] : test.files) {
        if (holds != Holds::TheSave) continue;
        saved = true;
        ProfileImage image{};
        ASSERT_TRUE(fs::is_regular_file(home.Path(file))) << file;
        const Bytes bytes = ContentsOf(home.Path(file));
        ASSERT_EQ(bytes.size(), image.size()) << file;
        std::ranges::copy(bytes, image.begin());
        EXPECT_EQ(DecodeProfile(image).progress, loaded) << file;
        EXPECT_FALSE(DecodeProfile(image).options.help) << file;
      }
      EXPECT_EQ(Game::Profile().changed, !saved) << "a refused save is tried again later";
      const std::vector<std::string> told = RefusalsIn(log.Text());
      ASSERT_EQ(told.size(), test.refusals.size()) << log.Text();
      for (std::size_t i = 0; i < told.size(); ++i) {
        std::string refusal = test.refusals[i];
        if (const std::size_t at = refusal.find('~'); at != std::string::npos)
          refusal.replace(at, 1, home.Path());
        EXPECT_NE(told[i].find(refusal), std::string::npos) << log.Text();
      }

      game.Stop();
      game.RunToMenus();
      const Profile& next = Game::Profile();
      EXPECT_EQ(next.options.help, test.next != NextStart::LoadsTheSave);
      EXPECT_EQ(next.progress, test.next == NextStart::LoadsTheSave    ? loaded
                               : test.next == NextStart::LoadsTheOther ? neverLoaded.progress
                                                                       : ProfileProgress{});

      for (const auto& [file, holds] : test.files) {
        if (holds == Holds::TheSave) continue;
        const std::string path = home.Path(file);
        ASSERT_TRUE(fs::is_regular_file(path)) << file;
        if (holds == Holds::TheOther) {
          struct stat status {};
          ASSERT_EQ(stat(path.c_str(), &status), 0);
          EXPECT_EQ(status.st_mode & 07777, otherModes[file]) << file;
        }
        EXPECT_TRUE(
            std::ranges::equal(ContentsOf(path), holds == Holds::TheOther ? otherBytes : playersBytes))
            << file << " is kept whole";
      }
      for (const auto* changes : {&test.before, &test.meanwhile}) {
        for (const FolderChange& change : *changes) {
          if (change.kind == ForbidWriting) chmod(home.Path(change.path).c_str(), 0755);
        }
      }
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
