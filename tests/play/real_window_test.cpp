// The shipped program in a real window, worked with real mouse and key events and judged by its pixels.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "sample/levels/level_compiler.h"
#include "tests/support/game_process.h"
#include "tests/support/paths.h"
#include "tests/support/virtual_display.h"

namespace {

using namespace Testing;
using Sight = std::function<bool(const Picture&)>;

// Points on the faces of the title page's buttons, beside their labels.
constexpr int kButtonX = 535;
constexpr int kPlayY = 438;
constexpr int kQuitY = 610;

Sight PlayButtonIs(const Tresk::Color& color) {
  return [color](const Picture& screen) { return bool(screen.Shows(kButtonX, kPlayY, color, 0.02f)); };
}
const Sight kPlayAtRest = PlayButtonIs({0.855f, 0.59f, 0.2f, 1});
const Sight kPlayHovered = PlayButtonIs({0.89f, 0.725f, 0.39f, 1});
const Sight kPlayPressed = PlayButtonIs({0.765f, 0.485f, 0.135f, 1});

/// The word "Loading" crosses this row in cream, on a dark ground.
bool ShowsLoadingPage(const Picture& screen) {
  int cream = 0;
  for (int x = 1060; x < 1140; ++x) cream += bool(screen.Shows(x, 672, {1, 0.953f, 0.85f, 1}, 0.03f));
  return cream > 15 && cream < 70;
}

bool IsAmber(const Tresk::Color& c) { return c.r > 0.75f && c.g > 0.5f && c.g < 0.85f && c.b < 0.5f; }
bool IsPlum(const Tresk::Color& c) { return c.r < 0.36f && c.r > c.b && c.b > c.g; }

bool ShowsDialogue(const Picture& screen) {
  return IsPlum(screen.At(330, 685)) && IsPlum(screen.At(950, 685)) && !IsPlum(screen.At(640, 200));
}
bool ShowsResults(const Picture& screen) {
  return IsAmber(screen.At(110, 564)) && IsAmber(screen.At(470, 564));
}
/// The sea, and on the first region's gauge a figure that is wider than "0".
bool ShowsMapWithProgress(const Picture& screen) {
  int cream = 0;
  for (int y = 500; y < 522; ++y) {
    for (int x = 351; x < 358; ++x) cream += screen.At(x, y).b > 0.7f;
  }
  return screen.At(10, 400).b > screen.At(10, 400).r + 0.1f && cream > 25;
}
/// The card in the middle can be played, and another lies to the left of it.
bool ShowsSecondLevelOpen(const Picture& screen) {
  return IsAmber(screen.At(550, 517)) && IsPlum(screen.At(128, 452));
}

/// Takes the first level's place. A click east of the hero wins it.
constexpr std::string_view kShortLevel = R"(
  ###########
  #.........#
  #.2.......#
  #...1..X..#
  #.3.......#
  #.........#
  ###########
legend
  landing dialogue 10
  X exit size=3,5)";

constexpr const char* kEscape = "keydown Escape sleep 0.1 keyup Escape";

std::string ClickAt(int x, int y) {
  return "mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.3 click 1";
}

class RealWindow : public testing::Test {
 protected:
  /// Keeps the picture that shows it. Meanwhile the action, if there is one, is done again and again.
  bool WaitFor(const Sight& sight, const std::string& name, const std::string& action = {}) {
    using Clock = std::chrono::steady_clock;
    for (const auto limit = Clock::now() + std::chrono::seconds(120); Clock::now() < limit; usleep(50'000)) {
      if (const Picture screen = display.Screen(); sight(screen)) {
        screen.Keep("window_" + name);
        return true;
      }
      if (!action.empty()) Do(action);
    }
    display.Screen().Keep("window_instead_of_" + name);
    ADD_FAILURE() << "Never saw " << name << ". " << game->Log();
    return false;
  }

  bool StartOn(const std::string& data) {
    game.emplace(data, home);
    PointAt(0);
    return WaitFor(kPlayAtRest, "title", kEscape);
  }

  static void Do(const std::string& action) { EXPECT_TRUE(VirtualDisplay::RunXdotool(action)) << action; }
  static void PointAt(int y) { Do("mousemove " + std::to_string(kButtonX) + " " + std::to_string(y)); }

  VirtualDisplay display{{1280, 720}};
  TempFolder home;
  std::optional<GameProcess> game;
};

TEST_F(RealWindow, AFirstLevelIsWonAndRememberedAfterARestart) {
  const TempFolder data;
  std::filesystem::copy(BuildPath("data"), data.Path(), std::filesystem::copy_options::recursive);
  data.Write("assets/datas/levels/world1/level1.dat",
             Sample::CompileLevel(Sample::ParseSource("short", kShortLevel), 1).bytes);

  ASSERT_TRUE(StartOn(data.Path()));
  PointAt(kPlayY);
  ASSERT_TRUE(WaitFor(kPlayHovered, "hovered"));
  Do("mousedown 1");
  ASSERT_TRUE(WaitFor(kPlayPressed, "pressed"));
  Do("mouseup 1");
  ASSERT_TRUE(WaitFor(ShowsLoadingPage, "loading", kEscape));
  ASSERT_TRUE(WaitFor(ShowsDialogue, "dialogue"));
  ASSERT_TRUE(WaitFor(ShowsResults, "results", ClickAt(960, 340)));
  // These clicks end the counting, press "Continue" and skip the cut-scene.
  ASSERT_TRUE(WaitFor(ShowsLoadingPage, "loading_next", ClickAt(330, 564)));
  ASSERT_TRUE(WaitFor(ShowsDialogue, "next_level"));
  game->AskToQuit();
  ASSERT_EQ(game->Wait(), EXIT_SUCCESS) << game->Log();

  ASSERT_TRUE(StartOn(data.Path()));
  ASSERT_TRUE(WaitFor(ShowsMapWithProgress, "map", ClickAt(kButtonX + 200, kPlayY - 20)));
  EXPECT_TRUE(WaitFor(ShowsSecondLevelOpen, "level_select", ClickAt(300, 470)));
}

TEST_F(RealWindow, ANamedPipeInPlaceOfTheProfileTheSettingsOrAVideoCountsAsMissing) {
  // Opening a pipe waits until its other end is opened, which nobody does here.
  const TempFolder data;
  LinkBuiltData(data.Path());
  const std::string saveFolder = home.Path("Documents/Quenhall/KVT - Orvane");
  std::filesystem::create_directories(saveFolder);
  for (const std::string& pipe :
       {saveFolder + "/Save.dat", saveFolder + "/Game.cfg", data.Path("video/logo_tarrow.wmv")}) {
    std::filesystem::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0) << pipe;
    EXPECT_TRUE(StartOn(data.Path())) << pipe;
    game->AskToQuit();
    EXPECT_EQ(game->Wait(10), EXIT_SUCCESS) << pipe << ": " << game->Log();
    game.reset();
    std::filesystem::remove(pipe);
  }
}

TEST_F(RealWindow, QuitEndsTheProgramWithSuccess) {
  ASSERT_TRUE(StartOn(BuildPath("data")));
  PointAt(kQuitY);
  Do("sleep 0.5 click 1");
  EXPECT_EQ(game->Wait(), EXIT_SUCCESS) << game->Log();
}

}  // namespace
