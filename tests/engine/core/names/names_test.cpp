/*
 * Checks an interned string table through reference-counted handles and plain views. The fixture
 * starts an engine and then remembers the table's size, so tests can count the names they add. The
 * last test has several threads make and drop the same few names.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/common_globals.h"
#include "engine/core/names/string_table.h"
#include "engine/core/names/well_known_names.h"
#include "tests/support/test_engine.h"

namespace Tresk {
namespace {

class Names : public testing::Test {
 protected:
  size_t Added() const { return CommonGlobals::Names()->Size() - sizeAtStart; }

  Testing::TestEngine engine;
  // Read only after engine, declared above it, has started, so names added by that start are not
  // counted.
  size_t sizeAtStart = CommonGlobals::Names()->Size();
};

TEST_F(Names, EqualTextsShareOneCopy) {
  EXPECT_EQ(InternedString("color"), "color"_name);
  EXPECT_NE(InternedString("Color"), "color"_name);
  EXPECT_EQ(NameView("WithColorVertex"_name).Text(), "WithColorVertex");
  EXPECT_EQ(NameView("bounciness"_name).Header().staticReferences, 2);
  EXPECT_TRUE(InternedString(""));
  EXPECT_STREQ(InternedString(std::string_view("doorway").substr(0, 4)).CStr(), "door");
}

TEST_F(Names, ACopyLivesUntilItsLastReferenceOfEitherKind) {
  StaticInternedString lasting;
  lasting.Intern("lever");
  InternedString first("lever");
  InternedString second = first;
  // The source views the very text that second holds; the count must come out unchanged.
  second = NameView(second);
  EXPECT_EQ(first, lasting);
  EXPECT_EQ(first.Header().dynamicReferences, 3);

  lasting.Release();
  first = std::move(second);
  EXPECT_EQ(Added(), 1u);
  first.Release();
  EXPECT_EQ(Added(), 0u);
}

TEST_F(Names, ThreadsInternAndReleaseTheSameNames) {
  {
    // The end of the inner block destroys the vector, which joins every jthread before the size is
    // read.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
      threads.emplace_back([] {
        for (int round = 0; round < 20'000; ++round) {
          const std::string text = "name" + std::to_string(round % 7);
          const InternedString name(text);
          ASSERT_EQ(InternedString(name).Text(), text);
        }
      });
    }
  }
  EXPECT_EQ(Added(), 0u);
}

}  // namespace
}  // namespace Tresk
