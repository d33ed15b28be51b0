/*
 * Tests the ground inside levels written as text maps, from its cells and vertex colours to the
 * pixels of a screenshot. Surface() reaches the ground of the current world, so a TestLevel must
 * be alive whenever it is used. The last two tests make grounds of their own but still need a
 * level, whose section the constructor takes. Changes of lighting take effect through a step of
 * the level.
 */
#include "game/world/ground/ground.h"

#include <gtest/gtest.h>

#include "game/framework/data/tagged_stream.h"
#include "tests/support/damage.h"
#include "tests/support/test_level.h"

namespace {

using Testing::TestLevel;
using Tresk::Color;

CGroundSurface& Surface() { return Game::World().Section().Ground()->surface; }
// Rounds towards zero, so it holds only for cells that are not negative.
GridCell GroundCellOf(GridCell cell) { return {cell.x / kCellsPerGroundCell, cell.z / kCellsPerGroundCell}; }

// The screen point is a fraction of the picture's size, so the world point has to be in view.
Color PixelAt(const Testing::Picture& picture, const Tresk::Vector3& point) {
  const Tresk::Vector2 screen = TestLevel::ScreenPoint(point);
  return picture.At(static_cast<int>(screen.x * picture.Width()),
                    static_cast<int>(screen.y * picture.Height()));
}
float Brightness(const Color& color) { return (color.r + color.g + color.b) / 3; }

TEST(Ground, IsDrawnLitAndBlendedWithTheRestOfTheScenery) {
  TestLevel level(R"(
    ##############
    #.r.,,..#....#
    #...,,,.#..F.#
    #.~~~...+....#
    #.~~~~.1#....#
    #..~~~..######
    #.g...a.L.r..#
    #............#
  legend
    lighting dusk
    patches 0
    r prop rocher_05x05
    L light #40FF40 radius=2.2 height=1
    c spot at=3,4
    F fog)",
                  {.drawn = true, .prepare = [](Testing::TestGame& game) {
                     constexpr float kGrass = 6, kSand = 13;
                     game.SetTunable("Ground_Layer_W01_L03_A", kGrass);
                     game.SetTunable("Ground_Layer_W01_L03_B", kSand);
                   }});
  // Without this, the pixels below could be those of another level.
  ASSERT_FALSE(Game::World().IsDefaultLevel());
  const Testing::Picture picture = level.Screenshot();
  picture.Keep("scenery");

  const Color grass = PixelAt(picture, level.Spot("g"));
  EXPECT_GT(grass.g, grass.r + 0.05f);
  EXPECT_GT(PixelAt(picture, level.Spot("L")).g, grass.g + 0.05f);
  EXPECT_LT(Brightness(PixelAt(picture, level.Spot("c") + Tresk::Vector3{1.2f, 0, 0.6f})), 0.12f);
  EXPECT_LT(Brightness(PixelAt(picture, level.Spot("F"))), 0.1f);
  // The patch of layer 1 must be blended over layer 0, and no cell may be left without a valid
  // tile.
  EXPECT_GT(Surface().Mesh().DrawnCellCount(GroundPart::Layer1Over0), 0);
  EXPECT_EQ(Surface().Mesh().DrawnCellCount(GroundPart::Invalid), 0);
}

TEST(Ground, SinksUnderChasmsAndIsShadedBesideWalls) {
  TestLevel level(R"(
    ....#....
    .~~.#....
    .~~.#1.a.
    ....#....
  legend
    w spot at=4,2)");
  const GridCell open = GroundCellOf(level.Cell("a"));
  // 24 cells to the left of the hero's start lies the patch drawn with '~'.
  const GridCell chasm = GroundCellOf(level.Cell("1") - GridCell{24, 0});
  const GridCell wall = GroundCellOf(level.Cell("w"));
  EXPECT_EQ(Surface().TiledCells().At(chasm.x, chasm.z).kind, GroundKind::Chasm);
  EXPECT_EQ(Surface().TiledCells().At(open.x, open.z).kind, GroundKind::Ground);
  // Taken relative to open ground, so that the level's light cancels out.
  const float shade = Surface().VertexColours().At(wall.x + 1, wall.z).r /
                      float(Surface().VertexColours().At(open.x, open.z).r);
  // Three cells of wall and the two blocked ones beside it: 80 % solid.
  EXPECT_NEAR(shade, 0.58f, 0.03f);

  // Both kinds now contradict the voxel grid; sampling has to restore each from it, the hole
  // included.
  Surface().SetKind(open.x, open.z, GroundKind::Chasm);
  Surface().SetKind(chasm.x, chasm.z, GroundKind::Hole);
  Surface().SampleChasms(Game::World().Grid());
  EXPECT_EQ(Surface().Cells().At(open.x, open.z).kind, GroundKind::Ground);
  EXPECT_EQ(Surface().Cells().At(chasm.x, chasm.z).kind, GroundKind::Chasm);
}

