/*
 * Draws a yard with two guards and reads single pixels from screenshots, to check that the sight
 * line and the footprints turn red once a guard has fully noticed the hero.
 */
#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/heroes/player.h"
#include "tests/support/test_level.h"

namespace {

using Testing::Picture;
using Testing::TestLevel;
using Tresk::Vector3;

constexpr char kYard[] = R"(
    ...........
    .H......a..
    ...........
    ...........
    .G...1..F..
    ...........
  legend
    G guard face=east
    H guard big wait=30 face=east route=a
    F flock count=5 radius=1.5)";

// ScreenPoint gives fractions of the picture, which are scaled to pixels here.
Tresk::Color ColorAt(const Picture& picture, const Vector3& point) {
  const Tresk::Vector2 screen = TestLevel::ScreenPoint(point);
  return picture.At(static_cast<int>(screen.x * picture.Width()),
                    static_cast<int>(screen.y * picture.Height()));
}

// Red must be bright and more than twice the green, so white fails: 1 is not above 2. Blue is not
// looked at.
bool IsRed(const Tresk::Color& color) { return color.r > 0.5f && color.r > 2 * color.g; }

TEST(GuardPictures, TheLineTurnsRedAndTheTrailLiesAhead) {
  TestLevel level(kYard, {.drawn = true});
  level.SetStep(0.1);
  const auto& sentry = level.Get<CEnemySpawn>("G");
  // About halfway along the 3.6 units between G and the place where the hero is put later.
  const Vector3 midway = level.Spot("G") + Vector3{1.85f, 1.25f, 0};
  const Vector3 footprint =
      level.Get<CEnemySpawn>("H").Trail().Markers()[4].placement.position + Vector3{0, 0, -0.1f};
  // Taken before the hero moves, to show that the spot is not red by itself.
  EXPECT_FALSE(IsRed(ColorAt(level.Screenshot(), midway)));

  level.CurrentHero().PlaceAt(level.Spot("G") + Vector3{3.6f, 0, 0}, {});
  ASSERT_TRUE(level.RunUntil([&] { return sentry.Gauge() > 0.3f; }, 2));
  level.Screenshot().Keep("guards_suspicious");
  ASSERT_TRUE(level.RunUntil([&] { return sentry.Gauge() == 1; }, 3));
  level.RunFor(0.6);
  const Picture caught = level.Screenshot();
  caught.Keep("guards_catch");
  EXPECT_TRUE(IsRed(ColorAt(caught, midway)));
  // The footprint belongs to H's trail, though it was G whose gauge filled.
  EXPECT_TRUE(IsRed(ColorAt(caught, footprint)));
}

}  // namespace
