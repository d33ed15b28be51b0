// Shows SDL's own box, as a fatal error does, on a screen of the test's own.
#include "host/system/message_box.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "authoring/byte_writer.h"
#include "host/system/backend.h"
#include "host/system/fatal_error.h"
#include "host/system/log.h"
#include "host/system/message.h"
#include "host/window/window.h"
#include "tests/host/system/odd_folders.h"
#include "tests/support/temp_folder.h"
#include "tests/support/virtual_display.h"

namespace {

constexpr Host::Size kScreen = {1280, 720};

/// Where the box lies once it is up; none when it does not come within 10 s.
std::optional<Testing::VirtualDisplay::Place> PlaceOfBox(const Host::Message& message) {
  const pid_t shower = fork();
  if (shower == 0) {
    // The whole message goes to the log, which the test does not need.
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    Host::SelectBackend(Host::Backend::Real);
    Host::ShowMessageBox("Fatal Error", message);
    _exit(EXIT_SUCCESS);
  }
  std::optional<Testing::VirtualDisplay::Place> place;
  for (int i = 0; i < 200 && !(place = Testing::VirtualDisplay::PlaceOfWindow("Fatal Error")); ++i)
    usleep(50'000);
  // The box's own process, if it has one, ends with the one that showed it.
  kill(shower, SIGKILL);
  waitpid(shower, nullptr, 0);
  for (int i = 0; i < 100 && Testing::VirtualDisplay::CountWindows() > 0; ++i) usleep(50'000);
  return place;
}

TEST(MessageBox, ShowsAMissingFileFromAnyFolderInsideTheScreen) {
  const Testing::VirtualDisplay display(kScreen);
  for (const Testing::OddFolder& folder : Testing::OddFolders()) {
    const std::optional<Testing::VirtualDisplay::Place> box =
        PlaceOfBox(Testing::MissingLibraryIn(folder.path));
    ASSERT_TRUE(box) << folder.what;
    EXPECT_GE(box->x, 0) << folder.what;
    EXPECT_GE(box->y, 0) << folder.what;
    EXPECT_LE(box->x + box->width, kScreen.width) << folder.what << ": " << box->width << " wide";
    EXPECT_LE(box->y + box->height, kScreen.height) << folder.what << ": " << box->height << " tall";
  }
}

/// When a process that meets a fatal error is asked to quit.
enum class QuitMoment {
  Never,
  /// Before the error, while nothing reads the window's events.
  BeforeTheError,
  /// Before the error, and its window has read its events since.
  BeforeTheErrorAndSeen,
  /// As the error is logged, before its box is prepared.
  AsTheErrorIsLogged,
  /// While the error's box shows.
  WhileTheBoxShows,
};

/// How the user asks it to quit. The box's own close is not such a request but its dismissal.
enum class QuitWay { None, Terminate, Interrupt, CloseTheWindow, CloseTheBox };

struct QuitCase {
  const char* what = "";
  Host::Backend backend = Host::Backend::Real;
  QuitMoment moment = QuitMoment::Never;
  QuitWay way = QuitWay::None;
};

constexpr const char* kWindowTitle = "Game";

int SignalOf(QuitWay way) { return way == QuitWay::Interrupt ? SIGINT : SIGTERM; }

/// Asks its own process to quit once the message is logged.
class QuitOnLogging final : public Host::LogSink {
 public:
  explicit QuitOnLogging(int signal) : signal_(signal) {}
  void Write(std::string_view line) override {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    raise(signal_);
  }

 private:
  int signal_ = 0;
};

/// Reads the window's events until it is closed, for at most 10 s.
bool SeesAClose(Host::Window& window) {
  for (int look = 0; look < 1000; ++look, usleep(10'000)) {
    while (const std::optional<Host::WindowEvent> event = window.PollEvent())
      if (event->kind == Host::WindowEvent::Kind::Closed) return true;
  }
  return false;
}

/// Meets the fatal error in a process of its own, which has a window of the backend's. A status of 2 says
/// that its window did not report the close as the case expects.
[[noreturn]] void MeetFatalError(const QuitCase& quit, const std::string& logPath) {
  dup2(open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
  Host::SelectBackend(quit.backend);
  const std::unique_ptr<Host::Window> window =
      Host::Window::Create({.title = kWindowTitle, .size = {320, 200}});
  window->Show();
  const bool closes = quit.way == QuitWay::CloseTheWindow;
  if (!closes &&
      (quit.moment == QuitMoment::BeforeTheError || quit.moment == QuitMoment::BeforeTheErrorAndSeen))
    raise(SignalOf(quit.way));
  if (quit.moment == QuitMoment::BeforeTheErrorAndSeen && !SeesAClose(*window)) _exit(2);
  const Host::Message message = Host::Message().AddQuoted("Library.dat").Add(" was not found.");
  if (quit.moment == QuitMoment::AsTheErrorIsLogged) {
    QuitOnLogging sink(SignalOf(quit.way));
    Host::SetLogSink(&sink);
    Host::ShowMessageBox("Fatal Error", message);
    _exit(EXIT_FAILURE);
  }
  if (quit.moment == QuitMoment::WhileTheBoxShows && closes) {
    // Another thread meets the error, while this one goes on reading the window's events.
    std::thread([&] { Host::FatalError(message); }).detach();
    SeesAClose(*window);
    _exit(2);
  }
  Host::FatalError(message);
}

/// Waits for the process to end or, where that is expected, for its box to come; up to 5 s.
void WaitForTheEndOrTheBox(pid_t process, bool& ended, int& status, bool& boxShown) {
  for (int look = 0; look < 100 && !(ended = waitpid(process, &status, WNOHANG) == process); ++look) {
    boxShown = Testing::VirtualDisplay::PlaceOfWindow("Fatal Error").has_value() || boxShown;
    if (boxShown) return;
    usleep(50'000);
  }
}

/// Asks the process to quit while its box shows, or closes the box, and expects it to end within a second:
/// as a fatal error ends after its box, or as the signal ends a program.
void AskToQuitWhileTheBoxShows(pid_t process, QuitWay way) {
  const bool closes = way == QuitWay::CloseTheWindow || way == QuitWay::CloseTheBox;
  if (closes) {
    const char* title = way == QuitWay::CloseTheBox ? "Fatal Error" : kWindowTitle;
    EXPECT_EQ(Testing::VirtualDisplay::CloseWindow(title), 1);
  } else {
    kill(process, SignalOf(way));
  }
  int status = 0;
  bool ended = false;
  for (int look = 0; look < 20 && !(ended = waitpid(process, &status, WNOHANG) == process); ++look)
    usleep(50'000);
  ASSERT_TRUE(ended) << "it still waits for its box";
  if (closes) {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << status;
  } else {
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SignalOf(way)) << status;
  }
}

TEST(MessageBox, ComesOnlyToAUserWhoHasNotAskedToQuit) {
  using enum QuitMoment;
  using enum QuitWay;
  const QuitCase cases[] = {
      {"no request: it waits for its button", Host::Backend::Real, Never, None},
      {"no display", Host::Backend::Headless, Never, None},
      {"SIGTERM before the error", Host::Backend::Real, BeforeTheError, Terminate},
      {"SIGINT before the error", Host::Backend::Real, BeforeTheError, Interrupt},
      {"SIGTERM before the error, seen as a close", Host::Backend::Real, BeforeTheErrorAndSeen, Terminate},
      {"SIGINT before the error, seen as a close", Host::Backend::Real, BeforeTheErrorAndSeen, Interrupt},
      {"the window closed before the error", Host::Backend::Real, BeforeTheErrorAndSeen, CloseTheWindow},
      {"SIGTERM as the error is logged", Host::Backend::Real, AsTheErrorIsLogged, Terminate},
      {"SIGINT as the error is logged", Host::Backend::Real, AsTheErrorIsLogged, Interrupt},
      {"SIGTERM while the box shows", Host::Backend::Real, WhileTheBoxShows, Terminate},
      {"SIGINT while the box shows", Host::Backend::Real, WhileTheBoxShows, Interrupt},
      {"the window closed while the box shows", Host::Backend::Real, WhileTheBoxShows, CloseTheWindow},
      {"the box closed, which dismisses it", Host::Backend::Real, WhileTheBoxShows, CloseTheBox},
  };
  const Testing::VirtualDisplay display(kScreen);
  const Testing::TempFolder folder;
  for (const QuitCase& quit : cases) {
    SCOPED_TRACE(quit.what);
    const std::string logPath = folder.Path("log");
    const pid_t process = fork();
    if (process == 0) MeetFatalError(quit, logPath);
    if (quit.way == CloseTheWindow && quit.moment != WhileTheBoxShows) {
      for (int look = 0; look < 100 && Testing::VirtualDisplay::CloseWindow(kWindowTitle) == 0; ++look)
        usleep(50'000);
    }
    int status = 0;
    bool ended = false, boxShown = false;
    WaitForTheEndOrTheBox(process, ended, status, boxShown);
    if (quit.moment == Never && quit.backend == Host::Backend::Real) {
      EXPECT_TRUE(boxShown);
      sleep(2);
      EXPECT_EQ(waitpid(process, &status, WNOHANG), 0) << "it ended before its button was pressed";
    } else if (quit.moment == WhileTheBoxShows) {
      EXPECT_TRUE(boxShown);
      if (boxShown) AskToQuitWhileTheBoxShows(process, quit.way);
      ended = boxShown;
    } else {
      EXPECT_FALSE(boxShown);
      EXPECT_TRUE(ended);
      EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << status;
    }
    if (!ended) {
      kill(process, SIGKILL);
      waitpid(process, &status, 0);
    }
    EXPECT_NE(Authoring::LoadTextFile(logPath).find("Fatal Error: \"Library.dat\" was not found."),
              std::string::npos)
        << Authoring::LoadTextFile(logPath);
    for (int i = 0; i < 100 && Testing::VirtualDisplay::CountWindows() > 0; ++i) usleep(50'000);
    EXPECT_EQ(Testing::VirtualDisplay::CountWindows(), 0);
  }
}

}  // namespace
