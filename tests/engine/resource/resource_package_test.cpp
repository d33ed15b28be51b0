/*
 * Checks that a package file either loads into usable records or is refused with a message that
 * names the fault, and that neither outcome leaks. Intact files come from PackageWriter, while
 * RawPackage builds records word by word so that a test can damage one field. Most damage tests
 * pass the file to Accepts, which loads it, unloads it on success and compares the engine's
 * holdings before and after. The messages are then read from a log capture opened just before the
 * attempt.
 */
#include <gmock/gmock.h>

#include "engine/core/common_globals.h"
#include "engine/core/memory/heap_memory_pool.h"
#include "engine/core/names/string_table.h"
#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/device/device_lost_manager.h"
#include "engine/graphics/device/texture.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/resource/package_format.h"
#include "engine/resource/records/animation_clip.h"
#include "engine/resource/records/render_mesh_resource.h"
#include "engine/resource/records/sprite_set_resource.h"
#include "tests/engine/resource/every_type.h"
#include "tests/support/damage.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"
#include "tests/support/test_package.h"

namespace Tresk {
namespace {

using namespace Authoring;
using Testing::EveryTypeByHand;
using Testing::Halves;
using Testing::RawWord;

/// All that a package can hold on to: names, pool memory and device objects.
std::array<size_t, 5> Holdings() {
  // The five figures are compared as one array, so a leak of any kind shows, and its position
  // tells which kind it is.
  const DeviceLostManager& device = *GraphicGlobals::device->lostManager;
  return {CommonGlobals::Names()->Size(), Pools::io.Heap().UsedBytes(), Pools::graphic.Heap().UsedBytes(),
          device.UsedBytes(), device.DescriptorCount()};
}

class Package : public testing::Test {
 protected:
  /// Loads and unloads the file, which must leave nothing behind.
  bool Accepts(std::span<const uint8_t> file) {
    const auto before = Holdings();
    const bool loaded = package_.Load(file);
    // Only a successful load is unloaded here, so a refused one must have given back by itself
    // whatever it had taken before the fault.
    if (loaded) package_.Unload();
    EXPECT_EQ(Holdings(), before);
    return loaded;
  }