TEST(Ground, FollowsChangesOfTheLighting) {
  TestLevel level("1");
  Game::World().lighting.presets.ambient[0] = {0, 0, 0, 1};
  level.Step();
  const int dim = Surface().VertexColours().At(5, 5).r;
  Game::World().lighting.presets.ambient[0] = {0.2f, 0, 0, 1};
  level.Step();
  EXPECT_GT(dim, 0) << "the sun still shines";
  // 0.2 * 255 = 51 more ambient light, give or take one for rounding.
  EXPECT_NEAR(Surface().VertexColours().At(5, 5).r, dim + 51, 1);
}

TEST(Ground, DrawsOnlyTheCellsInViewEvenBeyondSixteenBitIndices) {
  // The hero stands where the rows of one vertex buffer end and those of the next begin.
  std::string map;
  for (int row = 0; row < 60; ++row)
    map += std::string(40, '.') + (row == 36 ? "1.a" : "...") + std::string(37, '.') + "\n";
  TestLevel level(map + "legend\npatches 0", {.drawn = true});
  const GroundRect view = Surface().VisibleRect();
  const int rowsPerBuffer = 16384 / Surface().Width();
  // The view must reach more than eight rows to either side of the seam, or the checks below would
  // not show that both buffers are drawn.
  ASSERT_LT(view.row + 8, rowsPerBuffer);
  ASSERT_GT(view.row + view.rows - 8, rowsPerBuffer);
  EXPECT_LT(view.columns * view.rows, 1500);
  // With no patches each visible cell belongs to layer 0, so the count fails if a cell is left out
  // or one outside the view is drawn.
  EXPECT_EQ(Surface().Mesh().DrawnCellCount(GroundPart::Layer0), view.columns * view.rows);

  const Testing::Picture picture = level.Screenshot();
  // Goes down one column of the picture; a buffer that was not drawn would leave a dark band.
  for (int y = 0; y < picture.Height(); y += 4) ASSERT_GT(Brightness(picture.At(400, y)), 0.3f) << y;
}

TEST(Ground, KeepsItsCellsWhenResizedAndMovesByWholeCells) {
  TestLevel level("1");
  CGround ground(0, Game::World().Section());
  ground.surface.SetLayer(2, 3, 1);
  ground.surface.Resize(5, 20);
  // Without the flag for a move of the whole level, the cells stay where they are.
  ground.MoveBy(-4, 2, false);
  EXPECT_EQ(ground.surface.Cells().At(2, 3).layer, 1);
  // A ground cell is three cells wide and only whole ones count, rounded towards zero: -4 / 3
  // moves by -1 column and 2 / 3 by no row, so (2, 3) goes to (1, 3).
  ground.MoveBy(-4, 2, true);
  EXPECT_EQ(ground.surface.Cells().At(1, 3).layer, 1);
  EXPECT_EQ(ground.surface.Cells().At(2, 3).layer, 0);

  // An empty ground must still survive a rebuild and see nothing.
  ground.surface.Resize(0, 0);
  ground.RebuildMesh();
  EXPECT_EQ(ground.surface.VisibleRect(), GroundRect{});
}

TEST(Ground, SavesWhatItLoadsAndSurvivesDamage) {
  TestLevel level("1");
  CGround ground(0, Game::World().Section());
  ground.surface.SetSeed(0xF00D);
  ground.surface.SetLayer(1, 2, 3);
  ground.surface.SetKind(2, 1, GroundKind::Hole);
  CTaggedStream saved;
  ground.Save(saved);

  CGround copy(1, Game::World().Section());
  const auto load = [&](std::span<const uint8_t> bytes) {
    CTaggedStream stream;
    stream.OpenBytes(bytes);
    const bool loaded = copy.Load(stream);
    // Damaged bytes may still load, and then the mesh must be able to cope with whatever cells
    // they gave.
    if (loaded) copy.RebuildMesh();
    return loaded;
  };
  Testing::RunDamageTest(saved.Bytes(), load, 200);
  // Loads into the same object the damaged streams went through, so nothing they left behind may
  // show in the result.
  ASSERT_TRUE(load(saved.Bytes()));
  EXPECT_EQ(copy.surface.Seed(), 0xF00Du);
  EXPECT_TRUE(std::ranges::equal(copy.surface.Cells().Items(), ground.surface.Cells().Items()));
}

}  // namespace
