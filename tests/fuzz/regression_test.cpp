#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/memory/heap_memory_pool.h"
#include "engine/core/memory/module_pools.h"
#include "tests/fuzz/readers.h"
#include "tests/support/log_capture.h"
#include "tests/support/paths.h"

namespace Testing {
namespace {

/// The inputs kept in tests/fuzz/regression/<reader>/, in the order of their names.
std::vector<std::filesystem::path> RegressionInputs(std::string_view reader) {
  const std::filesystem::path folder = SourcePath("tests/fuzz/regression/" + std::string(reader));
  std::vector<std::filesystem::path> paths;
  if (std::filesystem::is_directory(folder))
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.is_regular_file()) paths.push_back(entry.path());
  std::ranges::sort(paths);
  return paths;
}

class FuzzedReader : public testing::TestWithParam<Reader> {};

// A reader that refused its seeds would leave the fuzzer nothing to start from.
TEST_P(FuzzedReader, AcceptsItsSeedsAndSurvivesEveryInputThatOnceBrokeIt) {
  const Reader& reader = GetParam();
  const std::unique_ptr<Stage> stage = StartStage(reader.stage);
  const LogCapture muted;
  const std::vector<Authoring::Bytes> seeds = reader.seeds();
  ASSERT_FALSE(seeds.empty());
  for (std::size_t i = 0; i < seeds.size(); ++i) EXPECT_TRUE(reader.read(seeds[i])) << "seed " << i;

  for (const std::filesystem::path& input : RegressionInputs(reader.name)) {
    SCOPED_TRACE(input.filename().string());
    reader.read(Authoring::LoadFile(input.string()));
    EXPECT_TRUE(reader.read(seeds.front())) << "the reader no longer takes its first seed";
  }
}

/// What the running engine's pools have handed out.
size_t BytesInPools() {
  size_t bytes = 0;
  for (const Tresk::ModulePool* pool : Tresk::Pools::kAll)
    if (pool->Exists()) bytes += pool->Heap().UsedBytes();
  return bytes;
}

// A fuzzer feeds one process for hours, so whatever an input takes has to be back before the next one.
TEST_P(FuzzedReader, TakesNoMoreOfThePoolsOnASecondPassOverItsSeeds) {
  const Reader& reader = GetParam();
  const std::unique_ptr<Stage> stage = StartStage(reader.stage);
  const LogCapture muted;
  const std::vector<Authoring::Bytes> seeds = reader.seeds();
  // The first pass may grow tables that the later ones reuse.
  for (const Authoring::Bytes& seed : seeds) reader.read(seed);
  const size_t afterFirstPass = BytesInPools();
  for (const Authoring::Bytes& seed : seeds) reader.read(seed);
  EXPECT_EQ(BytesInPools(), afterFirstPass);
}

INSTANTIATE_TEST_SUITE_P(, FuzzedReader, testing::ValuesIn(Readers()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Testing
