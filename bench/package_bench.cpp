/*
 * Sets the cost of loading a large package beside that of a bare baseline. The baseline streams
 * the package's table and two blocks through the LZSS decoder and drops the result, while the
 * other benchmark runs the resource manager's synchronous load. Both write out the same bytes,
 * built once, and count the CPU time of the whole process, so work done on other threads is
 * included.
 */
#include <benchmark/benchmark.h>

#include "authoring/package/package_writer.h"
#include "engine/core/byte_reader.h"
#include "engine/io/file_manager.h"
#include "engine/io/io_globals.h"
#include "engine/io/lzss_decoder.h"
#include "engine/resource/package_format.h"
#include "engine/resource/resource_manager.h"
#include "host/system/fatal_error.h"
#include "tests/support/sample_bytes.h"
#include "tests/support/test_engine.h"

// Loading a package should cost at most one and a half times the reading and unpacking of its bytes.
namespace {

using namespace Authoring;

constexpr const char* kFileName = "large.rcb";

ClipSource Clip() {
  ClipSource clip;
  for (int bone = 0; bone < 64; ++bone) {
    BoneTrackSource& track = clip.boneTracks.emplace_back(BoneTrackSource{"bone" + std::to_string(bone)});
    for (float key = 0; key <= 32; ++key) {
      track.position.push_back({key / 32, {key, key * static_cast<float>(bone), 1}});
      // The constant 1 keeps the length above zero, even for key 0 of bone 0, so there is always
      // something to normalize.
      track.rotation.push_back(
          {key / 32, Normalized(Tresk::Quaternion{key, 1, 0, static_cast<float>(bone)})});
    }
  }
  return clip;
}

MeshSource Mesh() {
  GeometrySource geometry = GeometrySource::Quad();
  geometry.vertices = Testing::CompressibleBytes(5000 * geometry.stride);
  geometry.indices.resize(30000);
  // Six indices in a row name one triangle twice: 0, 1, 2, 0, 1, 2, then 1, 2, 3. The remainder
  // keeps the end in range: the last index, 4999 + 2, wraps to 1.
  for (uint32_t i = 0; i < geometry.indices.size(); ++i) geometry.indices[i] = (i / 6 + i % 3) % 5000;
  return {.subMeshes = {{geometry}}};
}

/// Unpacks to 32 MB: 22 of textures, 7.5 of meshes and 2.5 of clips.
const Bytes& LargePackage() {
  // Built on the first call, which comes before the timed loops, so packing is not measured.
  static const Bytes file = [] {
    const TextureSource texture = TextureSource::FromRgba(512, 512, Testing::CompressibleBytes(1 << 20));
    PackageWriter package;
    for (int i = 0; i < 22; ++i) package.Add("texture" + std::to_string(i), texture);
    for (int i = 0; i < 32; ++i) package.Add("mesh" + std::to_string(i), Mesh());
    for (int i = 0; i < 36; ++i) package.Add("clip" + std::to_string(i), Clip());
    return package.Build(Packing::Compressed);
  }();
  return file;
}

// Feeds the decoder pieces of at most 64 KB, so it must carry its state from one to the next:
// 150,000 stored bytes go in as 65,536, 65,536 and 18,928.
void Unpack(Tresk::FileStream& stream, size_t storedSize, size_t size) {
  // Left uninitialized, since clearing it would add to the measured time.
  const auto unpacked = std::make_unique_for_overwrite<uint8_t[]>(size);
  Tresk::LzssDecoder decoder({unpacked.get(), size});
  for (Bytes chunk; storedSize > 0; storedSize -= chunk.size()) {
    chunk.resize(std::min<size_t>(storedSize, 65536));
    stream.FetchWaiting(chunk);
    decoder.Decode(chunk);
  }
  if (!decoder.IsComplete()) Host::FatalError("An item did not unpack.");
}

void PackageReadAndUnpack(benchmark::State& state) {
  const Testing::TestEngine engine;
  engine.Data().Write(kFileName, LargePackage());
  const auto headerWord = [](size_t offset) {
    return Tresk::ByteReader(std::span(LargePackage()).subspan(offset)).ReadU32();
  };
  // Where the header holds the stored and the unpacked size of the table and of the two blocks.
  constexpr std::pair<size_t, size_t> kItems[] = {{8, 12}, {16, 44}, {20, 48}};
  for (auto _ : state) {
    const Tresk::FileStreamPtr stream = Tresk::IOGlobals::Files().OpenStream(kFileName);
    stream->Seek(Tresk::PackageFormat::kHeaderSize);
    // Nothing seeks between items, so they must be listed in the order in which the file stores
    // them.
    for (const auto& [stored, unpacked] : kItems) Unpack(*stream, headerWord(stored), headerWord(unpacked));
  }
  state.counters["unpacked_MB"] = (headerWord(44) + headerWord(48)) / 1048576.0;
}
BENCHMARK(PackageReadAndUnpack)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(20);

void PackageLoad(benchmark::State& state) {
  const Testing::TestEngine engine;
  engine.Data().Write(kFileName, LargePackage());
  Tresk::ResourceManager& manager = Tresk::ResourceManager::Instance();
  for (auto _ : state) {
    const Tresk::PackageId id = manager.LoadPackageSync(kFileName);
    if (id == Tresk::kNoPackage) Host::FatalError("The package did not load.");
    // Unloading is not timed, but must happen so that the next iteration loads the package afresh.
    state.PauseTiming();
    manager.UnloadPackage(id);
    state.ResumeTiming();
  }
}
BENCHMARK(PackageLoad)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(20);

}  // namespace
