/*
 * Measures how fast 8 MB of compressible bytes unpack, as a rate of unpacked bytes.
 */
#include <benchmark/benchmark.h>

#include "authoring/lzss_encoder.h"
#include "engine/io/lzss_decoder.h"
#include "tests/support/sample_bytes.h"

namespace {

void LzssDecode(benchmark::State& state) {
  Authoring::Bytes plain = Testing::CompressibleBytes(8 << 20);
  const Authoring::Bytes packed = Authoring::EncodeLzss(plain);
  // Decodes over the source itself, which is already packed by now.
  for (auto _ : state) benchmark::DoNotOptimize(Tresk::LzssDecoder(plain).Decode(packed));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(plain.size()));
}
BENCHMARK(LzssDecode)->Unit(benchmark::kMillisecond);

}  // namespace
