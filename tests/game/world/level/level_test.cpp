/*
 * Runs whole levels in the game, mostly from maps drawn as text, and checks them through the grid,
 * the picture, the flow state and the memory pools. TestLevel turns a map and its legend into a
 * running level, and its letters then serve as names for places and elements. Tests that need a
 * broken or absent level write to the game's overlay before the level starts, because the file is
 * read at that point. Time passes only while a test runs or steps the game, so checks on later
 * effects follow such a call.
 */
#include "engine/core/memory/module_pools.h"
#include "engine/scene/objects/light_object.h"
#include "engine/scene/scene.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/heroes/player_order.h"
#include "game/base/input_mode.h"
#include "game/framework/data/tagged_stream.h"
#include "game/framework/play/game_manager.h"
#include "tests/support/damage.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_level.h"

namespace Testing {
namespace {

// A drawn character covers 1.2 units, which is six grid cells of 0.2. The tests rely on the drawn
// neighbourhood of the letters, so moving a letter also moves the offsets taken from it.
constexpr std::string_view kShowcase = R"(
     ##############
    /.......#...f..#
   #r....,,.#......#
   #..~~~.,,+::::..#
   #..~~~...#...:..#
   #.c...1..###^####
   #..::::a.=...:..\
   #.....t..=......#
   ####%############
legend
  walls caves
  lighting cave
  patches 0
  scatter
  r prop rocher_05x05_h
  t prop brasero_01 light=#FFA050
  f fog)";

TEST(Level, IsBuiltFromItsFile) {
  TestLevel level(kShowcase);
  const CGameWorld& world = Game::World();
  const Tresk::Vector3 size = world.Bounds().MaxCorner();
  EXPECT_FLOAT_EQ(size.x, 0.6f * static_cast<float>(world.Section().Width()));
  EXPECT_FLOAT_EQ(size.z, 0.6f * static_cast<float>(world.Section().Height()));
  EXPECT_TRUE(level.HeroIsAt("1", 0.01f));
  EXPECT_TRUE(level.Flags("2") & CellFlag::HeroPresent);
  EXPECT_TRUE(level.IsWalkable("+"));
  EXPECT_TRUE(level.Flags("%") & CellFlag::RestrictedCrossing);
  EXPECT_TRUE(level.Flags("r") & CellFlag::SightBlocked);
  EXPECT_TRUE(level.Flags("f") & CellFlag::FogZone);
  EXPECT_FALSE(level.Flags("a") & CellFlag::FogZone);
  // Twelve cells right and six up from c is two characters right and one up, a '~'. A chasm
  // therefore counts as wall in the grid.
  EXPECT_TRUE(IsWallCell(Game::World().Grid().GetCellFlags(level.Cell("c") + GridCell{12, -6})));
  EXPECT_EQ(Game::World().Grid().GetCellFlags(0, 5), CellFlag::Border);

  EXPECT_NEAR(world.lighting.Light(0)->color.r, 0x7C / 255.0f, 1e-4f);
  EXPECT_TRUE(world.lighting.Light(0)->lightFlags & Tresk::LightShadow);
  EXPECT_FALSE(world.lighting.Light(1)->lightFlags & Tresk::LightShadow);
}

TEST(Level, IsSeenFromTheGamesCamera) {
  const auto chooseGround = [](TestGame& game) {
    constexpr float kBlueStone = 21, kMoss = 24;
    game.SetTunable("Ground_Layer_W01_L03_A", kBlueStone);
    game.SetTunable("Ground_Layer_W01_L03_C", kMoss);
  };
  TestLevel level(kShowcase, {.drawn = true, .prepare = chooseGround});
  const Picture picture = level.Screenshot();
  picture.Keep("level");
  // ScreenPoint gives fractions of the screen, so they are scaled by the picture's size to find
  // the pixel.
  const auto seenAt = [&](std::string_view name, const Tresk::Vector3& offset = {}) {
    const Tresk::Vector2 point = TestLevel::ScreenPoint(level.Spot(name) + offset);
    return picture.At(static_cast<int>(point.x * picture.Width()),
                      static_cast<int>(point.y * picture.Height()));
  };
  const auto brightness = [](const Tresk::Color& c) { return (c.r + c.g + c.b) / 3; };
  // The offset of -2.4 leads two characters left of a, onto the ':' ground, while c lies on plain
  // floor.
  const Tresk::Color floor = seenAt("c"), path = seenAt("a", {-2.4f, 0, 0});
  EXPECT_GT(brightness(floor), 0.25f);
  EXPECT_GT(floor.b, floor.g) << "the lowest layer is blue stone";
  EXPECT_GT(path.g, path.b) << "the highest is moss";
  // Three characters right and one up from c is the last '~' of its row.
  EXPECT_LT(brightness(seenAt("c", {3.6f, 0, -1.2f})), 0.15f) << "the chasm";
  EXPECT_LT(brightness(seenAt("+", {3, 0, 0})), 0.15f) << "the fog";
}

TEST(Level, IsPlayedFromItsStartToItsExit) {
  TestLevel level(R"(
    ############
    #...L.#....#
    #1..a.D.b.X#
    #.....#....#
    ############
  legend
    L lever
    D door when=L
    X exit)");
  ASSERT_TRUE(level.WalkTo("a"));
  level.Click("L");
  // The door follows the lever only after some time, so the test waits until its cell can be
  // walked on, for at most 20 seconds, before it sends the hero through.
  ASSERT_TRUE(level.RunUntil([&] { return level.IsWalkable("D"); }, 20));
  level.WaitForControl();
  ASSERT_TRUE(level.WalkTo("b"));
  level.Click("X");
  EXPECT_TRUE(level.RunUntilState(FlowState::Victory, 30));
}

// Puts many kinds of element into one small level, so that loading, playing and damaging it
// reaches much of the level code at once.
constexpr std::string_view kBusyLevel = R"(
  ###########
  #1L.#.f.G.#
  #...D...a.#
  #*S.#~.d..#
  #P.C#..r.X#
  ###########
legend
  L lever
  D door when=L show
  S stand fox
  idol statue fox at=S
  P plate
  C chest red
  G guard route=a key=blue wait=1@L
  X exit when=P
  r prop brasero_01 light=#FFA050
  f fog
  d danger
  lighting night)";

