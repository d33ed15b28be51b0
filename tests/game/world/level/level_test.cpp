#include "engine/core/memory/module_pools.h"
#include "engine/scene/objects/light_object.h"
#include "game/actors/heroes/player.h"
#include "game/framework/play/game_manager.h"
#include "game/world/elements/light_source.h"
#include "game/world/ground/ground.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_level.h"

namespace Testing {
namespace {

constexpr std::string_view kShowcase = R"(
     ##############
    /.......#...f..#
   #..r..,,.#......#
   #..~~~.,,+::::..#
   #..~~~...#...:..#
   #.c...1..###^####
   #..::::a.=...:..\
   #.....t..=......#
   ####%############
legend
  walls caves
  lighting cave
  scatter
  r prop rocher_09x09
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
  EXPECT_TRUE(IsWallCell(Game::World().Grid().GetCellFlags(level.Cell("c") + GridCell{12, -6})));
  EXPECT_EQ(Game::World().Grid().GetCellFlags(0, 5), CellFlag::Border);

  EXPECT_NEAR(world.lighting.Light(0)->color.r, 0x7C / 255.0f, 1e-4f);
  EXPECT_TRUE(world.lighting.Light(0)->lightFlags & Tresk::LightShadow);
  EXPECT_FALSE(world.lighting.Light(1)->lightFlags & Tresk::LightShadow);
}

TEST(Level, IsSeenFromTheGamesCamera) {
  TestLevel level(kShowcase, {.drawn = true});
  level.RunFor(0.1);
  const Picture picture = level.Screenshot();
  picture.Keep("level");
}

TEST(Level, TheFirstOfTheSample) {
  TestGame game({.backend = Host::Backend::Real});
  game.StartLevel(0, 0);
  game.WaitForFade();
  game.Screenshot().Keep("level_1");
}

TEST(Level, WithoutAFileTheDefaultOneRunsAndSaysWhy) {
  TestGame game;
  game.Overlay().WriteText(Authoring::LevelPath(0, 2), "no level");
  const LogCapture log;
  game.StartLevel(0, 2);
  game.RunFor(3);
  EXPECT_TRUE(Game::World().IsDefaultLevel());
  EXPECT_LT(Distance(Game::World().Bounds().center, Tresk::Vector3{18, 0, 18}), 1e-4f);
  EXPECT_TRUE(log.Contains("World1/Level3.dat"));
}

}  // namespace
}  // namespace Testing
