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
};

struct QuitCase {
  const char* what = "";
  Host::Backend backend = Host::Backend::Real;
  QuitMoment moment = QuitMoment::Never;
  int signal = 0;
};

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

/// Meets the fatal error in a process of its own, which has a window of the backend's.
[[noreturn]] void MeetFatalError(const QuitCase& quit, const std::string& logPath) {
  dup2(open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
  Host::SelectBackend(quit.backend);
  const std::unique_ptr<Host::Window> window = Host::Window::Create({.title = "Game", .size = {320, 200}});
  if (quit.moment == QuitMoment::BeforeTheError || quit.moment == QuitMoment::BeforeTheErrorAndSeen)
    raise(quit.signal);
  if (quit.moment == QuitMoment::BeforeTheErrorAndSeen) {
    bool closed = false;
    while (const std::optional<Host::WindowEvent> event = window->PollEvent())
      closed = event->kind == Host::WindowEvent::Kind::Closed || closed;
    // A status of its own, which the test reports.
    if (!closed) _exit(2);
  }
  const Host::Message message = Host::Message().AddQuoted("Library.dat").Add(" was not found.");
  if (quit.moment == QuitMoment::AsTheErrorIsLogged) {
    QuitOnLogging sink(quit.signal);
    Host::SetLogSink(&sink);
    Host::ShowMessageBox("Fatal Error", message);
    _exit(EXIT_FAILURE);
  }
  Host::FatalError(message);
}

TEST(MessageBox, ComesOnlyToAUserWhoHasNotAskedToQuit) {
  using enum QuitMoment;
  const QuitCase cases[] = {
      {"no request: it waits for its button", Host::Backend::Real, Never, 0},
      {"no display", Host::Backend::Headless, Never, 0},
      {"SIGTERM before the error", Host::Backend::Real, BeforeTheError, SIGTERM},
      {"SIGINT before the error", Host::Backend::Real, BeforeTheError, SIGINT},
      {"SIGTERM before the error, seen as a close", Host::Backend::Real, BeforeTheErrorAndSeen, SIGTERM},
      {"SIGINT before the error, seen as a close", Host::Backend::Real, BeforeTheErrorAndSeen, SIGINT},
      {"SIGTERM as the error is logged", Host::Backend::Real, AsTheErrorIsLogged, SIGTERM},
      {"SIGINT as the error is logged", Host::Backend::Real, AsTheErrorIsLogged, SIGINT},
  };
  const Testing::VirtualDisplay display(kScreen);
  const Testing::TempFolder folder;
  for (const QuitCase& quit : cases) {
    SCOPED_TRACE(quit.what);
    const std::string logPath = folder.Path("log");
    const pid_t process = fork();
    if (process == 0) MeetFatalError(quit, logPath);
    int status = 0;
    bool ended = false, boxShown = false;
    for (int look = 0; look < 100 && !(ended = waitpid(process, &status, WNOHANG) == process); ++look) {
      boxShown = Testing::VirtualDisplay::PlaceOfWindow("Fatal Error").has_value() || boxShown;
      if (boxShown) break;
      usleep(50'000);
    }
    if (quit.moment == Never && quit.backend == Host::Backend::Real) {
      EXPECT_TRUE(boxShown);
      sleep(2);
      EXPECT_EQ(waitpid(process, &status, WNOHANG), 0) << "it ended before its button was pressed";
    } else {
      EXPECT_FALSE(boxShown);
      EXPECT_TRUE(ended);
    }
    if (!ended) {
      kill(process, SIGKILL);
      waitpid(process, &status, 0);
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << status;
    }
    EXPECT_NE(Authoring::LoadTextFile(logPath).find("Fatal Error: \"Library.dat\" was not found."),
              std::string::npos)
        << Authoring::LoadTextFile(logPath);
    for (int i = 0; i < 100 && Testing::VirtualDisplay::CountWindows() > 0; ++i) usleep(50'000);
  }
}

}  // namespace
