#include "tests/support/game_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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
  if (process_ == 0) {
    setpgid(0, 0);
    _exit(execl("/bin/sh", "sh", "-c", command.c_str(), nullptr));
  }
  // Also here, so that the group exists before anyone looks for it.
  setpgid(process_, process_);
  group_ = process_;
}

GameProcess::~GameProcess() {
  if (process_ > 0) {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
  }
  // Only while it has members, since the number may otherwise have gone to another process.
  if (CountRunning() > 0) kill(-group_, SIGKILL);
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

int GameProcess::CountRunning() const {
  int count = 0;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream file(entry.path() / "stat");
    std::string stat;
    if (!std::getline(file, stat) || stat.rfind(')') == std::string::npos) continue;
    // After the command's name, in parentheses: the state, the parent and the process group.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    char state = 0;
    int parent = 0, group = 0;
    fields >> state >> parent >> group;
    // A zombie has ended; only its exit status waits to be collected.
    count += group == group_ && state != 'Z' && state != 'X';
  }
  return count;
}

std::string GameProcess::Log() const {
  // The shell makes the file only once it has started.
  return std::filesystem::exists(logPath_) ? Authoring::LoadTextFile(logPath_) : std::string();
}

}  // namespace Testing
