/*
 * Finds screen spots where a click would land on an intended cell or body. A world point is
 * projected, then five rays at and around it are tested against what the game would pick there and
 * against the HUD. The public aiming functions differ in the points they try and in the test they
 * hand to AimAt.
 */
#include "tests/play/solver/aim.h"

#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/mechanisms/mechanism.h"
#include "game/framework/game.h"
#include "game/framework/play/input_manager.h"
#include "game/framework/play/pointer_ray.h"
#include "game/framework/view/projection.h"
#include "game/interface/hud/hud_input.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "tests/support/test_pages.h"

namespace Testing {
namespace {

using Tresk::Vector2;
using Tresk::Vector3;

constexpr float kScreenMargin = 0.03f;
/// The view moves between aiming and the click's effect, so what lies this close around must do as well.
constexpr Vector2 kSlack[] = {{0, 0}, {-0.007f, 0}, {0.007f, 0}, {0, -0.011f}, {0, 0.011f}};
/// A click that comes down closer to the hero than this cancels the order.
constexpr float kClearOfHero = 0.4f;

// Tried in this order, five heights for each side, so at most 15 points. The sides shift along the
// world's x axis, whichever way the view is turned.
constexpr float kBodyHeights[] = {0.3f, 0.6f, 0.05f, 0.9f, 1.15f};
constexpr float kBodySides[] = {0, -0.25f, 0.25f};

ScreenSpot Project(const Vector3& point) {
  const ScreenSpot spot = ProjectWorldToScreen(Game::View(), point);
  const auto inside = [](float v) { return v > kScreenMargin && v < 1 - kScreenMargin; };
  return spot && inside(spot->x) && inside(spot->y) ? spot : std::nullopt;
}

bool IsUnderHud(const Vector2& spot) {
  // The bubble is tested on its own, and counts only while it can be seen.
  const Menu::CItem& keyBubble = ItemOf(PageName::kHud, "BUBBLE_ENEMY_KEY");
  return CInputManager::PointerOverHud(ReadHudInput(spot)) ||
         (keyBubble.Alpha() > 0 && keyBubble.HitTest(spot));
}

ScreenSpot AimAt(const Vector3& point, const std::function<bool(const PointerRay&)>& hits) {
  const ScreenSpot spot = Project(point);
  if (!spot) return std::nullopt;
  // One failed ray rejects the spot. kScreenMargin keeps the shifted points on the screen: a spot
  // just above 0.03 still leaves 0.019 after the largest shift of 0.011.
  for (const Vector2& slack : kSlack) {
    const std::optional<PointerRay> ray = PointerRay::Through(*spot + slack);
    if (!ray || !hits(*ray) || IsUnderHud(*spot + slack)) return std::nullopt;
  }
  return spot;
}

bool HitsGuard(const PointerRay& ray) {
  return Game::World().Section().PickEnemySpawn(ray.origin, ray.direction) != nullptr;
}

const CMechanism* MechanismOn(const PointerRay& ray) {
  return Game::World().Section().PickUsableMechanism(ray.origin, ray.direction);
}

bool IsClearOfHero(const Vector3& ground) {
  return Length(Flattened(ground - Game::World().Players().GetCurrentHero()->Position())) >= kClearOfHero;
}

}  // namespace

bool IsInView(const Vector3& point) { return Project(point).has_value(); }

ScreenSpot AimAtGround(GridCell cell) {
  if (!IsClearOfHero(CellCentre(cell))) return std::nullopt;
  // A click that meets a guard or a usable mechanism would go to that instead of the ground.
  return AimAt(CellCentre(cell), [](const PointerRay& ray) { return !HitsGuard(ray) && !MechanismOn(ray); });
}

ScreenSpot AimAtMechanism(const CMechanism& mechanism) {
  return AimAtBody(mechanism.GetPosition(), [&](const PointerRay& ray) {
    // A statue and its stand are used as one.
    const CMechanism* picked = MechanismOn(ray);
    // The ray's ground point changes with the height aimed at, so another height may do where one
    // comes down too close to the hero.
    return picked && picked->Cell == mechanism.Cell && !HitsGuard(ray) && IsClearOfHero(ray.ground);
  });
}

ScreenSpot AimAtBody(const Vector3& base, const std::function<bool(const PointerRay&)>& hits) {
  for (const float side : kBodySides) {
    for (const float height : kBodyHeights) {
      if (const ScreenSpot spot = AimAt(base + Vector3{side, height, 0}, hits)) return spot;
    }
  }
  return std::nullopt;
}

}  // namespace Testing
