// The shipped program in a real window, worked with real mouse and key events and judged by its pixels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>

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

class RealWindow : public testing::Test {
 protected:
  /// Keeps the picture that shows it. With `escaping`, Escape is pressed again and again meanwhile.
  bool WaitFor(const Sight& sight, const std::string& name, bool escaping = false) {
    using Clock = std::chrono::steady_clock;
    for (const auto limit = Clock::now() + std::chrono::seconds(90); Clock::now() < limit; usleep(50'000)) {
      if (const Picture screen = display.Screen(); sight(screen)) {
        screen.Keep("window_" + name);
        return true;
      }
      if (escaping) Do("keydown Escape sleep 0.1 keyup Escape");
    }
    ADD_FAILURE() << "Never saw " << name << ". " << game.Log();
    return false;
  }

  static void Do(const std::string& action) { EXPECT_TRUE(VirtualDisplay::RunXdotool(action)) << action; }
  static void PointAt(int y) { Do("mousemove " + std::to_string(kButtonX) + " " + std::to_string(y)); }

  VirtualDisplay display{{1280, 720}};
  TempFolder home;
  GameProcess game{BuildPath("data"), home};
};

TEST_F(RealWindow, PlayReactsToTheMouseAndReachesTheLoadingPage) {
  ASSERT_TRUE(WaitFor(kPlayAtRest, "title", /*escaping=*/true));
  PointAt(kPlayY);
  ASSERT_TRUE(WaitFor(kPlayHovered, "hovered"));
  Do("mousedown 1");
  ASSERT_TRUE(WaitFor(kPlayPressed, "pressed"));
  Do("mouseup 1");
  EXPECT_TRUE(WaitFor(ShowsLoadingPage, "loading", /*escaping=*/true));
}

TEST_F(RealWindow, QuitEndsTheProgramWithSuccess) {
  ASSERT_TRUE(WaitFor(kPlayAtRest, "title", /*escaping=*/true));
  PointAt(kQuitY);
  Do("sleep 0.5 click 1");
  EXPECT_EQ(game.Wait(), EXIT_SUCCESS) << game.Log();
}

}  // namespace
