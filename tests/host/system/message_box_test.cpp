// Shows SDL's own box, as a fatal error does, on a screen of the test's own.
#include "host/system/message_box.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "host/system/backend.h"
#include "host/system/message.h"
#include "tests/host/system/odd_folders.h"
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

}  // namespace
