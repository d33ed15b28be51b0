// Runs the program itself, off screen, on a copy of the data folder that is made of links.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>

#include "authoring/layout_writer.h"
#include "authoring/tunables_writer.h"
#include "game/framework/data/config_script.h"
#include "game/framework/resources/package_table.h"
#include "game/interface/gui/layout_format.h"
#include "host/system/files.h"
#include "tests/game/framework/resources/stand_in_package.h"
#include "tests/support/game_process.h"
#include "tests/support/name_swapper.h"
#include "tests/support/paths.h"
#include "tests/support/temp_folder.h"
#include "tests/support/virtual_display.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

constexpr size_t kPackageHeaderSize = 72;
constexpr size_t kStoredTableSizeOffset = 8;

/// Lengths at which a package is cut: before, inside and after its header, inside its table, and later.
std::vector<size_t> CutLengths(const Authoring::Bytes& package) {
  size_t tableSize = 0;
  for (size_t i = 0; i < 4; ++i) tableSize |= size_t{package[kStoredTableSizeOffset + i]} << 8 * i;
  return {0,
          5,
          kPackageHeaderSize / 2,
          kPackageHeaderSize + tableSize / 2,
          package.size() / 2,
          package.size() - 1};
}

/// How the user asks the program to quit.
enum class QuitWay {
  /// SIGTERM, as a system's shutdown sends it.
  Terminate,
  /// SIGINT, as Ctrl+C does.
  Interrupt,
  /// The button on its window's title bar.
  CloseTheWindow,
};

constexpr const char* kWindowTitle = "KVT - Orvane";

void Send(const Testing::GameProcess& process, QuitWay way) {
  switch (way) {
    case QuitWay::Terminate: process.AskToQuit(); break;
    case QuitWay::Interrupt: process.Interrupt(); break;
    case QuitWay::CloseTheWindow: EXPECT_EQ(Testing::VirtualDisplay::CloseWindow(kWindowTitle), 1); break;
  }
}

class Program : public testing::Test {
 protected:
  Program() { Testing::LinkBuiltData(data.Path()); }

  void Remove(const std::string& file) {
    ASSERT_TRUE(fs::remove(Host::ResolvePath(data.Path(file)).value()));
  }
  void Replace(const std::string& file, const Authoring::Bytes& contents) {
    const std::string path = Host::ResolvePath(data.Path(file)).value();
    fs::remove(path);
    Authoring::SaveFile(path, contents);
  }

  /// Runs it to its end, which must be a failure, and returns what it said.
  std::string Complaint(const std::string& folder, int limitSeconds = 120) {
    Testing::GameProcess process(folder, home);
    EXPECT_EQ(process.Wait(limitSeconds), EXIT_FAILURE);
    return process.Log();
  }

