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

/// A name of `length` bytes that holds no slash, as a frame's name in a damaged layout may be.
std::string NameFromData(size_t length) {
  std::string name;
  for (size_t at = 0; at < length; ++at) name += static_cast<char>('a' + at % 26);
  return name;
}

/// "/tmp", names of `nameLength` bytes and a last one that makes the path `length` bytes long.
std::string Folder(size_t nameLength, size_t length) {
  std::string path = "/tmp";
  for (size_t index = 0; path.size() + 1 + nameLength <= length; ++index)
    path += "/" + std::string(nameLength, static_cast<char>('a' + index % 26));
  if (path.size() + 1 < length) path += "/" + std::string(length - path.size() - 1, 'z');
  return path;
}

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
BENCHMARK_CAPTURE(FitIntoLines, name_of_65535_bytes, DamagedLayout(NameFromData(65'535)))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FitIntoLines, path_of_100000_bytes, MissingFileIn(Folder(20, 100'000)))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FitIntoLines, path_of_30000_folders, MissingFileIn(Folder(1, 60'004) + "/data"))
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
