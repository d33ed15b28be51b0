/*
 * Checks the rules for tiles, variants and light colours directly on small grids, without a level.
 * Tiled() turns rows of layer digits into cells and has PickTiles() fill a second grid from them;
 * the other tests make their grids with Grid() and pass them to the function in question. Expected
 * numbers follow from simple arithmetic on the inputs.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/world/ground/ground_lighting.h"
#include "game/world/ground/ground_textures.h"
#include "game/world/ground/ground_tiler.h"
#include "tests/support/test_engine.h"

namespace {

class GroundRules : public testing::Test {
 protected:
  template <class T>
  static GroundGrid<T> Grid(int width, int height) {
    GroundGrid<T> grid(Tresk::ContainerAllocator::Default());
    grid.Resize(width, height);
    return grid;
  }

  static GroundGrid<GroundCell> Tiled(const std::vector<std::string>& rows, uint32_t seed = 0) {
    auto cells = Grid<GroundCell>(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    GroundCell* cell = cells.Items().data();
    for (const std::string& row : rows) {
      for (const char layer : row) cell++->layer = static_cast<uint8_t>(layer - '0');
    }
    // Picking can change a cell's layer, so the neighbours must be read from a grid that is not
    // being written.
    GroundGrid<GroundCell> tiled = cells;
    PickTiles(cells, tiled, seed);
    return tiled;
  }

  Testing::TestEngine engine;
};

TEST_F(GroundRules, AHigherLayerSpillsIntoItsNeighbours) {
  const GroundGrid<GroundCell> tiled = Tiled({"111", "121", "111"});
  std::vector<int> tiles;
  for (const GroundCell& cell : tiled.Items()) tiles.push_back(cell.tile);
  // The higher cell in the middle keeps tile 0; its eight neighbours take on its layer, with their
  // own as the base.
  EXPECT_EQ(tiles, (std::vector{2, 3, 4, 5, 0, 6, 7, 8, 9}));
  EXPECT_EQ(tiled.At(0, 0).layer, 2);
  EXPECT_EQ(tiled.At(0, 0).baseLayer, 1);
}

TEST_F(GroundRules, TheNeighbourhoodChoosesTheTile) {
  // Only the middle cell is compared. Corners matter: higher cells above and below it give tile 1
  // when the corners are higher too, but 16 when they are not.
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{"111", "000", "111"}, 1},  {{"011", "101", "110"}, 1},  {{"001", "001", "111"}, 10},
      {{"000", "100", "010"}, 11}, {{"010", "001", "000"}, 12}, {{"110", "100", "000"}, 13},
      {{"100", "000", "001"}, 14}, {{"001", "000", "100"}, 15}, {{"000", "102", "000"}, 16},
      {{"010", "000", "010"}, 16}, {{"000", "020", "111"}, 0}};
  for (const auto& [rows, tile] : cases)
    EXPECT_EQ(Tiled(rows).At(1, 1).tile, tile) << rows[0] << rows[1] << rows[2];
  EXPECT_EQ(Tiled({"213"}).At(1, 0), (GroundCell{.tile = kInvalidTile}));
}

TEST_F(GroundRules, TheSeedChoosesAmongATilesVariants) {
  const auto variants = [](uint32_t seed) {
    const GroundGrid<GroundCell> tiled = Tiled({std::string(24, '0'), std::string(24, '1')}, seed);
    std::string text;
    for (const GroundCell& cell : tiled.Items()) text += static_cast<char>('0' + cell.variant);
    return text;
  };
  EXPECT_EQ(variants(1), variants(1));
  EXPECT_NE(variants(1), variants(2));
  // The lower row has nothing higher beside it and keeps variant 0; the seed acts on the edge
  // tiles of the upper row.
  EXPECT_EQ(variants(1).substr(24), std::string(24, '0'));
}

TEST_F(GroundRules, BlocksDifferFromTheirNeighboursHoweverManyVariantsThereAre) {
  const GroundTextures textures{.layers = {{{1, 1}, {2, 2}, {8, 8}, {3, 1}}}};
  auto blocks = Grid<BlockVariants>(25, 25);
  PickBlockVariants(blocks, textures, 7);
  for (size_t layer = 0; layer < textures.layers.size(); ++layer) {
    std::set<int> used;
    for (const BlockVariants& block : blocks.Items()) used.insert(block[layer]);
    EXPECT_EQ(static_cast<int>(used.size()), textures.layers[layer].VariantCount());
  }
  // Compares each block with the ones to its left, above it and diagonally between. Layer 1 has
  // four variants, so one is left even if those three all differ.
  for (int i = 0; i < 24 * 24; ++i) {
    const int column = i % 24, row = i / 24;
    for (const BlockVariants& other :
         {blocks.At(column, row), blocks.At(column + 1, row), blocks.At(column, row + 1)}) {
      EXPECT_NE(blocks.At(column + 1, row + 1)[1], other[1]);
    }
  }
  const TextureWindow window = GroundLayerTexture{4, 2}.WindowOfCell(9, 2, 6);
  // Variant 6 of 4 columns by 2 rows is column 2, row 1, hence 0.5 and 0.5. A block has 8 cells a
  // side, so column 9 is cell 1 of its block and adds 1 / 32.
  EXPECT_EQ(window.origin, (Tresk::Vector2{0.5f + 1 / 32.0f, 0.5f + 2 / 16.0f}));
  EXPECT_EQ(window.size, (Tresk::Vector2{1 / 32.0f, 1 / 16.0f}));
}

TEST_F(GroundRules, LightAddsUpAndSaturates) {
  auto light = Grid<GroundColour>(6, 6);
  FillWithDaylight(light, {{0.2f, 0.2f, 1, 1}, {0, -3, 4}, {1, 0.5f, 1, 1}});
  // The sun's direction is normalised, so its downward part is 3 / 5: red is 0.2 * 255 + 0.6 * 255
  // = 51 + 153, and blue would pass 255 and is capped.
  EXPECT_EQ(light.At(5, 5), (GroundColour{51 + 153, 51 + 76, 255, 255}));
  FillWithDaylight(light, {Tresk::Color::Black, {1, 0, 0}, Tresk::Color::White});
  AddPointLight(light, {1.2f, 2, 1.2f}, Tresk::Color::White, 2);
  // A level sun adds nothing, and the point light is exactly its radius of 2 away.
  EXPECT_EQ(light.At(2, 2), (GroundColour{0, 0, 0, 255}));

  AddPointLight(light, {2.4f, 1, 2.4f}, {1, 0, 0, 1}, 2);
  // Falloff is 1 - (distance / radius)^2, here 0.75 * 255 = 191. One vertex aside, the squared
  // distance is 1.36 and the slant counts as well: 0.66 * 0.857 * 255 = 144.
  EXPECT_EQ(light.At(4, 4).r, 191);
  EXPECT_EQ(light.At(3, 4).r, 144);
  EXPECT_EQ(light.At(5, 4).r, 0) << "the last column gets none";
  // Channels multiply and are cut down, not rounded: 200 * 127 / 255 = 99.6 gives 99.
  EXPECT_EQ(CombineColours({200, 255, 0, 255}, {127, 127, 127, 0}), (GroundColour{99, 127, 0, 0}));
}

}  // namespace
