#include "tests/support/test_level.h"

namespace Testing {
namespace {

TEST(Level, Smoke) {
  TestLevel level(R"(
    ###########
    #...#..~~.#
    #.1.+.a~~.#
    #...#.....#
    ###########)");
  EXPECT_TRUE(level.WalkTo("a"));
}

}  // namespace
}  // namespace Testing
