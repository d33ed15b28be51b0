/*
 * Writes an object library to bytes, loads it back and checks its objects, its names and how it
 * treats bad input. TwoObjects supplies one object with its fields filled in and one left at its
 * defaults, so both the stored values and the fallbacks are covered. Load mirrors the real reading
 * order: the stream must open before the library may use it.
 */
#include <gtest/gtest.h>

#include "authoring/level/library_writer.h"
#include "game/framework/data/tagged_stream.h"
#include "game/framework/resources/asset_table.h"
#include "game/world/library/library_object_ref.h"
#include "tests/support/damage.h"
#include "tests/support/log_capture.h"

namespace Testing {
namespace {

using Authoring::LibraryObjectSource;

std::vector<LibraryObjectSource> TwoObjects() {
  std::vector<LibraryObjectSource> objects(2);
  objects[0].name = "crate";
  objects[0].resources = {291, 292};
  objects[0].flags = LibraryObjectFlags::QuarterTurnsOnly;
  objects[0].type = LibraryObjectType::ChasmLine;
  objects[0].SetDynamicFootprint(Authoring::Footprint(3, 2).Fill(2, 0, 1, 1, CellFlag::SightBlocked));
  return objects;
}

bool Load(CLibraryObjectRef& library, std::span<const uint8_t> bytes) {
  CTaggedStream stream;
  return stream.OpenBytes(bytes) && library.Load(stream);
}

TEST(Library, ReadsWhatWasWritten) {
  const std::string names[] = {"rocks", "Rocks", "rocks", "trees"};
  CLibraryObjectRef library;
  ASSERT_TRUE(Load(library, Authoring::WriteLibrary(TwoObjects(), names)));
  // An exact repeat is stored once, but case matters: rocks is 0, Rocks is 1 and trees is 2, not
  // 3.
  EXPECT_EQ(library.FindName("trees"), 2);
  EXPECT_EQ(library.FindName("Trees"), -1);

  const CLibraryObject& crate = *library.Object(0);
  EXPECT_EQ(crate.name, "crate");
  EXPECT_EQ(crate.GetFirstResourceId(), 291);
  EXPECT_EQ(crate.resourceCount, 2u);
  EXPECT_EQ(crate.type, LibraryObjectType::ChasmLine);
  EXPECT_TRUE(crate.HasFlag(LibraryObjectFlags::QuarterTurnsOnly));
  EXPECT_FALSE(crate.footprints[kStaticFootprint].Valid());
  EXPECT_EQ(crate.footprints[kDynamicFootprint].At(2, 0), CellFlag::SightBlocked);
  EXPECT_EQ(crate.footprints[kDynamicFootprint].At(2, 1), 0);

  EXPECT_EQ(library.Object(1)->GetFirstResourceId(), -1);
  // An object without resources still yields a model, the helper box.
  EXPECT_EQ(library.Object(1)->ModelOf(0), Asset::kHelperBox);
  EXPECT_EQ(library.Object(2), nullptr);
}

TEST(Library, RefusesAnAssetThatDoesNotExist) {
  const LogCapture log;
  // Valid assets run from 0 to kCount - 1, so these are the nearest values outside on either side.
  for (const int asset : {-1, Asset::kCount}) {
    std::vector<LibraryObjectSource> objects = TwoObjects();
    objects[1].resources = {asset};
    CLibraryObjectRef library;
    EXPECT_FALSE(Load(library, Authoring::WriteLibrary(objects)));
  }
  EXPECT_TRUE(log.Contains("Library.dat is damaged"));
}

TEST(Library, SurvivesDamage) {
  const std::string names[] = {"rocks"};
  const Authoring::Bytes file = Authoring::WriteLibrary(TwoObjects(), names);
  RunDamageTest(file, [&](std::span<const uint8_t> bytes) {
    CLibraryObjectRef library;
    const bool loaded = Load(library, bytes);
    // A file that lost more than one marker's length from its end must be refused; a shorter loss
    // may still load.
    EXPECT_FALSE(loaded && bytes.size() < file.size() - TaggedFormat::kMarkerSize);
    // These checks also run after a refused load, so whatever objects remain must have counts and
    // grid sizes that match their storage.
    for (const CLibraryObject& object : library.Objects()) {
      EXPECT_LE(object.resourceCount, object.resources.Size());
      for (const FootprintGrid& grid : object.footprints)
        EXPECT_EQ(grid.cells.Size(), size_t(grid.width * grid.height));
    }
    return loaded;
  });
}

}  // namespace
}  // namespace Testing
