// Asks a real window, on a screen of the test's own, to close as the user does from its title bar.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <memory>
#include <optional>

#include "host/system/backend.h"
#include "host/system/quit_requests.h"
#include "host/window/window.h"
#include "tests/support/virtual_display.h"

namespace {

constexpr const char* kTitle = "Game";

/// How many times the window reports Closed from now until 0.3 s after the first, reading its events as a
/// game does; at most 3 s.
int ClosesReported(Host::Window& window) {
  int closes = 0;
  for (int look = 0, after = 0; look < 300 && after<30; ++look, after += closes> 0, usleep(10'000)) {
    while (const std::optional<Host::WindowEvent> event = window.PollEvent())
      closes += event->kind == Host::WindowEvent::Kind::Closed;
  }
  return closes;
}

enum class QuitWay { CloseTheWindow, Terminate, Interrupt };

TEST(SdlWindow, ReportsEachRequestToQuitOnceAndCountsIt) {
  const Testing::VirtualDisplay display({640, 360});
  Host::SelectBackend(Host::Backend::Real);
  const std::unique_ptr<Host::Window> window = Host::Window::Create({.title = kTitle, .size = {320, 200}});
  ASSERT_TRUE(window);
  window->Show();
  unsigned counted = Host::QuitRequestCount();
  using enum QuitWay;
  for (const QuitWay way : {CloseTheWindow, Terminate, CloseTheWindow, Interrupt}) {
    SCOPED_TRACE(static_cast<int>(way));
    if (way == CloseTheWindow) {
      EXPECT_EQ(Testing::VirtualDisplay::CloseWindow(kTitle), 1);
    } else {
      raise(way == Terminate ? SIGTERM : SIGINT);
    }
    EXPECT_EQ(ClosesReported(*window), 1);
    EXPECT_EQ(Host::QuitRequestCount(), ++counted);
  }
}

}  // namespace
