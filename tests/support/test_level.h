#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "sample/levels/level_compiler.h"
#include "tests/support/test_game.h"

class CPlayer;

namespace Testing {

struct TestLevelOptions {
  /// Which of the campaign's levels it replaces, from 1. That decides the walls and props that are loaded:
  /// this one has doors, walls that block sight, and chasms.
  int number = 3;
  /// The hero who starts. All three can be played.
  int firstHero = 0;
  PlayMode mode = PlayMode::Play;
  /// Real draws, so that Screenshot works.
  bool drawn = false;
  Host::Size windowSize{1280, 720};
  /// Runs before the game starts: for tunables and files.
  std::function<void(TestGame&)> prepare = {};
};

/// The real game, playing a level that is compiled from a text as docs/writing_levels.md describes it.
/// It is ready for orders once constructed.
///
///   TestLevel level(R"(
///     ###D###
///     #.1.L.#
///     #######
///   legend
///     L lever
///     D door when=L)");
///   level.Click("L");
///   EXPECT_TRUE(level.RunUntil([&] { return level.IsWalkable("D"); }, 10));
///
/// A name is that of a thing in the legend, or a symbol of the map; "c.2" is the second "c".
class TestLevel : public TestGame {
 public:
  explicit TestLevel(std::string_view source, const TestLevelOptions& options = {});
  TestLevel(Sample::CompiledLevel level, const TestLevelOptions& options);

  /// Loads the level afresh.
  void Restart();

  const Sample::Thing& Thing(std::string_view name) const;
  /// Where the thing was placed.
  GridCell Cell(std::string_view name) const { return Thing(name).cell; }
  Tresk::Vector3 Spot(std::string_view name) const { return CellCentre(Cell(name)); }
  /// Where it is now: heroes, guards and statues move.
  Tresk::Vector3 Position(std::string_view name) const;
  VoxelCellFlags Flags(std::string_view name) const { return Game::World().Grid().GetCellFlags(Cell(name)); }
  bool IsWalkable(std::string_view name) const { return ::IsWalkable(Flags(name)); }

  /// The thing's element, which must be of that class: `level.Get<CMechanismDoor>("D")`.
  template <class Element = CSectionElement>
  Element& Get(std::string_view name) const {
    auto* element = dynamic_cast<Element*>(Game::World().Section().FindElement(Thing(name).id));
    if (!element) Thing(name).line.Fail("the level has no element of the class asked for");
    return *element;
  }
  /// Counted from 0.
  static CPlayer& Hero(int index);
  static CPlayer& CurrentHero();
  /// Whether the current hero is within `radius` units of the thing's spot.
  bool HeroIsAt(std::string_view name, float radius = 0.5f) const;

  /// Where the game's camera shows a point. The test fails when that is off the screen.
  static Tresk::Vector2 ScreenPoint(const Tresk::Vector3& point);
  /// The point to click for a thing: on its body when it has one, else on the ground.
  Tresk::Vector2 ScreenPoint(std::string_view name) const;
  using TestGame::Click;
  void Click(std::string_view name) { Click(ScreenPoint(name)); }
  void ClickGround(const Tresk::Vector3& point) { Click(ScreenPoint(point)); }
  /// Clicks on a spot in view, and runs until the current hero stands there; false when he does not arrive.
  [[nodiscard]] bool WalkTo(std::string_view name, double limitSeconds = 20);
  /// Runs until the player is in control and no chain runs.
  void WaitForControl();

  const Sample::CompiledLevel& Compiled() const { return level_; }

 private:
  Sample::CompiledLevel level_;
  PlayMode mode_;
};

}  // namespace Testing
