/*
 * Checks the generated sample data as a whole, then two of the tools that make it: the parser of
 * source files and the mesh builder. The data tests read the build's data folder, which must have
 * been generated before they run. The other tests build their input in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "authoring/byte_writer.h"
#include "game/framework/resources/asset_table.h"
#include "game/framework/resources/package_table.h"
#include "host/system/backend.h"
#include "sample/art/mesh_builder.h"
#include "sample/generator/source_file.h"
#include "sample/generator/stages.h"
#include "tests/support/paths.h"
#include "tests/support/test_engine.h"
#include "tests/support/test_package.h"

namespace Sample {
namespace {

using Authoring::LoadFile;
using Testing::BuildPath;

TEST(SampleData, EveryPackageLoadsAndHoldsItsAssets) {
  const Testing::TestEngine engine;
  int resolved = 0;
  for (int index = 0; index < Package::kCount; ++index) {
    Testing::TestPackage package;
    ASSERT_TRUE(package.Load(LoadFile(BuildPath("data/" + PackagePath(index))))) << PackagePath(index);
    for (const AssetInfo& asset : AssetTable()) {
      if (asset.package != index) continue;
      EXPECT_NE(package[asset.name], nullptr) << asset.name;
      ++resolved;
    }
  }
  // An asset whose package index lies outside the loop's range would be skipped silently; the
  // total exposes it. Adding or removing an asset means changing this number.
  EXPECT_EQ(resolved, 868);
}

TEST(SampleData, IsTheSameBytesEveryTime) {
  const Testing::TempFolder again;
  for (const auto generate :
       {GenerateTunables, GeneratePackages, GenerateLevels, GenerateInterface, GenerateVideos}) {
    generate(DataFolder(again.Path()));
  }
  std::uintmax_t totalSize = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(again.Path())) {
    if (!file.is_regular_file()) continue;
    const std::string name = file.path().lexically_relative(again.Path());
    // Compared inside EXPECT_TRUE so that a failure prints the file's name and not the bytes of
    // both files.
    EXPECT_TRUE(LoadFile(file.path()) == LoadFile(BuildPath("data/" + name))) << name;
    totalSize += file.file_size();
  }
  // Without a lower bound the test would pass if the generators wrote nothing, as the loop would
  // then compare no files.
  EXPECT_GT(totalSize, 1'000'000u);
  EXPECT_LT(totalSize, 100'000'000u);
}

TEST(SampleSources, SplitIntoWordsAndReportMistakesWithFileAndLine) {
  Host::SelectBackend(Host::Backend::Headless);
  const SourceLines lines =
      ParseSource("notes.txt", "// A comment\n\n  sign text=\"a // b\" 2.5x // another\n");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].WordCount(), 3u);
  EXPECT_EQ(lines[0].Option("text"), "a // b");
  EXPECT_EXIT(lines[0].Number(2), testing::ExitedWithCode(1), "notes.txt:3: \"2.5x\" is not a number");
}

TEST(MeshBuilder, EverySolidFacesOutwards) {
  // Every solid has to enclose the origin, or the check below means nothing. The two prisms share
  // one triangle, given counterclockwise and then clockwise, so the result may not depend on the
  // winding.
  const MeshBuilder solids[] = {
      MeshBuilder().Box({0, -1, 0}, {1, 2, 3}, 0.5f),
      MeshBuilder().Prism({{-1, -1}, {1, -1}, {0, 1}}, -1, 1),
      MeshBuilder().Prism({{0, 1}, {1, -1}, {-1, -1}}, -1, 1),
      MeshBuilder().Roof({0, -1, 0}, {2, 2, 2}),
      MeshBuilder().Cone({0, -1, 0}, 1, 2),
      MeshBuilder().Ball({}, 1),
      MeshBuilder().Beam({1, 1, 0}, {-1, -1, 0}, 0.5f, 0.2f),
      MeshBuilder().Beam({0, 0, -1}, {0, 0, 1}, 0.5f, 0.5f),
      MeshBuilder().Rock({0, -1, 0}, {2, 2, 2}, 5),
  };
  for (const MeshBuilder& solid : solids) {
    // Eight triangles, as a triangular prism needs: one for each end and two for each of its three
    // sides.
    ASSERT_GE(solid.Indices().size(), 24u);
    // With the origin inside a convex solid, an outward normal points the same way as the position
    // of its vertex, so their dot product is positive. A failure prints the solid's index in the
    // array.
    for (const auto& vertex : solid.Vertices())
      ASSERT_GT(Dot(vertex.position, vertex.normal), 0) << &solid - solids;
  }
}

}  // namespace
}  // namespace Sample
