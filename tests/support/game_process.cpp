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

GameProcess::GameProcess(const std::string& workingFolder, const TempFolder& home, Rights rights)
    : logPath_(home.Path("log")) {
  const std::string driver = VirtualDisplay::IsRunning() ? "x11" : "offscreen";
  // Tests may run as root, which reads and writes any file.
  const std::string launcher = rights == Rights::OfANormalUser && geteuid() == 0
                                   ? "setpriv --bounding-set=-dac_override,-dac_read_search --inh-caps=-all "
                                   : "";
  const std::string command = "cd '" + workingFolder + "' && HOME='" + home.Path() +
                              "' XDG_CONFIG_HOME= SDL_VIDEODRIVER=" + driver + " exec " + launcher + "'" +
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

void GameProcess::Interrupt() const {
  if (process_ > 0) kill(-group_, SIGINT);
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

bool GameProcess::HasOpen(const std::string& path) const {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path file = fs::canonical(path, error);
  if (process_ <= 0 || error) return false;
  for (fs::directory_iterator entry("/proc/" + std::to_string(process_) + "/fd", error), end;
       !error && entry != end; entry.increment(error)) {
    std::error_code unreadable;
    if (fs::read_symlink(entry->path(), unreadable) == file) return true;
  }
  return false;
}

}  // namespace Testing
