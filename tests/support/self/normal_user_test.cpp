#include "tests/support/normal_user.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

enum class Verdict { Passed, Failed };

std::ostream& operator<<(std::ostream& out, Verdict verdict) {
  return out << (verdict == Verdict::Passed ? "passed" : "failed");
}

/// The verdict of PassesAsNormalUser(check) given in a process of its own, after `before` ran in the same
/// test, as an earlier row of a table does; null when that process did not end by itself. Its failures,
/// planted on purpose, stay there and are not printed.
std::optional<Verdict> VerdictAfter(const std::function<void()>& before, const std::function<void()>& check) {
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  if (child == 0) {
    dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
    before();
    _exit(Testing::PassesAsNormalUser(check) ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status) == 0 ? Verdict::Passed : Verdict::Failed;
}

void Nothing() {}
void Fails() { ADD_FAILURE() << "planted"; }
void Stops() { FAIL() << "planted"; }
/// Only root passes it.
void ReadsALockedFile() {
  const Testing::TempFolder folder;
  const std::string locked = folder.WriteText("locked", "");
  chmod(locked.c_str(), 0);
  const int descriptor = open(locked.c_str(), O_RDONLY);
  EXPECT_GE(descriptor, 0) << "planted";
  if (descriptor >= 0) close(descriptor);
}

TEST(PassesAsNormalUser, JudgesACheckOnlyByWhatFailedInsideIt) {
  struct Row {
    const char* what;
    void (*before)();
    void (*check)();
    Verdict verdict;
  };
  const Row rows[] = {
      {"a passing check", Nothing, Nothing, Verdict::Passed},
      {"a passing check after a failed row", Fails, Nothing, Verdict::Passed},
      {"a passing check after a stopped row", Stops, Nothing, Verdict::Passed},
      {"a failing check", Nothing, Fails, Verdict::Failed},
      {"a failing check after a failed row", Fails, Fails, Verdict::Failed},
      {"a stopping check after a failed row", Fails, Stops, Verdict::Failed},
      {"a check that only root passes", Nothing, ReadsALockedFile, Verdict::Failed},
  };
  for (const Row& row : rows) EXPECT_EQ(VerdictAfter(row.before, row.check), row.verdict) << row.what;
}

}  // namespace
