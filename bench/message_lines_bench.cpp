// Fits the longest messages that a fatal error can bring into the box of a 1280 x 720 screen: a name from a
// data file, whose length is stored in 16 bits, and working folders as long as the system lets them be.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "host/system/message_box.h"
#include "host/system/message_lines.h"
#include "tests/support/long_names.h"

namespace {

/// The bytes that operator new has handed out and not taken back, and the most of them since `Restart`.
class HeapUse {
 public:
  static void Restart() { peak_ = live_.load(); }
  static long long PeakAbove(long long base) { return peak_.load() - base; }
  static long long Live() { return live_.load(); }

  static void Took(void* memory) {
    const long long live = live_ += static_cast<long long>(malloc_usable_size(memory));
    for (long long peak = peak_.load(); live > peak && !peak_.compare_exchange_weak(peak, live);) {
    }
  }
  static void Gave(void* memory) { live_ -= static_cast<long long>(malloc_usable_size(memory)); }

 private:
  static inline std::atomic<long long> live_ = 0;
  static inline std::atomic<long long> peak_ = 0;
};

Host::Message DamagedLayout(const std::string& frame) {
  return Host::Message()
      .AddQuoted("assets/interface/hd_platforms/common/menus_ms_ss/menus_ms_ss.icd")
      .Add(" is damaged: the frame ")
      .AddQuoted(frame)
      .Add(", which the page ")
      .AddQuoted("main")
      .Add(" of ")
      .AddQuoted("assets/interface/hd_platforms/menus_ms/menus_ms.icd")
      .Add(" shows, is in none of the sprite sets that it names.");
}

Host::Message MissingFileIn(const std::string& folder) {
  return Host::Message()
      .AddQuoted("Assets/Datas/Objects/Library.dat")
      .Add(" was not found in ")
      .AddQuoted(folder)
      .Add(": cannot load the object library.");
}

/// Reports the message's size and the most heap that one fit took beyond what it was given.
void FitIntoLines(benchmark::State& state, const Host::Message& message) {
  const Host::TextRoom room = Host::MessageBoxRoom(1280, 720);
  long long peak = 0;
  for (auto _ : state) {
    const long long base = HeapUse::Live();
    HeapUse::Restart();
    benchmark::DoNotOptimize(Host::FitIntoLines(message, room));
    peak = std::max(peak, HeapUse::PeakAbove(base));
  }
  state.counters["message_bytes"] = static_cast<double>(message.Text().size());
  state.counters["peak_heap_bytes"] = static_cast<double>(peak);
}
BENCHMARK_CAPTURE(FitIntoLines, name_of_65535_bytes, DamagedLayout(Testing::Letters(65'535)))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FitIntoLines, path_of_100000_bytes, MissingFileIn(Testing::FolderOf(20, 100'000)))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FitIntoLines, path_of_30000_folders, MissingFileIn(Testing::FolderOf(1, 60'004)))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FitIntoLines, 320_names_of_10000_bytes, Testing::ManyNames(320, 10'000))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FitIntoLines, 80_names_of_20000_bytes, Testing::ManyNames(80, 20'000))
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Out of line, so that no call of the compiler's own operator new is seen to end in free().
[[gnu::noinline]] void* operator new(size_t size) {
  void* memory = std::malloc(size == 0 ? 1 : size);
  if (memory == nullptr) throw std::bad_alloc();
  HeapUse::Took(memory);
  return memory;
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
  if (memory == nullptr) return;
  HeapUse::Gave(memory);
  std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { operator delete(memory); }
