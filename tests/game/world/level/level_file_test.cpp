/*
 * Writes small level files in memory, reads them into the fixture's spare section and checks what
 * that section then holds. Elements go in through Read, which wraps a bare list of them in a 20 by
 * 20 level, and are looked up again by id. The fixture declares its running game before the
 * section, so the game is up first and goes away last. A test that reads twice reuses the section,
 * so the second read must replace what the first one left.
 */
#include "game/world/elements/light_source.h"
#include "game/world/elements/player_position.h"
#include "game/world/zones/zone.h"
#include "tests/game/world/level/written_level.h"
#include "tests/support/log_capture.h"

namespace Testing {
namespace {

using namespace Authoring;
using LevelFile = WrittenLevel;

TEST_F(LevelFile, AnEmptyOneGetsGroundWallAndCameraZones) {
  ASSERT_TRUE(Read(WriteLevel({250, 10, {}, {}})));
  // The file's sizes are tripled, so a height of 10 ends at 30, but a width of 250 would give 750
  // and is capped at 600.
  EXPECT_EQ(section_.SubCellWidth(), 600);
  EXPECT_EQ(section_.Elements().size(), 4u);
  EXPECT_NE(section_.Ground(), nullptr);
  EXPECT_NE(section_.Wall(), nullptr);
  for (const int id : {2, 3}) {
    const auto points = Get<CZoneCamera>(id).polygon.Points();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].cell, (GridCell{-1, -1}));
    EXPECT_EQ(points[2].cell, (GridCell{600, 30}));
  }
  EXPECT_EQ(section_.CameraZone(), section_.FindElement(2)) << "the screen is wide";
}

TEST_F(LevelFile, ARepeatedIdNamesTheLaterElement) {
  ASSERT_TRUE(
      Read({LightElement(3, {.cell = {1, 1}}), LightElement(7, {}), LightElement(3, {.cell = {10, 20}})}));
  // The cell {10, 20} belongs to the last element with id 3. A cell is 0.2 wide and the position
  // is its middle, so x is 10 * 0.2 + 0.1 = 2.1.
  EXPECT_NEAR(Distance(Get<CLightSource>(3).Position(), Tresk::Vector3{2.1f, 1.5f, 4.1f}), 0, 1e-5f);
  EXPECT_EQ(section_.FindElement(5), nullptr);
  // The ground that Read adds takes the first id after the highest one in the file, 7, and does
  // not fill the gap at 4 to 6.
  EXPECT_EQ(section_.FindElement(8)->Type(), SectionElementType::Ground);
  // The earlier light with id 3 can no longer be found by id but still counts here.
  EXPECT_EQ(section_.LightSources().size(), 3u);

  CLightSource& light = Get<CLightSource>(7);
  EXPECT_EQ(light.GetName(), "Light");
  light.SetNumber(7);
  EXPECT_EQ(light.GetName(), "Light.007");
}

TEST_F(LevelFile, KeepsFivePresetsWithTheirFirstLight) {
  LevelSource level{10, 10, {}, {}};
  for (float i = 0; i < 7; ++i) level.lightPresets.push_back({{i, 0, 0}, {{0, i, 0}, {9, 9, 9}}});
  ASSERT_TRUE(Read(WriteLevel(level, 2)));
  EXPECT_EQ(section_.lightPresets.ambient[4], (Tresk::Color{4, 0, 0, 0}));
  EXPECT_EQ(section_.lightPresets.light[4], (Tresk::Color{0, 4, 0, 0}));

  ASSERT_TRUE(Read(WriteLevel(level, 1)));
  // With 1 as the second argument the presets come from the tunables, neither from the list in the
  // source nor from the read before.
  EXPECT_EQ(section_.lightPresets.ambient[4], TunableColor("Light_Ambient"));
  EXPECT_EQ(section_.lightPresets.light[1], TunableColor("CellShading_Light1_Color"));
}

TEST_F(LevelFile, KeepsOnlyTheStartsOfHeroesAndGroupsThatExist) {
  ASSERT_TRUE(Read({PlayerPositionElement(0, {2, 1, {10, 20}, 20}), PlayerPositionElement(1, {3, 0, {}, -13}),
                    PlayerPositionElement(2, {0, 2, {}, 0})}));
  ASSERT_EQ(section_.StartPosition(2, 1), section_.FindElement(0));
  // Yaw steps are clamped to 12 either way, not wrapped: 20 becomes 12, which is half a turn, and
  // -13 becomes -12.
  EXPECT_FLOAT_EQ(section_.StartPosition(2, 1)->Yaw(), Tresk::Pi);
  EXPECT_EQ(Get<CPlayerPosition>(1).yawSteps, -12);
  EXPECT_EQ(section_.StartPosition(0, 0), nullptr);
  EXPECT_EQ(section_.StartPosition(1, 0), nullptr);
}

TEST_F(LevelFile, ABadElementGivesTheDefaultLevel) {
  const LevelElement light = LightElement(0, {});
  const LevelElement cases[] = {
      LightElement(-1, {}),
      LightElement(1 << 30, {}),
      {SectionElementType{13}, 0, light.writeBody},
      {SectionElementType::Mechanism, 0, light.writeBody, 20},
      {SectionElementType::Wall, 0, light.writeBody},
  };
  for (const LevelElement& element : cases) {
    const LogCapture log;
    // The good light comes first to show that one bad element discards the whole file, including
    // what was already read. The log counts elements from one.
    EXPECT_FALSE(Read({light, element}));
    EXPECT_TRUE(log.Contains("Element 2 of 2"));
    EXPECT_EQ(section_.Width(), 60);
    EXPECT_TRUE(section_.LightSources().empty());
    EXPECT_EQ(section_.StartPosition(1, 1)->cell, (GridCell{10, 15}));
  }
}

TEST_F(LevelFile, ElementsSaveWhatTheyLoaded) {
  const std::vector elements{PropElement(0, {3, {-4, 9}, 5, 2}), PlayerPositionElement(1, {1, 0, {7, 8}, -3}),
                             LightElement(2, {{5, 6}, {0.1f, 0.2f, 0.3f}, 4, 5})};
  ASSERT_TRUE(Read(elements));
  for (const LevelElement& element : elements) {
    TaggedStreamWriter written;
    // The writer may hold bytes of its own before the body, so its size is taken first and that
    // much is skipped in the comparison.
    const size_t header = written.Size();
    element.writeBody(written);
    CTaggedStream saved;
    section_.FindElement(element.id)->Save(saved);
    EXPECT_TRUE(std::ranges::equal(saved.Bytes(), std::span(written.Contents()).subspan(header)))
        << element.id;
  }
}

}  // namespace
}  // namespace Testing
