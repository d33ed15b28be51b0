/*
 * Checks how a section links its elements and answers questions about them, and how a checkpoint
 * and the editor's view modes change them. The wiring test reads written elements into the
 * fixture's spare section; the others ask the section of a level that is running. Fog, found keys
 * and the distance from a point decide which elements a query returns, so the tests change one of
 * these and ask again.
 */
#include "authoring/level/mechanism_writer.h"
#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/heroes/player.h"
#include "game/actors/mechanisms/mechanism.h"
#include "game/framework/play/game_manager.h"
#include "game/world/zones/zone_fog.h"
#include "tests/game/world/level/written_level.h"

namespace Testing {
namespace {

using Tresk::Vector3;
using Wiring = WrittenLevel;

TEST_F(Wiring, DropsLinksThatNameNoMechanismAndNumbersByKind) {
  const Authoring::PropSource gate{ObjectNamed("caves_01/mecanismes/porte_01"), {9, 9}};
  const auto door = [&](int id, std::vector<MechanismLink> links) {
    Authoring::MechanismLogic logic;
    logic.links = std::move(links);
    return MechanismElement(id, gate, logic, {MechanismKind::Door, {}});
  };
  // Of the four links, 500 and -3 name no element and 1 names a light, so only the one to door 2
  // remains.
  ASSERT_TRUE(Read({door(0, {{500, true}, {1, true}, {-3, true}, {2, false}}), Authoring::LightElement(1, {}),
                    door(2, {})}));
  // Wiring comes after the whole file is read, because a link may name an element that follows, as
  // door 0 does with door 2.
  section_.WireMechanisms();
  const CMechanism& first = Get<CMechanism>(0);
  ASSERT_EQ(first.links.Size(), 1u);
  EXPECT_EQ(first.inputs[0], section_.FindElement(2));
  EXPECT_TRUE(first.IsOn());
  EXPECT_TRUE(Get<CMechanism>(2).dependents.Contains(&first));
  EXPECT_TRUE(Get<CMechanism>(2).GetName().ends_with("porte_01.002"));
}

TEST(Section, RanksTheMechanismsNearAPoint) {
  TestLevel level(R"(
    1......~...
    ..a.L..~.M.
    ...P.S.~...
    ......W~b..
  legend
    L lever
    M lever
    P plate
    S stand fox
    W stone)");
  const auto nearest = [&](const char* from, bool carrying, float radius) -> CSectionElement* {
    return Game::World().Section().FindNearestUsableMechanism(level.Spot(from), carrying, radius);
  };
  // Distance is not the only measure. With no limit, given as -1, the stone wins at about 5.4
  // units although the lever is 2.4 away; a radius of 4 leaves the stone out and the lever wins.
  EXPECT_EQ(nearest("a", false, -1), &level.Get("W"));
  // The stand is about 3.8 units away and beats the nearer plate while something is carried. At a
  // radius of 3 it drops out and the plate is chosen.
  EXPECT_EQ(nearest("a", true, 4), &level.Get("S"));
  EXPECT_EQ(nearest("a", true, 3), &level.Get("P"));
  EXPECT_EQ(nearest("a", false, 4), &level.Get("L"));
  EXPECT_EQ(nearest("a", false, 1), nullptr);
  EXPECT_EQ(nearest("b", false, -1), &level.Get("M")) << "the stone lies across the chasm";
}

TEST(Section, FogHidesMechanismsAndKeyCarriersUntilItIsCleared) {
  TestLevel level(R"(
    .1....G..................H
    ..........................
    ....L.....................
  legend
    L lever
    G guard key=green face=north
    H guard key=blue face=north
    mist fog size=5,8 at=L)");
  CSection& section = Game::World().Section();
  const Vector3 above = level.Spot("L") + Vector3{0, 9, 0};
  EXPECT_EQ(section.PickUsableMechanism(above, -Vector3::UnitY), nullptr);
  // The guard with the green key is nearer but stands in the fog, so the blue key, number 2, is
  // reported.
  EXPECT_EQ(section.CollectEnemiesOnScreen(level.Spot("1"), -1).nearestKey, 2);

  section.ClearFogAt(level.Spot("L"));
  EXPECT_EQ(section.PickUsableMechanism(above, -Vector3::UnitY), &level.Get("L"));
  EXPECT_EQ(section.FindMechanismAtCell(level.Cell("L"), MechanismKind::Lever), &level.Get("L"));
  EXPECT_EQ(section.FindMechanismAtCell(level.Cell("L"), MechanismKind::Door), nullptr);
  EXPECT_EQ(section.PickEnemySpawn(level.Spot("G") + Vector3{0, 9, 0}, -Vector3::UnitY), &level.Get("G"));
  const KeyCarriers keys = section.CollectEnemiesOnScreen(level.Spot("1"), -1);
  EXPECT_EQ(keys.nearestKey, 1);
  // The far guard is still listed as a carrier although its key is missing from the on-screen
  // mask.
  EXPECT_EQ(keys.carriers[2], &level.Get("H"));
  EXPECT_EQ(keys.onScreenMask, 1u << 1);
  // The near guard is five characters, or 6 units, away and so outside a radius of 2.
  EXPECT_EQ(section.CollectEnemiesOnScreen(level.Spot("1"), 2).onScreenMask, 0u);

  Game::Manager().FoundKeys = 1u << 1;
  // A key that has been found needs no carrier any more, so its entry is empty.
  EXPECT_EQ(section.CollectEnemiesOnScreen(level.Spot("1"), -1).carriers[1], nullptr);
}

constexpr std::string_view kFoggyRoom = R"(
  ##########
  #....#...#
  #1...+.f.#
  #..a.#...#
  ##########
legend
  f fog)";

TEST(Checkpoint, IsSavedEveryTwoSecondsAndBringsBackHeroesKeysAndFog) {
  TestLevel level(kFoggyRoom);
  CGameWorld& world = Game::World();
  EXPECT_FALSE(world.RestoreCheckpoint());
  Game::Manager().FoundKeys = 0x1;
  ASSERT_TRUE(level.RunUntil([&] { return world.HasCheckpoint(); }, 2.1));

  Game::Manager().FoundKeys = 0x5;
  world.Section().ClearFogAt(level.Spot("f"));
  level.Click("a");
  // Must stay below the two seconds between saves, or a new checkpoint would replace the one that
  // is to be restored.
  level.RunFor(1.5);
  ASSERT_FALSE(level.HeroIsAt("1"));
  ASSERT_TRUE(world.RestoreCheckpoint());
  EXPECT_TRUE(level.HeroIsAt("1", 0.01f));
  EXPECT_EQ(Game::Manager().FoundKeys, 0x1u);
  EXPECT_TRUE(level.Get<CZoneFog>("f").active);
  // The fog is back at full strength at once and does not fade in.
  EXPECT_EQ(level.Get<CZoneFog>("f").Alpha(), 1);
}

TEST(Checkpoint, IsNeverSavedInAModeWithout) {
  TestLevel level(kFoggyRoom, {.mode = PlayMode::NoCheckpoints});
  level.RunFor(5);
  EXPECT_FALSE(Game::World().HasCheckpoint());
}

TEST(Section, ShowsMarkersByTheViewFlagsWhileEditing) {
  TestLevel level("1.l\nlegend\nl light #FF0000 radius=0.05", {.mode = PlayMode::Editor});
  const auto isHit = [&](const char* name) {
    return level.Get(name).RayTest(level.Spot(name) + Vector3{0, 500, 0}, -Vector3::UnitY).has_value();
  };
  EXPECT_FALSE(isHit("1") || isHit("l"));
  Game::World().LevelViewFlags = LevelViewFlag::LightSources;
  // The flags are set first because applying the mode is what turns them into visible markers. The
  // hero start stays hidden, as its flag is not among them.
  Game::World().Section().ApplyViewMode(ViewMode::Edit);
  EXPECT_TRUE(isHit("l"));
  EXPECT_FALSE(isHit("1"));
  Game::World().Section().ApplyViewMode(ViewMode::HeroStarts);
  EXPECT_TRUE(isHit("1"));
}

}  // namespace
}  // namespace Testing
