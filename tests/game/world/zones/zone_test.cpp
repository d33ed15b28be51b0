/*
 * Tests zones inside a level: the cell flags they stamp, how fog fades and is restored, when a
 * curtain is built, picking in the editor and loading damaged data. The fog tests share a small
 * map with two rooms, where the hero starts outside the fogged one. Others build a zone by hand
 * from a square border, and then have to create its visuals themselves.
 */
#include <gtest/gtest.h>

#include "game/framework/data/tagged_stream.h"
#include "game/framework/resources/asset_table.h"
#include "game/world/visuals/common_game_object.h"
#include "game/world/zones/fog_curtain.h"
#include "game/world/zones/zone_fog.h"
#include "tests/support/damage.h"
#include "tests/support/test_level.h"

namespace {

using Testing::TestLevel;
using Tresk::Vector3;

constexpr std::string_view kFoggedRoom = R"(
    ###########
    #....#....#
    #.D..#..F.#
    #..1.+.a..#
    #....#....#
    ###########
  legend
    D danger size=1,1
    F fog)";

void DrawSquare(CZone& zone) {
  for (const GridCell cell : {GridCell{0, 0}, {10, 0}, {10, 10}, {0, 10}}) zone.polygon.InsertPoint(cell);
}

TEST(Zones, MarkTheirCells) {
  TestLevel level(kFoggedRoom);
  constexpr VoxelCellFlags kZones = CellFlag::FogZone | CellFlag::DangerZone;
  EXPECT_EQ(level.Flags("a") & kZones, CellFlag::FogZone);
  EXPECT_EQ(level.Flags("D") & kZones, CellFlag::DangerZone);
  // The start cell lies outside both zones, so neither flag may spread to it.
  EXPECT_EQ(level.Flags("1") & kZones, 0);
  EXPECT_EQ(level.Get<CZone>("F").Marker(), nullptr);
}

TEST(Fog, LiftsForGoodWhenTheHeroWalksIn) {
  TestLevel level(kFoggedRoom);
  const CZoneFog& fog = level.Get<CZoneFog>("F");
  EXPECT_TRUE(fog.active && fog.Curtain()->Object().IsShown());
  level.Click("a");
  ASSERT_TRUE(level.RunUntil([&] { return !fog.active; }, 10));
  level.RunFor(0.25);
  // Half the fade is done after 0.25, so it takes about half a second. The tolerance allows for
  // the frame in which it began.
  EXPECT_NEAR(fog.Alpha(), 0.5f, 0.06f);
  EXPECT_FLOAT_EQ(fog.Curtain()->Object().GetColorBias().r, 1 - fog.Alpha());
  // Walking out again must not bring the fog back.
  ASSERT_TRUE(level.WalkTo("1"));
  EXPECT_FALSE(fog.active || fog.Curtain()->Object().IsShown());
}

TEST(Fog, ComesBackAtOnceWithItsCheckpoint) {
  TestLevel level(kFoggedRoom);
  CZoneFog& fog = level.Get<CZoneFog>("F");
  fog.SaveCheckpoint();
  fog.active = false;
  // One long step finishes the fade, so the restore starts from fully lifted fog and must return
  // to alpha 1 without fading in.
  fog.UpdateFade(1);
  fog.RestoreCheckpoint();
  EXPECT_TRUE(fog.active && fog.Alpha() == 1 && fog.Curtain()->Object().IsShown());
}

TEST(Fog, HasACurtainOnlyForThreeTo127Points) {
  TestLevel level("1");
  CZoneFog fog(0);
  DrawSquare(fog);
  fog.CreateVisuals();
  EXPECT_EQ(fog.Curtain()->Geometry().vertexCount, 22u);
  EXPECT_EQ(fog.Curtain()->Geometry().indexCount, 54u);

  fog.polygon.Clear();
  for (int points = 1; points <= 129; ++points) {
    // Points on a parabola: no cell repeats and no three lie in a line, so the number of points
    // alone decides.
    fog.polygon.InsertPoint({points, points * points});
    // Called again on the same zone, so a curtain from an earlier count has to go once the count
    // is out of range, both at 1 point and at 128.
    fog.CreateVisuals();
    EXPECT_EQ(fog.Curtain() != nullptr, points >= 3 && points <= 127) << points;
  }
}

TEST(Zones, ArePickedByTheirMarkersWhileEdited) {
  TestLevel level("1", {.mode = PlayMode::Test});
  CZoneDanger zone(0);
  DrawSquare(zone);
  zone.MoveBy(20, 20, false);
  zone.CreateVisuals();
  // The box spawns at the origin, away from the zone itself, so a ray there can hit nothing but
  // the marker of point 2.
  zone.polygon.MarkersOf(2)[0] = SpawnGameObject(Asset::kHelperBox);
  const Vector3 overAnchor = CellCentre({20, 20}) + Vector3{0, 9, 0}, down{0, -1, 0};
  zone.ApplyViewMode(ViewMode::Edit);
  // Edit mode alone is not enough: markers can be picked once the view flag for this kind of zone
  // is set and the mode is applied again.
  EXPECT_FALSE(zone.RayTest(overAnchor, down));

  Game::World().LevelViewFlags = LevelViewFlag::DangerZones;
  zone.ApplyViewMode(ViewMode::Edit);
  EXPECT_TRUE(zone.RayTest({0.4f, 9, 0}, down));
  EXPECT_EQ(zone.polygon.selected, 2);
  EXPECT_TRUE(zone.RayTest(overAnchor, down));
  // Hitting the anchor picks the zone as a whole, which clears the point selected before.
  EXPECT_EQ(zone.polygon.selected, CZonePolygon::kNoSelection);
}

TEST(Zones, SaveWhatTheyLoadAndSurviveDamage) {
  TestLevel level("1");
  CZoneCamera zone(0);
  DrawSquare(zone);
  // A snapped move counts in steps of three cells: (1, -2) takes the anchor from (0, 0) to (3, -6)
  // and the corner (10, 10) to (13, 4).
  zone.MoveBy(1, -2, true);
  CTaggedStream saved;
  zone.Save(saved);

  bool intact = true;
  Testing::RunDamageTest(saved.Bytes(), [&](std::span<const uint8_t> bytes) {
    CTaggedStream stream;
    stream.OpenBytes(bytes);
    // A fog zone reads what a camera zone saved, so the two must share the body's layout. Each run
    // gets a fresh copy.
    CZoneFog copy(1);
    const bool loaded = copy.Load(stream);
    // Called whether or not the load succeeded, as building visuals must cope with whatever border
    // is left.
    copy.CreateVisuals();
    // True for the first call alone, which is expected to pass the undamaged bytes.
    if (std::exchange(intact, false)) {
      EXPECT_EQ(copy.anchor, (GridCell{3, -6}));
      EXPECT_EQ(copy.polygon.Points()[2].cell, (GridCell{13, 4}));
    }
    EXPECT_TRUE(loaded || copy.anchor == GridCell{});
    return loaded;
  });
}

}  // namespace
