/*
 * Checks which point ahead of the hero a push of the stick aims at, on a grid of a single row of
 * cells. Each case stamps flags on a stretch of cells, casts a probe along x and compares the
 * point it settles on, together with what it passed on the way.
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
    // Built only after the game has started, which is why the grid is an optional.
    grid_.emplace();
  }

  // Allocates the grid anew, so that a case does not depend on the cells of the one before. Both
  // end cells are stamped.
  std::optional<StickProbe> Cast(int firstCell, int lastCell, VoxelCellFlags flags, float direction = 3) {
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
  // The probe tries 0.77, 0.92, 1.07 and so on. With cells 3 to 5 ruled out, 1.22 is the first
  // point beyond them. A blocked cell or a closed door does not send it further, so it stays at
  // 0.77; when no cell will do, it ends at 1.97.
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

TEST_F(StickProbeTest, LeadsOffAPlatformOntoTheGroundWithinReach) {
  // The free middle of a deck, from the hero's cell 0 to `deckEnd`, and then what lies `beyond`.
  constexpr VoxelCellFlags kMiddle = CellFlag::Wall | CellFlag::WallPassable;
  struct Case {
    VoxelCellFlags beyond;
    int deckEnd;
    float x;
  };
  // Past a deck that ends with cell 4 the first point on the ground is 1.07, and past cell 5 it is
  // 1.22. If the deck goes on too far, or what follows is blocked, the point is 0.62, still on the
  // deck.
  for (const Case& c : {
           Case{0, 4, 1.07f},
           Case{0, 5, 1.22f},
           Case{0, 19, 0.62f},
           Case{CellFlag::Wall, 4, 0.62f},
           Case{CellFlag::WalkBlocked, 4, 0.62f},
       }) {
    grid_->Allocate(20, 1);
    grid_->StampRect({0, 0}, {c.deckEnd, 0}, kMiddle, GridLayer::Static);
    // A deck up to cell 19 fills the row, and the next cell would lie outside the grid.
    if (c.deckEnd < 19) grid_->StampRect({c.deckEnd + 1, 0}, {19, 0}, c.beyond, GridLayer::Static);
    const std::optional<StickProbe> probe = StickProbe::Cast(*grid_, {0.02f, 0, 0.1f}, {1, 0, 0});
    ASSERT_TRUE(probe) << c.beyond << " beyond " << c.deckEnd;
    EXPECT_TRUE(probe->startsOnPlatform);
    EXPECT_NEAR(probe->point.x, c.x, 1e-4f) << c.beyond << " beyond " << c.deckEnd;
  }
}

TEST_F(StickProbeTest, KeepsAHeroOnAPlatformFromLeavingTheGrid) {
  EXPECT_TRUE(Cast(0, 4, kDeck));
  // At x = 0.02 a step backwards leaves the grid at once, so there is no point to offer.
  EXPECT_FALSE(Cast(0, 4, kDeck, -1));
}

}  // namespace