// The result is compared element by element, so the order must stay the same between calls. The
// four module pools come first, then the registered ones; a pool registered in between would
// lengthen the list and fail the comparison.
std::vector<size_t> UsedBytesOfPools() {
  using Tresk::Pools;
  std::vector<size_t> used;
  for (const Tresk::ModulePool* pool :
       {&Pools::scene, &Pools::animation, &Pools::graphic, &Pools::visibility}) {
    used.push_back(pool->Heap().UsedBytes());
  }
  for (const Tresk::HeapMemoryPool* pool : Tresk::PoolRegistry::All()) used.push_back(pool->UsedBytes());
  return used;
}

TEST(Level, LoadingAndUnloadingLeavesThePoolsWhereTheyWere) {
  TestLevel level(kBusyLevel);
  CGameWorld& world = Game::World();
  const auto playAndUnload = [&] {
    world.LoadLevel();
    // Half a second of play lets the frames allocate too, so that unloading has more to give back
    // than loading alone took.
    level.RunFor(0.5);
    world.UnloadLevel();
    EXPECT_EQ(world.Level().Pool().Heap().UsedBytes(), 0u);
    return std::pair(Game::Scene().nodes.Size(), UsedBytesOfPools());
  };
  // The first round's numbers are dropped, since pools may still grow to their working state. The
  // rounds after it must match the second one exactly.
  playAndUnload();
  const auto settled = playAndUnload();
  for (int round = 0; round < 4; ++round) EXPECT_EQ(playAndUnload(), settled) << round;
  // The level was loaded when the test began, so it is loaded again before TestLevel is destroyed.
  world.LoadLevel();
}

