/*
 * Casts a StickProbe along a one-row corridor and checks where it comes to rest and what it
 * reports having passed. Cast() rebuilds the corridor, flags a run of cells and probes from a
 * fixed spot, so that a test varies just the flags, the run and the direction.
 */
#include "game/framework/play/stick_probe.h"

#include <gtest/gtest.h>

#include "game/world/grid/voxel.h"
#include "tests/support/test_game.h"

namespace {

constexpr VoxelCellFlags kDeck = CellFlag::Wall | CellFlag::WallPassable | CellFlag::NoHeroAction;
constexpr VoxelCellFlags kPassage = CellFlag::WallOpening | CellFlag::NoHeroAction;

/// A corridor along x. The hero stands in its cell 0, at x = 0.02, so that he probes cell 3 first.
class StickProbeTest : public testing::Test {
 protected:
  void SetUp() override {
    game_.Start();
    grid_.emplace();
  }

  std::optional<StickProbe> Cast(int firstCell, int lastCell, VoxelCellFlags flags, float direction = 3) {
    // Allocated again for each cast, as the flags of one case must not remain for the next.
    grid_->Allocate(20, 1);
    grid_->StampRect({firstCell, 0}, {lastCell, 0}, flags, GridLayer::Static);
    return StickProbe::Cast(*grid_, {0.02f, 0, 0.1f}, {direction, 0, 0});
  }

  Testing::TestGame game_;
  std::optional<CVoxel> grid_;
};

TEST_F(StickProbeTest, LooksPastWhatTheHeroCannotStopOn) {
  struct Case {
    VoxelCellFlags flags;
    int lastCell;
    float x;
    bool opening, platform;
  };
  // Cells are 0.2 wide, so cells 3 to 5 cover x from 0.6 to 1.2: 0.77 is a stop in cell 3, and
  // 1.22 is one just past the run. In the last case the run fills the corridor, and the probe
  // still gives a point, at 1.97.
  for (const Case& c : {
           Case{0, 5, 0.77f, false, false},
           Case{CellFlag::WalkBlocked, 5, 0.77f, false, false},
           Case{CellFlag::HeroPresent, 5, 1.22f, false, false},
           Case{kPassage, 5, 1.22f, true, false},
           Case{kPassage | CellFlag::Door | CellFlag::WalkBlocked, 5, 0.77f, false, false},
           Case{kDeck, 5, 1.22f, false, true},
           Case{CellFlag::NoHeroAction, 19, 1.97f, false, false},
       }) {
    const std::optional<StickProbe> probe = Cast(3, c.lastCell, c.flags);
    ASSERT_TRUE(probe) << c.flags;
    EXPECT_NEAR(probe->point.x, c.x, 1e-4f) << c.flags;
    EXPECT_EQ(probe->passesOpening, c.opening) << c.flags;
    EXPECT_EQ(probe->passesPlatform, c.platform) << c.flags;
  }
}

TEST_F(StickProbeTest, KeepsAHeroOnAPlatformFromLeavingTheGrid) {
  EXPECT_TRUE(Cast(0, 4, kDeck));
  EXPECT_FALSE(Cast(0, 4, kDeck, -1));
}

}  // namespace
