/*
 * Builds a drawn level once per wall style, keeps a picture of it and checks that the pieces have
 * real models. The text map supplies the straight links, doors and junctions; a helper then adds a
 * slanted break and portal to the same wall before the frame is rendered.
 */
#include <gtest/gtest.h>

#include "game/framework/resources/assets.h"
#include "game/world/visuals/common_game_object.h"
#include "game/world/walls/wall.h"
#include "tests/support/test_level.h"

namespace {

// The name is used as the style in the map's legend, as the picture's suffix and as the test's
// name, so it must be unique and made of letters, digits or underscores. The level number matters
// too: a style whose package is not loaded gets no objects.
struct StyleCase {
  const char* name;
  int level;
};

/// A drawn map cannot have slanted frames, so they are added to its wall.
void AddSlantedLinks(CWall& wall, GridCell cell) {
  const WallStyleId style = wall.Links().front()->style;
  uint32_t last = wall.AddPoint(cell).index;
  for (const auto& [type, step] :
       {std::pair{WallLinkType::Break, GridCell{12, 12}}, {WallLinkType::Portal, {18, -18}}}) {
    cell = cell + step;
    // The exchange hands the previous end point to this link and keeps the new one for the next,
    // so the links form a chain.
    const uint32_t first = std::exchange(last, wall.AddPoint(cell).index);
    wall.AddLink(first, last, type)->style = style;
  }
  // Pieces come from the topology and objects from the pieces, so the order of these three calls
  // matters.
  wall.RebuildTopology();
  wall.CreateVisuals();
  wall.ApplyViewMode(ViewMode::Play);
}

class WallGallery : public testing::TestWithParam<StyleCase> {};

// The pictures stay in the build folder's pictures/, for whoever changes a wall.
TEST_P(WallGallery, HasAModelForEveryPiece) {
  const std::string source = R"(
    ###+#####^###
    #..,,.#.....#
    ##%####.#...#
    #.....#.##..#
    #::...+.1..#.
    #====.#a.....
    #.....#......
    #######......
  legend
    walls )";
  Testing::TestLevel level(source + GetParam().name, {.number = GetParam().level, .drawn = true});
  CWall& wall = *Game::World().Section().Wall();
  AddSlantedLinks(wall, SnapToGroundCellCentre(level.Cell("a") + GridCell{3, 3}));
  level.Step();
  // Kept before the checks, so that a failing style still leaves its picture.
  level.Screenshot().Keep(std::string("walls_") + GetParam().name);

  for (const auto& link : wall.Links()) {
    for (const auto& piece : link->Pieces()) {
      ASSERT_NE(piece->Object(), nullptr);
      // The helper box is what a style puts in place of a model that it lacks.
      EXPECT_NE(piece->Object()->creator, ResolvedAsset(Asset::kHelperBox));
    }
  }
  for (const auto& point : wall.Points()) EXPECT_EQ(point->PostObjects().empty(), !point->Post());
}

constexpr StyleCase kStyles[] = {{"forest", 1},       {"caves", 3},       {"passage", 8}, {"shaolin", 10},
                                 {"renaissance", 13}, {"souterrain", 15}, {"cite", 17},   {"muraille", 19},
                                 {"ysmer", 23},       {"maudit", 25}};
INSTANTIATE_TEST_SUITE_P(Sample, WallGallery, testing::ValuesIn(kStyles),
                         [](const auto& test) { return test.param.name; });

}  // namespace
