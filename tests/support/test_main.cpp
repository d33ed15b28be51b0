#include <gtest/gtest.h>

#include <cstdlib>

int main(int count, char** arguments) {
  // No test may open a window on the developer's desktop, least of all a message box that waits for them.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  testing::InitGoogleTest(&count, arguments);
  return RUN_ALL_TESTS();
}
