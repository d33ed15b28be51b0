#include "tests/support/game_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "authoring/byte_writer.h"
#include "tests/support/paths.h"
#include "tests/support/virtual_display.h"

namespace Testing {

GameProcess::GameProcess(const std::string& workingFolder, const TempFolder& home)
    : logPath_(home.Path("log")) {
  const std::string driver = VirtualDisplay::IsRunning() ? "x11" : "offscreen";
  const std::string command = "cd '" + workingFolder + "' && HOME='" + home.Path() +
                              "' XDG_CONFIG_HOME= SDL_VIDEODRIVER=" + driver + " exec '" +
                              BuildPath("orvane") + "' 2>'" + logPath_ + "'";
  process_ = fork();
  if (process_ == 0) _exit(execl("/bin/sh", "sh", "-c", command.c_str(), nullptr));
}

GameProcess::~GameProcess() {
  if (process_ <= 0) return;
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
}

void GameProcess::AskToQuit() const {
  if (process_ > 0) kill(process_, SIGTERM);
}

int GameProcess::Wait(int limitSeconds) {
  constexpr int kLooksPerSecond = 50;
  for (int look = 0; process_ > 0 && look < limitSeconds * kLooksPerSecond; ++look) {
    if (int status = 0; waitpid(process_, &status, WNOHANG) == process_) {
      process_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    usleep(1'000'000 / kLooksPerSecond);
  }
  return -1;
}

std::string GameProcess::Log() const {
  // The shell makes the file only once it has started.
  return std::filesystem::exists(logPath_) ? Authoring::LoadTextFile(logPath_) : std::string();
}

}  // namespace Testing