  /// Puts a named pipe in the place of the data file. Opening a pipe waits until its other end is opened.
  void ReplaceByPipe(const std::string& file) {
    const std::string path = Host::ResolvePath(data.Path(file)).value();
    fs::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0666), 0) << path;
  }
  void Restore(const std::string& file) {
    const std::string path = Host::ResolvePath(data.Path(file)).value();
    fs::remove(path);
    fs::create_symlink(Testing::BuildPath("data/" + file), path);
  }

  /// Cuts the system package short; its copy here is a link to the generated one.
  void CutSystemPackage(size_t length) {
    Authoring::Bytes bytes = Authoring::LoadFile(Testing::BuildPath("data/system.rcb"));
    bytes.resize(length);
    Replace("system.rcb", bytes);
  }

  /// Waits until the program has said why it fails, and a box stands out from the rest of the screen.
  static bool ShowsFatalBox(const Testing::VirtualDisplay& display, const Testing::GameProcess& process) {
    const auto boxIsUp = [&] {
      const Testing::Picture screen = display.Screen();
      const Tresk::Color corner = screen.At(0, 0);
      for (int y = 0; y < screen.Height(); y += 4) {
        for (int x = 0; x < screen.Width(); x += 4) {
          if (!screen.Shows(x, y, corner)) return true;
        }
      }
      return false;
    };
    for (int i = 0; i < 600 && !(process.Log().find("Fatal Error") != std::string::npos && boxIsUp()); ++i)
      usleep(100'000);
    EXPECT_THAT(process.Log(), HasSubstr("Fatal Error: \"system.rcb\""));
    return boxIsUp();
  }

  /// The box may be shown by a process of its own, which shares the connection that holds the game's window.
  static void ExpectNothingLeft(const Testing::GameProcess& process) {
    for (int i = 0; i < 50 && (process.CountRunning() > 0 || Testing::VirtualDisplay::CountWindows() > 0);
         ++i)
      usleep(100'000);
    EXPECT_EQ(process.CountRunning(), 0);
    EXPECT_EQ(Testing::VirtualDisplay::CountWindows(), 0);
  }

  Testing::TempFolder data;
  Testing::TempFolder home;
};

TEST_F(Program, EndsWithSuccessWhenAskedToQuit) {
  for (const QuitWay way : {QuitWay::Terminate, QuitWay::CloseTheWindow}) {
    // The signal is sent off screen, as elsewhere; a title bar needs a screen.
    std::optional<Testing::VirtualDisplay> display;
    if (way == QuitWay::CloseTheWindow) display.emplace(Host::Size{640, 360});
    const Testing::TempFolder user;
    Testing::GameProcess process(data.Path(), user);
    // The save folder is made no later than the profile is read, and the window then exists or soon will.
    for (int i = 0; i < 600 && !fs::exists(user.Path("Documents/Quenhall/KVT - Orvane")); ++i)
      usleep(100'000);
    sleep(2);
    Send(process, way);
    EXPECT_EQ(process.Wait(), EXIT_SUCCESS) << static_cast<int>(way) << ": " << process.Log();
  }
}

TEST_F(Program, EndsPromptlyOnATerminationRequestAtAnyStage) {
  // At once, while it loads, as the window opens, and while the intro videos or the title run.
  for (const int milliseconds : {0, 300, 1000, 4000}) {
    Testing::GameProcess process(data.Path(), home);
    usleep(milliseconds * 1000);
    process.AskToQuit();
    process.Wait(5);
    EXPECT_TRUE(process.HasEnded()) << milliseconds << " ms: " << process.Log();
    EXPECT_EQ(process.CountRunning(), 0) << milliseconds << " ms";
  }
}

TEST_F(Program, WaitsOnNoPipeThatTakesTheNameOfAFileItHasChecked) {
  // The documents folder's setting is read, and then the first logo is opened.
  home.WriteText(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
  const std::string logos[] = {Testing::BuildPath("data/video/logo_tarrow.wmv"),
                               Testing::BuildPath("data/video/logo_pimla.wmv")};
  for (const std::string& file : {home.Path(".config/user-dirs.dirs"), data.Path("video/logo_tarrow.wmv")}) {
    for (int start = 0; start < 10; ++start) {
      Testing::NameSwapper swapper(file);
      Testing::GameProcess process(data.Path(), home);
      // Either logo plays for a second, by which time the file has been read or refused.
      bool passed = false;
      for (int look = 0; look < 3000 && !passed; ++look, usleep(10'000))
        passed = process.HasOpen(logos[0]) || process.HasOpen(logos[1]);
      EXPECT_TRUE(swapper.Stop()) << file;
      EXPECT_FALSE(swapper.SomeoneWaitsOnThePipe()) << file << ", start " << start;
      EXPECT_TRUE(passed) << file << ", start " << start;
      process.AskToQuit();
      EXPECT_EQ(process.Wait(5), EXIT_SUCCESS) << file << ", start " << start << ": " << process.Log();
    }
  }
}

TEST_F(Program, MakesItsSaveFolderWhereTheDocumentsSettingSaysAndNeverBesideTheHomeFolder) {
  const std::string saveFolder = "/Quenhall/KVT - Orvane";
  for (const auto& [value, documents] :
       {std::pair{"\"$HOMEfoo\"", "Documents"}, {"\"$HOME/Docs2\" # was \"x\"", "Docs2"}}) {
    const Testing::TempFolder user;
    user.WriteText(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=" + std::string(value) + "\n");
    {
      Testing::GameProcess process(data.Path(), user);
      // By the time that either logo plays, the profile has been read.
      for (int i = 0; i < 600 && !process.HasOpen(Testing::BuildPath("data/video/logo_tarrow.wmv")) &&
                      !process.HasOpen(Testing::BuildPath("data/video/logo_pimla.wmv"));
           ++i)
        usleep(100'000);
      process.AskToQuit();
      EXPECT_EQ(process.Wait(), EXIT_SUCCESS) << process.Log();
    }
    EXPECT_TRUE(fs::is_directory(user.Path(documents) + saveFolder)) << value;
    const fs::path home = user.Path();
    for (const fs::directory_entry& entry : fs::directory_iterator(home.parent_path())) {
      const std::string name = entry.path().filename();
      if (name.starts_with(home.filename().string()) && name != home.filename()) {
        ADD_FAILURE() << value << " made " << entry.path();
        fs::remove_all(entry.path());
      }
    }
  }
}

TEST_F(Program, SaysWhyItCannotOpenAVideoThatItMayNotRead) {
  // A copy, since a link's mode is not its file's.
  Replace("video/logo_tarrow.wmv", Authoring::LoadFile(Testing::BuildPath("data/video/logo_tarrow.wmv")));
  ASSERT_EQ(chmod(data.Path("video/logo_tarrow.wmv").c_str(), 0), 0);
  Testing::GameProcess process(data.Path(), home, Testing::GameProcess::Rights::OfANormalUser);
  // The second logo follows at once.
  for (int i = 0; i < 600 && !process.HasOpen(Testing::BuildPath("data/video/logo_pimla.wmv")); ++i)
    usleep(100'000);
  EXPECT_THAT(process.Log(), HasSubstr("logo_tarrow.wmv\": it cannot be opened (Permission denied)"));
  process.AskToQuit();
  EXPECT_EQ(process.Wait(), EXIT_SUCCESS) << process.Log();
}

TEST_F(Program, NamesADataFileThatIsNotAFile) {
  // The system package is opened on the main thread, the others by the loader.
  for (const std::string& file : {std::string(kSystemPackagePath), PackagePath(Package::kEnemies)}) {
    ReplaceByPipe(file);
    const std::string name = fs::path(file).filename();
    EXPECT_THAT(Complaint(data.Path(), 20), HasSubstr(name + "\" is damaged or unreadable")) << file;
    Restore(file);
  }
}

TEST_F(Program, NamesTheFileAndTheFolderWhenThereIsNoData) {
  EXPECT_THAT(Complaint(home.Path()), AllOf(HasSubstr("system.rcb"), HasSubstr(home.Path())));
}

TEST_F(Program, NamesASystemPackageCutAtAnyLength) {
  for (const size_t length : CutLengths(Authoring::LoadFile(Testing::BuildPath("data/system.rcb")))) {
    CutSystemPackage(length);
    EXPECT_THAT(Complaint(data.Path()), HasSubstr("Fatal Error: \"system.rcb\" is damaged")) << length;
  }
}

TEST_F(Program, EndsOnATerminationRequestWhileItShowsAFatalError) {
  const Testing::VirtualDisplay display({640, 360});
  CutSystemPackage(kPackageHeaderSize);
  Testing::GameProcess process(data.Path(), home);
  ASSERT_TRUE(ShowsFatalBox(display, process));
  display.Screen().Keep("fatal_error");

  process.AskToQuit();
  EXPECT_EQ(process.Wait(10), -1) << process.Log();
  EXPECT_TRUE(process.HasEnded());
  ExpectNothingLeft(process);
}

TEST_F(Program, EndsWithAFailureOnceItsFatalErrorIsDismissed) {
  const Testing::VirtualDisplay display({640, 360});
  CutSystemPackage(kPackageHeaderSize);
  Testing::GameProcess process(data.Path(), home);
  ASSERT_TRUE(ShowsFatalBox(display, process));

  // On the box's button, in the middle of the screen.
  EXPECT_TRUE(Testing::VirtualDisplay::RunXdotool("mousemove 320 158 sleep 0.2 click 1"));
  EXPECT_EQ(process.Wait(10), EXIT_FAILURE) << process.Log();
  ExpectNothingLeft(process);
}

/// The lines that the program gave for its fatal error, the caption taken off the first.
std::vector<std::string> FatalLines(const std::string& log) {
  const std::string caption = "Fatal Error: ";
  const size_t start = log.find(caption);
  if (start == std::string::npos) return {};
  std::vector<std::string> lines;
  std::istringstream text(log.substr(start + caption.size()));
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

/// Waits for the program's "Fatal Error" box on the 1280x720 screen, expects it to lie inside it, keeps a
/// picture of the screen as `picture` and gives the lines of the message, each expected to keep to 80
/// characters. Empty when no box came.
std::vector<std::string> FatalBoxLines(const Testing::VirtualDisplay& display, Testing::GameProcess& process,
                                       const std::string& picture) {
  std::optional<Testing::VirtualDisplay::Place> box;
  for (int i = 0; i < 600 && !(box = Testing::VirtualDisplay::PlaceOfWindow("Fatal Error")); ++i)
    usleep(100'000);
  if (!box) {
    ADD_FAILURE() << "no box came: " << process.Log();
    return {};
  }
  EXPECT_GE(box->x, 0);
  EXPECT_GE(box->y, 0);
  EXPECT_LE(box->x + box->width, 1280) << box->width;
  EXPECT_LE(box->y + box->height, 720) << box->height;
  // The box lists its lines once it is drawn.
  usleep(500'000);
  display.Screen().Keep(picture);
  const std::vector<std::string> lines = FatalLines(process.Log());
  for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
  return lines;
}

/// When the user asks the program to quit, on its way to a fatal error.
enum class QuitMoment { Never, WhileTheIntroPlays, WhileTheBoxShows };

struct QuitRequest {
  const char* what = "";
  QuitMoment moment = QuitMoment::Never;
  QuitWay way = QuitWay::Terminate;
};

struct Ending {
  bool windowShown = false;
  /// -1 when it crashed or still runs.
  int status = -1;
};

/// Waits for the process to end, for at most that long, and looks every second for a window of that title,
/// which ends the wait.
Ending WaitWatchingForAWindow(Testing::GameProcess& process, const std::string& title, int limitSeconds) {
  Ending ending;
  for (int second = 0; second < limitSeconds && !process.HasEnded() && !ending.windowShown; ++second) {
    ending.windowShown = Testing::VirtualDisplay::PlaceOfWindow(title).has_value();
    ending.status = process.Wait(1);
  }
  return ending;
}

TEST_F(Program, ShowsItsFatalErrorOnlyToAUserWhoHasNotAskedItToQuit) {
  using enum QuitMoment;
  using enum QuitWay;
  const QuitRequest requests[] = {
      {"no request", Never},
      {"SIGTERM while the intro plays", WhileTheIntroPlays, Terminate},
      {"Ctrl+C while the intro plays", WhileTheIntroPlays, Interrupt},
      {"the window closed while the intro plays", WhileTheIntroPlays, CloseTheWindow},
      {"SIGTERM while the box shows", WhileTheBoxShows, Terminate},
      {"Ctrl+C while the box shows", WhileTheBoxShows, Interrupt},
  };
  const std::string missing = "assets/datas/objects/library.dat";
  const std::string complaint = "Fatal Error: \"Assets/Datas/Objects/Library.dat\" was not found in";
  Remove(missing);
  const Testing::VirtualDisplay display({1280, 720});
  for (const QuitRequest& request : requests) {
    SCOPED_TRACE(request.what);
    Testing::GameProcess process(data.Path(), home);
    if (request.moment == QuitMoment::WhileTheIntroPlays) {
      // The missing file is first looked for well after either logo has started.
      for (int i = 0; i < 600 && !process.HasOpen(Testing::BuildPath("data/video/logo_tarrow.wmv")) &&
                      !process.HasOpen(Testing::BuildPath("data/video/logo_pimla.wmv"));
           ++i)
        usleep(100'000);
      EXPECT_THAT(process.Log(), testing::Not(HasSubstr("Fatal Error")));
      Send(process, request.way);
      const Ending ending = WaitWatchingForAWindow(process, "Fatal Error", 60);
      EXPECT_FALSE(ending.windowShown);
      EXPECT_EQ(ending.status, EXIT_FAILURE);
      EXPECT_THAT(process.Log(), HasSubstr(complaint));
    } else {
      const std::vector<std::string> lines = FatalBoxLines(display, process, "fatal_error_waiting");
      EXPECT_THAT(process.Log(), HasSubstr(complaint));
      if (request.moment == QuitMoment::Never) {
        // It waits for the box's button.
        EXPECT_EQ(process.Wait(3), -1);
        EXPECT_FALSE(process.HasEnded());
        EXPECT_TRUE(Testing::VirtualDisplay::PlaceOfWindow("Fatal Error"));
        display.Screen().Keep("fatal_error_still_waiting");
        process.AskToQuit();
      } else {
        Send(process, request.way);
      }
      process.Wait(10);
      EXPECT_TRUE(process.HasEnded());
    }
    ExpectNothingLeft(process);
  }
}

TEST_F(Program, ShowsAFatalErrorThatFitsTheScreenAndNamesTheDamagedFileFirst) {
  const Testing::VirtualDisplay display({1280, 720});
  const std::string sprites = "assets/interface/hd_platforms/common/menus_ms_ss/menus_ms_ss.icd";
  const Authoring::Bytes intact = Authoring::LoadFile(Testing::BuildPath("data/" + sprites));
  // The types of the first and of the last sprite set's record read as another; the frames that the last
  // set brings make the longest message of all.
  for (const size_t record : {0, 69}) {
    SCOPED_TRACE("record at " + std::to_string(record));
    Authoring::Bytes bytes = intact;
    bytes.at(record) ^= 0x2B;
    Replace(sprites, bytes);
    Testing::GameProcess process(data.Path(), home);
    const std::vector<std::string> lines =
        FatalBoxLines(display, process, "fatal_error_" + std::to_string(record));
    ASSERT_FALSE(lines.empty()) << process.Log();
    // The files that could have brought the frame come first, the damaged one among them.
    EXPECT_THAT(lines.front(), testing::StartsWith("\"assets/interface/hd_platforms/common/"))
        << process.Log();
    const std::string all = process.Log();
    ASSERT_NE(all.find(" is damaged"), std::string::npos) << all;
    EXPECT_LT(all.find("menus_ms_ss.icd\""), all.find(" is damaged")) << all;
    process.AskToQuit();
    process.Wait(10);
    ExpectNothingLeft(process);
  }
}

TEST_F(Program, NamesAMissingPackage) {
  Remove(PackagePath(Package::kFxCommon));
  EXPECT_THAT(Complaint(data.Path()),
              AllOf(HasSubstr("Fatal Error"), HasSubstr("pkg_fx_common.rcb"), HasSubstr(data.Path())));
}

TEST_F(Program, NamesAPackageThatFailsInTheBackground) {
  Replace(PackagePath(Package::kEnemies), {1, 2, 3});
  EXPECT_THAT(Complaint(data.Path()), HasSubstr("pkg_enemies.rcb\" is damaged"));
}

TEST_F(Program, NamesAMissingAsset) {
  Replace(PackagePath(Package::kCutScenes),
          Testing::CompletePackage({}, Package::kCutScenes, Asset::kDefeatBigVek));
  EXPECT_THAT(Complaint(data.Path()), AllOf(HasSubstr("defeat_b_vek"), HasSubstr("pkg_rtc.rcb")));
}

TEST_F(Program, NamesADamagedLayoutPicturePackageOrEnglishTextBank) {
  const std::vector<std::string> files = {"assets/interface/hd_platforms/menus_ms/menus_ms.icd",
                                          "assets/interface/hd_platforms/common/menus_ms_ss/menus_ms_ss.rcb",
                                          "text/ee/common.bin"};
  for (const std::string& file : files) {
    Authoring::Bytes bytes = Authoring::LoadFile(Testing::BuildPath("data/" + file));
    bytes.resize(bytes.size() / 2);
    Replace(file, bytes);
    std::string complaint = Complaint(data.Path());
    std::ranges::transform(complaint, complaint.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_THAT(complaint, testing::ContainsRegex("fatal error: .*" + file + "\" is damaged")) << file;
    Replace(file, Authoring::LoadFile(Testing::BuildPath("data/" + file)));
  }
}

TEST_F(Program, NamesAMissingTunableOrTheirFile) {
  const Authoring::TunableValue only[] = {{"Unused", 1}};
  Replace(ConfigFormat::kPath, Authoring::WriteTunables(only));
  // A fatal error comes broken into lines at its spaces.
  std::string complaint = Complaint(data.Path());
  std::ranges::replace(complaint, '\n', ' ');
  EXPECT_THAT(complaint,
              testing::ContainsRegex("Config.dat\" is damaged: the tunable \"[A-Za-z_0-9]+\" is missing"));

  Remove(ConfigFormat::kPath);
  complaint = Complaint(data.Path());
  std::ranges::replace(complaint, '\n', ' ');
  EXPECT_THAT(complaint, AllOf(HasSubstr("Config.dat\" was not found in"),
                               HasSubstr("cannot load the game's settings.")));
}

TEST_F(Program, SaysSoWhenTheFolderThatItWasStartedFromNoLongerExists) {
  // Its entries are links, so that it goes at once.
  const std::string folder = home.Path("gone");
  fs::create_directory(folder);
  for (const fs::directory_entry& entry : fs::directory_iterator(Testing::BuildPath("data")))
    fs::create_symlink(entry.path(), folder + "/" + entry.path().filename().string());
  Testing::GameProcess process(folder, home);
  // By the time that either logo plays, the files that it reads first have been read.
  for (int i = 0; i < 600 && !process.HasOpen(Testing::BuildPath("data/video/logo_tarrow.wmv")) &&
                  !process.HasOpen(Testing::BuildPath("data/video/logo_pimla.wmv"));
       ++i)
    usleep(100'000);
  fs::remove_all(folder);
  EXPECT_EQ(process.Wait(), EXIT_FAILURE);
  std::string complaint = process.Log();
  std::ranges::replace(complaint, '\n', ' ');
  EXPECT_THAT(complaint, HasSubstr("since the folder that the game was started from no longer exists"));
}

/// A data folder at the end of nested folders whose names of 41 characters have spaces: about 2,000
/// characters, more than the lines of a box on a screen of 720 pixels can show.
class ProgramInALongFolder : public Program {
 protected:
  ProgramInALongFolder() {
    for (int level = 0; longFolder.size() < 1950; ++level)
      longFolder += "/Games and Other Things of Mine, Number " + std::string(level < 10 ? "0" : "") +
                    std::to_string(level);
    longFolder += "/data";
    fs::create_directories(longFolder);
    Testing::LinkBuiltData(longFolder);
  }

  std::string longFolder = home.Path("x");
};

TEST_F(ProgramInALongFolder, ShowsAMissingFileInABoxThatFitsTheScreen) {
  ASSERT_GE(longFolder.size(), 1950u);
  ASSERT_TRUE(fs::remove(longFolder + "/assets/datas/objects/library.dat"));
  const Testing::VirtualDisplay display({1280, 720});
  Testing::GameProcess process(longFolder, home);
  const std::vector<std::string> lines = FatalBoxLines(display, process, "fatal_error_long_folder");
  ASSERT_FALSE(lines.empty()) << process.Log();
  EXPECT_THAT(lines.front(), testing::StartsWith("\"Assets/Datas/Objects/Library.dat\" was not found in"));
  std::string all;
  for (const std::string& line : lines) all += line;
  EXPECT_THAT(all, HasSubstr(longFolder));
  process.AskToQuit();
  process.Wait(10);
  ExpectNothingLeft(process);
}

TEST_F(Program, ShowsALayoutsFrameOfTheLongestNameInABoxThatFitsTheScreen) {
  const std::string menus = "assets/interface/hd_platforms/menus_ms/menus_ms.icd";
  std::optional<LayoutDescription> layout =
      DecodeLayout(Authoring::LoadFile(Testing::BuildPath("data/" + menus)), menus);
  ASSERT_TRUE(layout);
  // As long as the format lets a name be, in folders parted as the game's own names are.
  const std::string prefix = "Assets\\Interface\\", suffix = "\\frame_ms";
  const std::string frame = prefix + std::string(65'000 - prefix.size() - suffix.size(), 'f') + suffix;
  LayoutItem* framed = nullptr;
  for (LayoutSection& section : layout->sections) {
    for (LayoutItem& item : section.items) {
      if (!framed && !item.sprite.empty()) framed = &item;
    }
  }
  ASSERT_NE(framed, nullptr);
  framed->sprite = frame;
  Replace(menus, Authoring::WriteLayout(*layout));

  const Testing::VirtualDisplay display({1280, 720});
  Testing::GameProcess process(data.Path(), home);
  const std::vector<std::string> lines = FatalBoxLines(display, process, "fatal_error_long_frame");
  ASSERT_FALSE(lines.empty()) << process.Log();
  EXPECT_THAT(lines.front(), testing::StartsWith("\"assets/interface/hd_platforms/common/"));
  // The log holds the name whole; the box, without its middle folder, in a few lines.
  std::string all;
  for (const std::string& line : lines) all += line;
  EXPECT_THAT(all, HasSubstr(frame));
  const std::optional<Testing::VirtualDisplay::Place> box =
      Testing::VirtualDisplay::PlaceOfWindow("Fatal Error");
  ASSERT_TRUE(box);
  EXPECT_LT(box->height, 720 / 2);
  process.AskToQuit();
  process.Wait(10);
  ExpectNothingLeft(process);
}

TEST_F(Program, SaysWhereItStartsFromWhenItsFolderHoldsNoGameData) {
  const std::string hint =
      "The game starts from its data folder (build/release/data), as scripts/play.sh does.";
  const Testing::TempFolder empty;
  std::string complaint = Complaint(empty.Path(), 20);
  std::ranges::replace(complaint, '\n', ' ');
  EXPECT_THAT(complaint,
              AllOf(HasSubstr("Fatal Error: \"system.rcb\" was not found in \"" + empty.Path() + "\""),
                    HasSubstr(hint)));

  // Its data folder, where only that file is missing, is where it starts from.
  Remove(kSystemPackagePath);
  complaint = Complaint(data.Path(), 20);
  std::ranges::replace(complaint, '\n', ' ');
  EXPECT_THAT(complaint, HasSubstr("\"system.rcb\" was not found in \"" + data.Path() + "\""));
  EXPECT_THAT(complaint, testing::Not(HasSubstr("play.sh")));
}

}  // namespace
