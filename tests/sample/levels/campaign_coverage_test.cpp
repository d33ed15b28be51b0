/*
 * Compiles and starts each of the sample's levels in turn, gathers what they hold in one Coverage,
 * and then checks its sets for gaps. A level has to be started before it is added, since Add reads
 * mechanisms and guards from the running game, but walls and element types with the help of the
 * compiled level.
 */
#include <set>

#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/mechanisms/mechanism.h"
#include "game/framework/data/tunables.h"
#include "game/world/walls/wall_style_table.h"
#include "tests/support/test_level.h"

namespace Testing {
namespace {

constexpr int kGuardKindCount = 4;

bool IsLoaded(const CWallStyle& style, const Sample::LevelBuilder& level) {
  // An empty list has no asset to ask for; of the others, the first asset stands for the whole
  // list.
  return std::ranges::all_of(style.pieceLists, [&](const WallPieceList& pieces) {
    return pieces.count == 0 || level.IsResident(pieces.firstAsset);
  });
}

/// The bare dungeon style has none, so it cannot hold a door. Levels show its pieces through its variants.
bool HasFrames(const CWallStyle& style) {
  return style.Pieces(WallPieceKind::LineDoor).count + style.Pieces(WallPieceKind::LinePortal).count > 0;
}

/// What the levels seen so far hold between them.
struct Coverage {
  /// The level must be the one that the game has loaded.
  void Add(const Sample::LevelBuilder& level) {
    usedWalls.insert(level.wallStyle);
    for (const CWallStyle& style : AllWallStyles()) {
      if (HasFrames(style) && IsLoaded(style, level)) loadedWalls.insert(style.id);
    }
    // The name counts from 1: world 0, level 2 reads "Enemy_Model_W01_L03". The kind holds for the
    // whole level, whose guards can differ in size.
    const int guardKind = TunableInt("Enemy_Model_W%02d_L%02d", level.World() + 1, level.Level() + 1);
    for (const auto& element : Game::World().Section().Elements()) {
      if (const auto* mechanism = dynamic_cast<const CMechanism*>(element.get()))
        mechanisms.insert(mechanism->GetKind());
      if (const auto* guard = dynamic_cast<const CEnemySpawn*>(element.get()))
        guards.emplace(guardKind, guard->Size());
    }
    for (const Authoring::LevelElement& element : level.output.elements) elements.insert(element.type);
  }

  std::set<MechanismKind> mechanisms;
  std::set<std::pair<int, EnemySize>> guards;
  std::set<SectionElementType> elements;
  std::set<WallStyleId> usedWalls;
  std::set<WallStyleId> loadedWalls;
};

TEST(SampleCampaign, UsesEverythingThatALevelCanHold) {
  TestGame game;
  Coverage coverage;
  for (const std::string& file : Sample::LevelSourceFiles()) {
    const auto level = Sample::CompileLevel(Sample::ReadSource(file), Sample::LevelNumberOf(file));
    game.StartLevel(level.layout.World(), level.layout.Level());
    coverage.Add(level.layout);
  }

  for (int kind = 0; kind < kMechanismKindCount; ++kind)
    EXPECT_TRUE(coverage.mechanisms.contains(static_cast<MechanismKind>(kind))) << "mechanism kind " << kind;
  // Guard kinds start at 1, unlike the mechanism kinds above.
  for (int kind = 1; kind <= kGuardKindCount; ++kind) {
    EXPECT_TRUE(coverage.guards.contains({kind, EnemySize::Small})) << "small guard of kind " << kind;
    EXPECT_TRUE(coverage.guards.contains({kind, EnemySize::Big})) << "big guard of kind " << kind;
  }
  // Equality works both ways: it fails for a style whose pieces are loaded but that no level is
  // built with, and for one in use whose pieces no level has loaded or that has no frames.
  EXPECT_EQ(coverage.usedWalls, coverage.loadedWalls);
  using enum SectionElementType;
  for (const SectionElementType type : {Chasm, ZoneDanger, ZoneFog, ZoneCamera, LightSource})
    EXPECT_TRUE(coverage.elements.contains(type)) << "element type " << static_cast<int>(type);
}

}  // namespace
}  // namespace Testing
