/*
 * Puts a compiled level into the overlay under a campaign level's path, starts the game on it and
 * finds things by their names in the source. A name leads to a Thing of the layout, whose id finds
 * the live element in the loaded section, so positions come from the running game where the
 * element can move. Screen points are projected from those positions through the current view, and
 * clicks and walks build on them.
 */
#include "tests/support/test_level.h"

#include "engine/core/text_format.h"
#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/mechanisms/level_camera.h"
#include "game/actors/mechanisms/mechanism.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/view/projection.h"

namespace Testing {
namespace {

using Tresk::Vector2;
using Tresk::Vector3;

// Heights above a thing's position at which ScreenPoint aims, so that the click falls on the body
// and not on the ground at its feet.
constexpr float kFigureAimHeight = 0.6f;
constexpr float kMechanismAimHeight = 0.25f;
constexpr double kSettleSeconds = 0.5;

/// The value of the tunable Player_Ready: the heroes' numbers from 1, a byte each, the first one lowest.
float AllHeroesFrom(int first) {
  // With three heroes, a first of 0 packs 1, 2, 3 into 0x030201, and a first of 1 packs 2, 3, 1
  // into 0x010302. Three bytes fit a float exactly.
  int packed = 0;
  for (int i = 0; i < Hero::kCount; ++i) packed |= ((first + i) % Hero::kCount + 1) << 8 * i;
  return static_cast<float>(packed);
}

}  // namespace

TestLevel::TestLevel(std::string_view source, const TestLevelOptions& options)
    : TestLevel(Sample::CompileLevel(Sample::ParseSource("the test's level", source), options.number),
                options) {}

TestLevel::TestLevel(Sample::CompiledLevel level, const TestLevelOptions& options)
    : TestGame({.backend = options.drawn ? Host::Backend::Real : Host::Backend::Headless,
                .windowSize = options.windowSize}),
      level_(std::move(level)),
      mode_(options.mode) {
  Overlay().Write(level_.path, level_.bytes);
  char heroes[32];
  // The layout counts from 0 and the tunable's name from 1: world 0, level 2 gives
  // Player_Ready_W01_L03.
  Tresk::FormatString(heroes, "Player_Ready_W%02d_L%02d", level_.layout.World() + 1,
                      level_.layout.Level() + 1);
  SetTunable(heroes, AllHeroesFrom(options.firstHero));
  // Runs after the level and the heroes are set, so it can override both, and before Restart,
  // which first starts the game.
  if (options.prepare) options.prepare(*this);
  Restart();
}

void TestLevel::Restart() {
  StartLevel(level_.layout.World(), level_.layout.Level(), mode_);
  EXPECT_FALSE(Game::World().IsDefaultLevel()) << "the game refused the level's file";
  WaitForFade();
  // With play disabled, waiting for orders to be allowed would be pointless.
  if (Game::Manager().PlayDisabled()) return;
  // A level may open with a dialogue, which is the test's to answer.
  EXPECT_TRUE(
      RunUntil([] { return Game::Manager().OrdersAllowed() || Game::Manager().IsShowingMessage(); }, 10));
}

const Sample::Thing& TestLevel::Thing(std::string_view name) const {
  return level_.layout.Find(level_.layout.map.LineOf({}), name);
}

// A hero is found by the digit that starts the name, '1' being index 0. Things that are neither
// heroes, guards nor props, or that have no element, are reported at their spot.
Vector3 TestLevel::Position(std::string_view name) const {
  const Sample::Thing& thing = Thing(name);
  if (thing.Is("hero")) return Hero(thing.name[0] - '1').Position();
  const CSectionElement* element = Game::World().Section().FindElement(thing.id);
  if (const auto* guard = dynamic_cast<const CEnemySpawn*>(element)) return guard->Position();
  if (const auto* prop = dynamic_cast<const CProp*>(element)) return prop->GetPosition();
  return Spot(name);
}

CPlayer& TestLevel::Hero(int index) { return *Game::World().Players().GetHero(index); }

CPlayer& TestLevel::CurrentHero() { return *Game::World().Players().GetCurrentHero(); }

bool TestLevel::HeroIsAt(std::string_view name, float radius) const {
  return Length(Flattened(CurrentHero().Position() - Spot(name))) <= radius;
}

Vector2 TestLevel::ScreenPoint(const Vector3& point) {
  // A point that cannot be projected becomes (-1, -1), which fails the check below like one
  // outside the screen.
  const Vector2 screen = ProjectWorldToScreen(Game::View(), point).value_or(Vector2{-1, -1});
  EXPECT_TRUE(screen.x > 0 && screen.x < 1 && screen.y > 0 && screen.y < 1)
      << "the point lies off the screen, at " << screen.x << ", " << screen.y;
  return screen;
}

Vector2 TestLevel::ScreenPoint(std::string_view name) const {
  const CSectionElement* element = Game::World().Section().FindElement(Thing(name).id);
  const bool isFigure = Thing(name).Is("hero") || dynamic_cast<const CEnemySpawn*>(element);
  const auto* mechanism = dynamic_cast<const CMechanism*>(element);
  const float height = isFigure                             ? kFigureAimHeight
                       : mechanism && mechanism->IsUsable() ? kMechanismAimHeight
                                                            : 0;
  return ScreenPoint(Position(name) + Vector3{0, height, 0});
}

bool TestLevel::WalkTo(std::string_view name, double limitSeconds) {
  ClickGround(Spot(name));
  if (!RunUntil([&] { return HeroIsAt(name); }, limitSeconds)) return false;
  // HeroIsAt already holds within its radius, so he may still be walking; this gives him time to
  // come to rest.
  RunFor(kSettleSeconds);
  return true;
}

// All three must hold in the same frame, within RunUntil's default limit.
void TestLevel::WaitForControl() {
  EXPECT_TRUE(RunUntil([] {
    const CGameManager& manager = Game::Manager();
    return manager.IsPlaying() && manager.OrdersAllowed() && Game::World().LevelCamera().IsChainIdle();
  })) << "the player never regains control";
}

}  // namespace Testing