  Testing::TestEngine engine_;
  Testing::LogCapture muted_;
  Testing::TestPackage package_;
};

TEST_F(Package, ResolvesReferencesOnlyBackwardsAndToTheFirstOfEqualNames) {
  // The order of the Add calls is what this test is about: "early" names "sand" before that entry
  // exists, "late" after both entries of that name.
  PackageWriter writer;
  writer.Add("early", SpriteSetSource{"sand"});
  writer.Add("sand", TextureSource::Solid(2, 2, Color::White));
  writer.Add("sand", TextureSource::Solid(4, 4, Color::White));
  writer.Add("late", SpriteSetSource{"sand"});
  writer.Add("shouting", SpriteSetSource{"SAND"});
  ASSERT_TRUE(package_.Load(writer.Build()));

  EXPECT_FALSE(SpriteSetHandle(package_["early"])->texture);
  // The first "sand" is 2 wide and the second 4, so the width tells which one was found.
  EXPECT_EQ(SpriteSetHandle(package_["late"])->texture->width, 2u);
  // Names are matched with their case, so "SAND" finds nothing.
  EXPECT_FALSE(SpriteSetHandle(package_["shouting"])->texture);
  // The entry exists but holds a texture, and a handle of another type stays empty instead of
  // misreading it.
  EXPECT_FALSE(MeshHandle(package_["sand"]));
  EXPECT_THAT(writer.Problems(), testing::SizeIs(3));
  EXPECT_THAT(Testing::EveryTypeByWriter().Problems(), testing::IsEmpty());
}

TEST_F(Package, MayBeEmptyOrHoldUnknownTypes) {
  ASSERT_TRUE(package_.Load(PackageWriter().Build(Packing::Compressed)));
  // A name that is not in the package gives no entry at all, unlike the unknown type below, whose
  // entry is found but has no object.
  EXPECT_EQ(package_[""], nullptr);

  Testing::RawPackage future;
  future.Add(15, "future");
  ASSERT_TRUE(package_.Load(future.Build()));
  EXPECT_EQ(package_["future"]->object, nullptr);
}

TEST_F(Package, SizesIndicesByTheirCount) {
  GeometrySource strip = GeometrySource::Quad();
  strip.primitiveType = PrimitiveType::TriangleStrip;
  strip.managed = false;
  MeshSource source;
  // The counts lie on both sides of the switch from 16-bit to 32-bit indices. The index value is 3
  // throughout, so only the count can cause the switch.
  for (const size_t count : {0, 65535, 65536}) {
    strip.indices.assign(count, 3);
    source.subMeshes.push_back({strip});
  }
  ASSERT_TRUE(package_.Load(PackageWriter().Add("mesh", source).Build()));

  const auto subMeshes = MeshHandle(package_["mesh"])->lods[0].subMeshes;
  EXPECT_EQ(subMeshes[0].geometry.indexBuffer, nullptr);
  // Without indices the strip runs over the quad's four vertices, which gives 4 - 2 = 2 triangles.
  EXPECT_EQ(subMeshes[0].geometry.primitiveCount, 2u);
  const IndexBufferDesc& shorter = *subMeshes[1].geometry.indexBuffer;
  const IndexBufferDesc& longer = *subMeshes[2].geometry.indexBuffer;
  // 65535 indices of 2 bytes take 131070 bytes; one more index makes it 65536 of 4 bytes, 262144
  // in total.
  EXPECT_THAT(std::tie(shorter.format, shorter.length), testing::FieldsAre(IndexFormat::Index16, 131070));
  EXPECT_THAT(std::tie(longer.format, longer.length, longer.pool, longer.usage),
              testing::FieldsAre(IndexFormat::Index32, 262144, DevicePool::Default, DeviceUsage::Dynamic));
}

TEST_F(Package, ReadsEveryLevelOfEveryFaceOfACube) {
  std::array<TextureSource, 6> faces;
  faces.fill(TextureSource::FromRgba(4, 4, Bytes(64), true));
  // Marks the smallest level of the last face. If levels are stored face after face, its 4 is the
  // last byte of the data, which the final check relies on.
  faces[5].levels[2] = {1, 2, 3, 4};
  ASSERT_TRUE(package_.Load(PackageWriter().Add("sky", TextureSource::Cube(faces)).Build()));

  const TextureHandle sky = package_["sky"];
  EXPECT_EQ(sky->kind, TextureKind::Cube);
  const TextureDesc& descriptor = *sky->record->descriptor;
  EXPECT_EQ(descriptor.levels, 3u);
  EXPECT_EQ(descriptor.levelSizes.Size(), 18u);
  // A face has levels of 4x4, 2x2 and 1x1 pixels at 4 bytes each: 64 + 16 + 4 = 84 bytes, and 504
  // for six faces.
  EXPECT_EQ(descriptor.data.Bytes().size(), 6u * (64 + 16 + 4));
  EXPECT_EQ(descriptor.data.Bytes().back(), 4);
}

TEST_F(Package, RefusesWhatLaterCodeWouldTripOverAndSaysWhere) {
  struct Case {
    const char* entry;
    // Counted from the start of the entry's own record or data, not from the start of the file.
    size_t offset;
    RawWord word;
    const char* message;
    // Selects the entry's data, such as pixels or indices, instead of its record as the place to
    // overwrite.
    bool inData = false;
  };
  const Case cases[] = {
      {"texture", 4, 0, "impossible size"},
      {"texture", 12, 2, "too many levels"},
      {"texture", 20, 1, "number of faces"},
      {"texture", 0, 7, "too small for its pixels", true},
      {"texture", 4, 1 << 30, "outside the data", true},
      {"shader", 204, 36, "engine parameter"},
      {"material", 8, "texture", "wrong type"},
      {"material", 20, 2, "default technique"},
      {"material", 28, 20, "render layer"},
      {"material", 320, 26, "has no type"},
      {"material", 340, 1 << 30, "outside the records"},
      {"skeleton", 160 + 56, 1, "follow its parent"},
      {"skeleton", 160, 1 << 20, "text does not end"},
      {"mesh", 300, 1, "no end marker"},
      {"mesh", 308, 11, "outside the vertex"},
      {"mesh", 52, Halves(3, 1), "names no vertex", true},
      {"mesh", 328, 7, "primitive type"},
      {"mesh", 332, 2, "too few vertices"},
      {"mesh", 348, 5, "too many bones"},
      {"clip", 8, -1.f, "duration"},
      {"clip", 600, 0, "no keys"},
      {"clip", 904, -1.f, "out of order"},
      {"clip", 20, -1, "outside the records"},
      {"moves", 304, "lost", "clip that is missing"},
      {"physics", 344, 200, "cycle"},
      {"particles", 8, 1 << 30, "pool is too large"},
      {"particles", 100, 3, "kind of particle"},
      {"room", 920, -1, "outside the records"},
      {"level", 696, 400, "lead to a zone"},
      {"level", 696, 492, "lead to a zone"},
      {"level", 396 + 92, 300, "encloses itself"},
      {"font/debugfont", 12, Halves(0, 31), "no space"},
      {"font/debugfont", 164, Halves(0, 999), "outside the records"},
      {"sprites", 8, 3, "outside the records"},
  };
  for (const Case& damage : cases) {
    SCOPED_TRACE(testing::Message() << damage.entry << " at " << damage.offset);
    // Built afresh for every case, so that a refusal can come only from this case's single damaged
    // word.
    Testing::RawPackage file = EveryTypeByHand();
    Testing::RawEntry& entry = file[damage.entry];
    damage.inData ? entry.DataAt(damage.offset, {damage.word}) : entry.At(damage.offset, {damage.word});
    const Testing::LogCapture log;
    EXPECT_FALSE(Accepts(file.Build()));
    // The pattern does not cross a line break, so the message must stand on the same log line as
    // the damaged entry's name. A complaint about some other entry does not count.
    EXPECT_THAT(log.Text(), testing::ContainsRegex(std::string("\"test.rcb\", entry \"") + damage.entry +
                                                   "\": [^\n]*" + damage.message));
  }
}

TEST_F(Package, LogsTheOffsetOfTheDamagedFieldAndGoesOnToTheNextEntry) {
  Testing::RawPackage file = EveryTypeByHand();
  // The logged offset counts from the start of the block: 32 + 204 = 236. Damaging "clip" as well
  // shows that loading goes on past the first bad entry, because both messages must appear.
  file["shader"].At(204, {0});
  file["clip"].version = 2;
  const Testing::LogCapture log;
  EXPECT_FALSE(Accepts(file.Build()));
  EXPECT_THAT(log.Text(), testing::HasSubstr("(block 0, offset 236)"));  // After the texture's 32 bytes.
  EXPECT_THAT(log.Text(), testing::HasSubstr("\"clip\": record version 2"));
}

TEST_F(Package, RefusesShapesThatShareChildrenToGrowWithoutBound) {
  // Both shapes of a level have both shapes of the next as children. The 80 stored shapes contain
  // no cycle, yet visiting them along every path would take 2 + 4 + ... + 2^40 steps, about two
  // million million.
  constexpr int kDepth = 40;
  Testing::RawPackage file;
  Testing::RawEntry& physics = file.Add(8, "physics").At(0, {0, 1, 100}).At(148, {2, 200, 0, -1});
  for (int shape = 0; shape < 2 * kDepth; ++shape) {
    // A shape takes 148 bytes and the first starts at 200. Shapes 0 and 1 both point to 200 + 1 *
    // 2 * 148 = 496, where shape 2 begins. The last pair gets a child count of 0, so its pointer
    // past the end is not followed.
    const int nextPair = 200 + (shape / 2 + 1) * 2 * 148;
    physics.At(200 + shape * 148 + 20, {-1, -1})
        .At(200 + shape * 148 + 140, {shape / 2 + 1 < kDepth ? 2 : 0, nextPair});
  }
  const Testing::LogCapture log;
  EXPECT_FALSE(Accepts(file.Build()));
  EXPECT_THAT(log.Text(), testing::HasSubstr("over and over"));
}

TEST_F(Package, RefusesANameTooLongForTheNamesPool) {
  PackageWriter writer;
  writer.Add("sand", TextureSource::Solid(2, 2, Color::White));
  writer.Add("sprites", SpriteSetSource{"sand", {{std::string(PackageFormat::kLongestName, 'n')}}});
  // A name of exactly the longest permitted length must still load, which fixes the limit from
  // below.
  ASSERT_TRUE(Accepts(writer.Build()));

  writer.Add("more sprites", SpriteSetSource{"sand", {{std::string(200 * 1024, 'n')}}});
  const Testing::LogCapture log;
  EXPECT_FALSE(Accepts(writer.Build()));
  EXPECT_THAT(log.Text(), testing::HasSubstr("\"more sprites\": a name is too long"));
}

TEST_F(Package, RefusesADamagedHeaderOrTable) {
  const Bytes intact = Testing::EveryTypeByWriter().Build(Packing::Compressed);
  const Bytes plain = Testing::EveryTypeByWriter().Build();
  // Makes sure that packing really shrank the file, so the compressed cases do not run on plain
  // data.
  ASSERT_LT(intact.size(), plain.size());
  const struct {
    const Bytes& file;
    size_t byte;
    const char* message;
  } cases[] = {
      {intact, 0, "not a package"},      {intact, 4, "version"},
      {intact, 19, "overruns the file"}, {intact, 48, "does not unpack"},
      {intact, 47, "cannot unpack"},     {intact, 52, "must be empty"},
      {plain, 73, "overrun the table"},  {plain, 80 + 38, "name lies outside"},
  };
  for (const auto& damage : cases) {
    Bytes file = damage.file;
    // Adding one always changes the byte, even 255, which wraps to 0.
    ++file[damage.byte];
    const Testing::LogCapture log;
    EXPECT_FALSE(Accepts(file));
    EXPECT_THAT(log.Text(), testing::HasSubstr(damage.message));
  }
}

TEST_F(Package, SurvivesAnyDamage) {
  for (const Packing packing : {Packing::Plain, Packing::Compressed}) {
    const Testing::DamageTally tally = Testing::RunDamageTest(
        Testing::EveryTypeByWriter().Build(packing), [this](auto file) { return Accepts(file); }, 4000);
    // Some damage must go unnoticed and still load; otherwise the unloading half of Accepts would
    // hardly be tried.
    EXPECT_GT(tally.loaded, 1);
  }
}

}  // namespace
}  // namespace Tresk
