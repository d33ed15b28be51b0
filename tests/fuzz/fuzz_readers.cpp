// Feeds one reader of the table with bytes that the fuzzer makes up, starting from the reader's seeds:
//   fuzz_readers --reader=level [fuzzer flags] [corpus folder...]
// libFuzzer passes over flags that begin with two dashes, so that the reader's name can travel with its own.
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/system/fatal_error.h"
#include "host/system/log.h"
#include "host/system/message.h"
#include "tests/fuzz/readers.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr std::string_view kReaderFlag = "--reader=";

const Testing::Reader* reader = nullptr;

/// The readers log every refusal, which would bury the fuzzer's own report.
class MutedLog final : public Host::LogSink {
  void Write(std::string_view) override {}
};

const Testing::Reader& ChooseReader(std::span<char*> arguments) {
  for (const std::string_view argument : arguments) {
    if (!argument.starts_with(kReaderFlag)) continue;
    if (const Testing::Reader* found = Testing::FindReader(argument.substr(kReaderFlag.size())))
      return *found;
  }
  std::fprintf(stderr, "usage: %s --reader=NAME [libFuzzer flags] [corpus folder...]\nreaders:",
               arguments.empty() ? "fuzz_readers" : arguments[0]);
  for (const Testing::Reader& each : Testing::Readers())
    std::fprintf(stderr, " %.*s", int(each.name.size()), each.name.data());
  std::fprintf(stderr, "\n");
  std::exit(EXIT_FAILURE);
}

/// A run given single files replays them; only a run that fuzzes is given the seeds.
bool ReplaysFiles(std::span<char*> arguments) {
  for (const std::string_view argument : arguments.subspan(1))
    if (!argument.starts_with("-") && std::filesystem::is_regular_file(argument)) return true;
  return false;
}

}  // namespace

// A fatal error ends the process quietly, and the fuzzer would lose the input that led to it. The fuzz build
// links this in place of either form of Host::FatalError, so that such an input is a finding like any crash.
// Naming the original keeps the link honest: if Host::FatalError changes its signature, the link fails.
extern "C" [[noreturn]] void __real__ZN4Host10FatalErrorEPKcz(const char* format, ...);
[[gnu::used]] void (*const kWrappedFatalError)(const char*, ...) = &__real__ZN4Host10FatalErrorEPKcz;

extern "C" [[noreturn]] void __wrap__ZN4Host10FatalErrorEPKcz(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::fputs("Fatal Error: ", stderr);
  std::vfprintf(stderr, format, arguments);
  std::fputs("\n", stderr);
  va_end(arguments);
  std::abort();
}

// The same for the form that takes a message which quotes names.
extern "C" [[noreturn]] void __real__ZN4Host10FatalErrorERKNS_7MessageE(const Host::Message& message);
[[gnu::used]] void (*const kWrappedMessageFatalError)(const Host::Message&) =
    &__real__ZN4Host10FatalErrorERKNS_7MessageE;

extern "C" [[noreturn]] void __wrap__ZN4Host10FatalErrorERKNS_7MessageE(const Host::Message& message) {
  std::fprintf(stderr, "Fatal Error: %s\n", message.Text().c_str());
  std::abort();
}

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
  // Nothing may open a window, least of all a message box that waits.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  const std::span<char*> given(*arguments, static_cast<std::size_t>(*count));
  reader = &ChooseReader(given);
  // Lives as long as the process.
  static Testing::Stage* stage = Testing::StartStage(reader->stage).release();
  (void)stage;
  if (ReplaysFiles(given)) return 0;

  static const Testing::TempFolder seeds;
  int index = 0;
  for (const Authoring::Bytes& seed : reader->seeds()) seeds.Write("seed" + std::to_string(index++), seed);
  static std::vector<char*> withSeeds(given.begin(), given.end());
  withSeeds.push_back(const_cast<char*>(seeds.Path().c_str()));
  withSeeds.push_back(nullptr);
  *count = static_cast<int>(withSeeds.size() - 1);
  *arguments = withSeeds.data();

  static MutedLog muted;
  Host::SetLogSink(&muted);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  reader->read({data, size});
  return 0;
}