TEST(Level, SurvivesDamage) {
  TestLevel level(kBusyLevel);
  const DamageTally tally = RunDamageTest(level.Compiled().bytes, [&](std::span<const uint8_t> bytes) {
    // A scratch section tries the bytes first, and what it refuses never reaches the game. The
    // section is a temporary that is gone before the running level is ended.
    CTaggedStream stream;
    if (!stream.OpenBytes(bytes) || !stream.SerializeHeader() || !CSection(LevelPool()).Read(stream))
      return false;
    // The bytes must be in the overlay before StartLevel, which would otherwise load the previous
    // file again.
    level.Overlay().Write(level.Compiled().path, bytes);
    Game::Manager().EndLevel();
    Game::Manager().StartLevel();
    for (int frame = 0; frame < 3; ++frame) level.Step();
    return true;
  });
  // Without a lower bound the test would also pass if the scratch section refused nearly all
  // damaged files and the game hardly played one.
  EXPECT_GT(tally.loaded, 50);
}

TEST(Level, WithoutAFileTheDefaultOneRunsAndSaysWhy) {
  TestGame game;
  game.Overlay().WriteText(Authoring::LevelPath(0, 2), "no level");
  const LogCapture log;
  game.StartLevel(0, 2);
  game.RunFor(3);
  EXPECT_TRUE(Game::World().IsDefaultLevel());
  // The default level is 60 cells of 0.6 wide, 36 units in all, so its middle is at 18.
  EXPECT_LT(Distance(Game::World().Bounds().center, Tresk::Vector3{18, 0, 18}), 1e-4f);
  // World and level are counted from zero in the code and from one in the path: (0, 2) is
  // World1/Level3.
  EXPECT_TRUE(log.Contains("World1/Level3.dat"));
}

class DefaultLevel : public testing::TestWithParam<InputMode> {};

INSTANTIATE_TEST_SUITE_P(Level, DefaultLevel,
                         testing::Values(InputMode::MouseAndKeyboard, InputMode::Gamepad),
                         [](const testing::TestParamInfo<InputMode>& info) {
                           // The returned text becomes the end of the test's name, so it must be
                           // unique and made of letters and digits.
                           return info.param == InputMode::Gamepad ? "Pad" : "Mouse";
                         });

TEST_P(DefaultLevel, LetsEachHeroWalk) {
  const bool pad = GetParam() == InputMode::Gamepad;
  TestGame game;
  Profile profile;
  profile.options = {.inputMode = GetParam(), .controlsChosen = true};
  game.WriteProfile(profile);
  if (pad) game.PlugInPad();
  // The eighth level of the first world is played by all three heroes.
  game.Overlay().WriteText(Authoring::LevelPath(0, 7), "");
  game.StartLevel(0, 7);
  game.WaitForFade();
  ASSERT_TRUE(Game::World().IsDefaultLevel());
  ASSERT_TRUE(game.RunUntil([] { return Game::Manager().OrdersAllowed(); }, 10));

  const CVoxel& grid = Game::World().Grid();
  CPlayerManager& players = Game::World().Players();
  for (int hero = 0; hero < Hero::kCount; ++hero) {
    players.SelectHero(hero);
    game.RunFor(0.5);
    // Fetched after SelectHero, because it refers to whichever hero is current at that moment.
    const CPlayer& walker = TestLevel::CurrentHero();
    const Tresk::Vector3 start = walker.Position();
    if (pad) {
      game.SetStick(0, {0, -1});
      game.RunFor(1);
      // The stick keeps its position until it is set again, so without this the hero would not
      // settle.
      game.SetStick(0, {});
    } else {
      // Two tiles south of the hero, on free ground inside the grid.
      const float side = static_cast<float>(grid.Width()) * kCellSize;
      // Keeps the click one unit away from the edges. With a side of 36, a coordinate ends up
      // between 1 and 35.
      const auto inside = [&](float coordinate) { return std::clamp(coordinate, 1.0f, side - 1); };
      game.Click(TestLevel::ScreenPoint({inside(start.x), 0, inside(start.z + 2.4f)}));
    }
    // The position is judged only once the order is done and the hero stands still; a hero still
    // on the way could be measured too early.
    EXPECT_TRUE(game.RunUntil([&] { return !walker.Order().IsPending() && walker.IsSettled(); }, 10))
        << "hero " << hero;
    EXPECT_GT(Distance(walker.Position(), start), 1) << "hero " << hero;
    EXPECT_TRUE(grid.Contains(walker.Cell()) && grid.IsWalkable(walker.Cell())) << "hero " << hero;
  }
}

}  // namespace
}  // namespace Testing
