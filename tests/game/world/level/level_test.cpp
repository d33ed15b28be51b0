#include "tests/support/test_level.h"

namespace Testing {
namespace {

TEST(Level, LoadsFromItsFile) {
  TestLevel level(R"(
    ###########
    #...#..~~.#
    #.1.+.a~~.#
    #...#.....#
    ###########)");
  EXPECT_TRUE(level.IsWalkable("+"));
}

}  // namespace
}  // namespace Testing
