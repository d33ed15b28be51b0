/*
 * Checks how guards, waypoints and look-at points are loaded, saved and linked by id. Single
 * elements go through Load(), which writes a stream in memory and reads it back. For links,
 * LevelWith() builds whole levels whose ids point to the wrong kind of element, to nothing, or
 * round in a circle, and the tests look at what the guard or the editor makes of them.
 */
#include "authoring/level/enemy_writer.h"
#include "game/actors/enemies/enemy_spawn.h"
#include "tests/support/test_level.h"

namespace {

using namespace Authoring;
using Testing::TestLevel;

constexpr int kGuardId = 500;
constexpr GridCell kOrigin{10, 10};

/// An empty level with elements that no level source could describe.
Sample::CompiledLevel LevelWith(const std::vector<LevelElement>& elements) {
  Sample::CompiledLevel level = Sample::CompileLevel(Sample::ParseSource("test", ".1."), 3);
  for (const LevelElement& element : elements) level.layout.Add(element);
  // The bytes made by CompileLevel do not hold the elements added since, so the file is written
  // anew from the layout.
  level.bytes = WriteLevel(level.layout.output);
  return level;
}

LevelElement Guard(int startId) {
  return EnemySpawnElement(kGuardId, {.place = {kOrigin}, .startWaypointId = startId});
}

// An id of -1 means that there is no waypoint on that side.
LevelElement Waypoint(int id, GridCell offset, int nextId, int previousId) {
  return EnemyWaypointElement(id, {{kOrigin + offset}, nextId, previousId});
}

CEnemySpawn& TheGuard() { return *Game::World().Section().EnemySpawns()[0]; }

// The header carries the version, so it has to be read before the element. Any step that fails
// gives false, and the steps after it are skipped.
bool Load(CSectionElement& element, const LevelElement& source, int version = TaggedFormat::kCurrentVersion) {
  TaggedStreamWriter out(version);
  source.writeBody(out);
  CTaggedStream stream;
  return stream.OpenBytes(out.Finish()) && stream.SerializeHeader() && element.Load(stream);
}

void ExpectSavedAsLoaded(CSectionElement&& element, const LevelElement& source) {
  ASSERT_TRUE(Load(element, source));
  TaggedStreamWriter expected;
  // Measured before the body is written, to know where the body starts. Save() writes neither
  // header nor end marker, so both are cut from the expected file below.
  const size_t headerSize = expected.Size();
  source.writeBody(expected);
  const Bytes file = expected.Finish();
  CTaggedStream saved;
  element.Save(saved);
  EXPECT_EQ(Bytes(saved.Bytes().begin(), saved.Bytes().end()),
            Bytes(file.begin() + headerSize, file.end() - TaggedFormat::kMarkerSize));
}

TEST(EnemyFile, SavesWhatItLoadsAndRefusesASizeOrKeyThatDoesNotExist) {
  TestLevel level(".1.");
  ExpectSavedAsLoaded(CEnemySpawn(1), EnemySpawnElement(1, {{{3, -4}, 5}, EnemySize::Big, 6, 7, 3}));
  ExpectSavedAsLoaded(CEnemyWaypoint(1),
                      EnemyWaypointElement(1, {{{3, 4}, 5}, 6, 7, false, {{8, 1.5f}, {-1, 2}}}));
  ExpectSavedAsLoaded(CEnemyLookAt(1), EnemyLookAtElement(1, {{3, 4}, 5}));

  CEnemySpawn guard(1);
  EXPECT_FALSE(Load(guard, EnemySpawnElement(1, {.place = {}, .size = EnemySize{2}})));
  EXPECT_FALSE(Load(guard, EnemySpawnElement(1, {.place = {}, .key = 4})));
  // Both the body and the header are made for version 4. The load succeeds, but the key does not
  // come through: the guard ends up with -1, not 1.
  EXPECT_TRUE(Load(guard, EnemySpawnElement(1, {.place = {}, .key = 1}, 4), 4));
  EXPECT_EQ(guard.GetCarriedKey(), -1);
}

TEST(EnemyLooks, HenchmenWearHatsOnlyOnEvenCells) {
  // G and H are two columns apart, which keeps their cells equally odd or even; the shift of 1
  // makes them differ, so exactly one of them wears a hat.
  TestLevel level(".G.H........1.\nlegend\nG guard\nH guard big shift=1,0",
                  {.prepare = [](Testing::TestGame& game) { game.SetTunable("Enemy_Model_W01_L03", 4); }});
  EXPECT_TRUE(level.Get<CEnemySpawn>("G").System().HasHat());
  EXPECT_FALSE(level.Get<CEnemySpawn>("H").System().HasHat());
  EXPECT_EQ(level.Get<CEnemySpawn>("H").System().bodyAsset, Asset::kHenchmanBig);
}

TEST(EnemyLinks, AGuardWhoseStartIsNoWaypointStaysHidden) {
  // Id 501 does exist, but it belongs to a look-at point, so finding an element by id is not
  // enough.
  TestLevel level(LevelWith({Guard(501), EnemyLookAtElement(501, {kOrigin})}), {});
  EXPECT_EQ(TheGuard().State(), EnemyState::Inactive);
  EXPECT_FALSE(TheGuard().System().visual.IsShown());
}

TEST(EnemyLinks, AGuardAtTheFarEndOfARouteWalksItBackward) {
  // The guard starts at 502, which has no next waypoint, only 501 before it and 50 cells to the
  // west. The way back is his only way.
  TestLevel level(LevelWith({Guard(502), Waypoint(501, {}, 502, -1), Waypoint(502, {50, 0}, -1, 501)}), {});
  const float before = TheGuard().Position().x;
  level.RunFor(1);
  EXPECT_LT(TheGuard().Position().x, before - 0.5f);
}

TEST(EnemyLinks, LinksThatCircleWithoutComingBackStillGiveATrail) {
  // The links run 501, 502, 503, 502, 503 and so on. A walk that stopped only on coming back to
  // its first waypoint would never end.
  TestLevel level(LevelWith({Guard(501), Waypoint(501, {}, 502, 502), Waypoint(502, {11, 0}, 503, 503),
                             Waypoint(503, {11, 11}, 502, 502)}),
                  {});
  // Four footprints each way between the two waypoints of the circle.
  EXPECT_EQ(TheGuard().Trail().Markers().size(), 8u);
}

TEST(EnemyLinks, TheEditorStartsAGuardAtTheNearestWaypointAndForgetsBrokenLinks) {
  // 777 names no element. Waypoint 502 is 3 cells from the guard and 501 is 30, so his start must
  // change from 501 to 502.
  const auto source = LevelWith({Guard(501), Waypoint(501, {30, 0}, 777, -1), Waypoint(502, {3, 0}, -1, -1)});
  Testing::TestGame game;
  game.Overlay().Write(source.path, source.bytes);
  game.StartLevel(0, 2, PlayMode::Editor);
  const auto expectSaved = [](const LevelElement& expected) {
    CTaggedStream actual, wanted;
    Game::World().Section().FindElement(expected.id)->Save(actual);
    CEnemySpawn guard(0);
    CEnemyWaypoint waypoint(0);
    // The expected element is loaded into a twin of the same class and saved again, so that both
    // sides are the output of Save(). The cast gives the two branches a common type.
    CSectionElement& twin = expected.id == kGuardId ? static_cast<CSectionElement&>(guard) : waypoint;
    ASSERT_TRUE(Load(twin, expected));
    twin.Save(wanted);
    EXPECT_TRUE(std::ranges::equal(actual.Bytes(), wanted.Bytes()));
  };
  expectSaved(Guard(502));
  expectSaved(Waypoint(501, {30, 0}, -1, -1));

  CSectionElement& waypoint = *Game::World().Section().FindElement(502);
  Game::World().LevelViewFlags |= LevelViewFlag::EnemyRoutes;
  waypoint.ApplyViewMode(ViewMode::Edit);
  waypoint.MoveBy(-10, 20, false);
  // The waypoint lay at {3, 0}, so moving it by (-10, 20) gives {-7, 20}. The ray falls from 5
  // units above that cell and must hit the waypoint at its new place.
  const Tresk::Vector3 above = CellCentre(kOrigin + GridCell{-7, 20}) + Tresk::Vector3{0, 5, 0};
  EXPECT_TRUE(waypoint.RayTest(above, {0, -1, 0}));
}

}  // namespace
