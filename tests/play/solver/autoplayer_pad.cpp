#include <algorithm>
#include <limits>

#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/heroes/pad_target_indicator.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/heroes/player_order.h"
#include "game/actors/heroes/target_marker.h"
#include "game/actors/mechanisms/level_camera.h"
#include "game/actors/mechanisms/mechanism.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/view/camera_manager.h"
#include "game/interface/hud/hud_input.h"
#include "game/interface/presentation/dialogue_sequencer.h"
#include "game/world/level/game_world.h"
#include "tests/play/solver/autoplayer.h"
#include "tests/play/solver/route.h"
#include "tests/support/test_input.h"

namespace Testing {
namespace {

namespace PadKey = Tresk::PadKey;
using Tresk::Vector2;
using Tresk::Vector3;

constexpr size_t kMoveStick = 0;
constexpr float kAnyDistance = std::numeric_limits<float>::infinity();
/// In the middle of the walk's range, which runs from 0.175 to 0.625.
constexpr float kWalkDeflection = 0.5f;
constexpr float kRunDeflection = 1;
/// In world units: nearer to the goal than this, the hero walks, so as not to run past it.
constexpr float kWalkWithin = 1.5f;
/// In cells along the way: the stick points at the cell this far beyond the one nearest to the hero.
constexpr size_t kLookAhead = 4;
/// In world units: a hero who gets no further than this in kStuckTime is stuck.
constexpr float kStuckWithin = 0.1f;
/// In world units: how near to its goal the stick brings the hero.
constexpr float kStopWithin = 0.2f;
/// In world units: where the indicator stands on a target that does not move.
constexpr float kIndicatorWithin = 0.05f;
// In seconds.
constexpr double kReroute = 0.5;
constexpr double kSettle = 0.1;
constexpr double kStuckTime = 0.4;
/// What a lesson is tried with, after the hinted button, a nudge of the stick and the shoulder for Oru.
constexpr Tresk::KeyIndex kLessonButtons[] = {PadKey::A, PadKey::X, PadKey::Y};

CPlayerManager& Players() { return Game::World().Players(); }
const CPadTargetIndicator& Indicator() { return Game::World().PadIndicator(); }
bool IsChainIdle() { return Game::World().LevelCamera().IsChainIdle(); }
std::optional<Tresk::KeyIndex> HintedButton() { return ReadHudInput({}).hintedPadButton; }

/// The indicator stands on the target, as it does on one that keeps still.
bool IndicatorIsOn(const Vector3& target) {
  const TargetMarker* marker = Indicator().Indicator();
  return marker && Length(Flattened(marker->Position() - target)) < kIndicatorWithin;
}

bool Targets(PadTargetKind kind) { return Indicator().GetTargetKind() == kind; }

bool TargetsMechanism(const CMechanism& mechanism) {
  // A statue and its stand are used as one.
  const CMechanism* target = Indicator().mechanismTarget;
  const bool isIt = target && target->Cell == mechanism.Cell;
  return isIt && (mechanism.GetKind() == MechanismKind::Plate || IndicatorIsOn(target->GetPosition()));
}

bool IsOnDeck(GridCell cell) { return IsPlatformCell(Game::World().Grid().GetCellFlags(cell)); }

/// Where along the way the stick should point: a little beyond the cell nearest to the hero, but on a
/// rotating platform no further than where the way leaves it, so as not to point across a corner of it.
GridCell AimAlong(const std::vector<GridCell>& route, const Vector3& hero, size_t lookAhead) {
  const auto nearest = std::ranges::min_element(
      route, {}, [&](GridCell cell) { return LengthSquared(Flattened(CellCentre(cell) - hero)); });
  size_t aim = std::min(static_cast<size_t>(nearest - route.begin()) + lookAhead, route.size() - 1);
  if (IsOnDeck(WorldToCell(hero))) {
    const auto exit = std::find_if_not(nearest, route.end(), IsOnDeck);
    aim = std::min(aim, static_cast<size_t>(exit - route.begin()));
  }
  return route[aim];
}

}  // namespace

void Autoplayer::PressPad(Tresk::KeyIndex button) {
  SetPadKey(button, true);
  RawFrames(1);
  SetPadKey(button, false);
  RawFrames(3);
}

void Autoplayer::Steer(const Vector3& towards, float deflection) {
  const Vector3 way = Flattened(towards - Hero().Position());
  Vector2 push;
  if (deflection > 0 && LengthSquared(way) > 0) {
    // The inverse of the view's GroundDirection, whose two axes are square to each other on the ground.
    const CCameraView& view = Game::Camera().PresetView(CameraPreset::Play);
    const Vector3 direction = Normalized(way);
    push =
        Vector2{Dot(direction, view.GroundDirection({1, 0})), Dot(direction, view.GroundDirection({0, 1}))} *
        deflection;
  }
  SetPadStick(kMoveStick, push);
}

void Autoplayer::AnswerWithPad(const DialogueEntry& line) {
  Steer({}, 0);
  if (!line.waitsForAction) {
    lessonAttempts_ = 0;
    return PressPad(PadKey::A);
  }
  // The lesson waits for what it teaches, which the game does not tell. Every press does what it would do
  // in the level, as a player's would.
  constexpr int kOtherAttempts = 3;
  const int attempt = lessonAttempts_++ % (static_cast<int>(std::size(kLessonButtons)) + kOtherAttempts);
  const HudInput hud = ReadHudInput({});
  if (attempt == 0) return hud.hintedPadButton ? PressPad(*hud.hintedPadButton) : RawFrames(1);
  if (attempt == 1) {
    // Too short for the hero to set off.
    SetPadStick(kMoveStick, {0, kWalkDeflection});
    RawFrames(1);
    SetPadStick(kMoveStick, {});
    return RawFrames(3);
  }
  if (attempt == 2) {
    if (hud.leftHero == Hero::kOru) return PressPad(PadKey::LeftShoulder);
    if (hud.rightHero == Hero::kOru) return PressPad(PadKey::RightShoulder);
    return RawFrames(1);
  }
  PressPad(kLessonButtons[static_cast<size_t>(attempt - kOtherAttempts)]);
}

bool Autoplayer::SteerTowards(GridCell goal, const std::function<bool()>& reached,
                              const std::string& failure) {
  std::vector<GridCell> route;
  double routeAge = kReroute;
  // A hero who gets nowhere, against a corner or stepping to and fro, is steered at the next cell, and then
  // further along.
  size_t lookAhead = kLookAhead;
  double sinceCheck = 0;
  Vector3 checked = Hero().Position();
  for (const double end = time_ + kActionLimit; !reached(); routeAge += step_) {
    if (time_ > end) {
      Steer({}, 0);
      return Fail(failure);
    }
    if (!HasControl()) {
      Steer({}, 0);
      if (!WaitForControl()) return false;
      routeAge = kReroute;
      continue;
    }
    if (routeAge >= kReroute) {
      route = RouteTowards(Hero(), goal);
      routeAge = 0;
    }
    if ((sinceCheck += step_) > kStuckTime) {
      const bool stuck = Length(Flattened(Hero().Position() - checked)) < kStuckWithin;
      if (!stuck) {
        lookAhead = kLookAhead;
      } else {
        lookAhead = lookAhead == kLookAhead ? 1 : std::max(lookAhead, kLookAhead) + kLookAhead;
      }
      checked = Hero().Position();
      sinceCheck = 0;
    }
    const float deflection = DistanceTo(goal) > kWalkWithin ? kRunDeflection : kWalkDeflection;
    Steer(CellCentre(AimAlong(route, Hero().Position(), lookAhead)), deflection);
    if (!Frame()) {
      Steer({}, 0);
      return false;
    }
  }
  Steer({}, 0);
  return true;
}

bool Autoplayer::PadChoose(int hero) {
  const auto maySwitch = [] { return Game::Manager().OrdersAllowed() && IsChainIdle(); };
  for (const double end = time_ + kPatience; Players().CurrentHeroIndex() != hero;) {
    if (!WaitUntil(maySwitch, "heroes cannot be changed in the open in a danger area, or during an alarm",
                   20))
      return false;
    const HudInput hud = ReadHudInput({});
    if (!Game::Manager().IsHeroAvailable(hero) || (hero != hud.leftHero && hero != hud.rightHero) ||
        time_ > end)
      return Fail("that hero cannot be played");
    PressPad(hero == hud.leftHero ? PadKey::LeftShoulder : PadKey::RightShoulder);
    if (!WaitForControl()) return false;
  }
  return Wait(kRetryDelay);
}

bool Autoplayer::PadGoTo(GridCell goal) {
  const std::vector<GridCell> route = AwaitRoute(goal, kNearEnough);
  if (route.empty()) return false;
  const GridCell end = route.back();
  // Closer than with the mouse, since where the hero stops decides what the camera shows.
  const auto arrived = [&] { return DistanceTo(goal) <= kStopWithin || DistanceTo(end) <= kStopWithin; };
  return SteerTowards(goal, arrived, "the hero gets no closer: something is in the way") &&
         WaitUntil([] { return !IsUnderWay(); }, "the walk never ends");
}

bool Autoplayer::PadOrder(GridCell goal, float reach, const std::function<bool()>& isTargeted,
                          const std::string& failure) {
  const int before = ordersCarriedOut_;
  const auto ready = [&] { return HasControl() && IsChainIdle() && isTargeted() && HintedButton(); };
  // An event on the way cancels the order, which is then given again.
  for (const double end = time_ + kActionLimit; ordersCarriedOut_ == before;) {
    if (time_ > end) return Fail(failure);
    if (AwaitRoute(goal, reach).empty() || !SteerTowards(goal, ready, failure)) return false;
    // The hero slows down, and another target may come nearer.
    if (!Wait(kSettle)) return false;
    if (!ready()) continue;
    PressPad(*HintedButton());
    if (!FinishOrder()) return false;
  }
  return WaitForControl();
}

bool Autoplayer::PadUse(const CMechanism& mechanism) {
  if (mechanism.GetKind() != MechanismKind::SunTrigger) {
    return PadOrder(
        WorldToCell(mechanism.GetUsePoint()), kMechanismReach, [&] { return TargetsMechanism(mechanism); },
        "the indicator never shows it");
  }
  const auto targetsSun = [&] {
    return Targets(PadTargetKind::Special) && Indicator().sunTarget == &mechanism &&
           IndicatorIsOn(mechanism.GetPosition());
  };
  // It wakes when Averan comes near, and only then becomes his target. It may stand where nobody can, and
  // takes effect from afar.
  return PadOrder(mechanism.Cell, kAnyDistance, targetsSun, "Averan never has it as his target");
}

bool Autoplayer::PadPutOn(const CMechanism& support) {
  return PadOrder(
      support.Cell, kMechanismReach,
      [&] { return Targets(PadTargetKind::Support) && TargetsMechanism(support); },
      "the indicator never shows where to put it");
}

bool Autoplayer::PadGiveTo(int hero) {
  const CPlayer& other = *Players().GetHero(hero);
  const auto targetsHero = [&] { return Targets(PadTargetKind::Hero) && Indicator().heroTarget == hero; };
  return PadOrder(other.Cell(), kMechanismReach, targetsHero, "the indicator never shows the other hero");
}

bool Autoplayer::PadSendBird(const CEnemySpawn& guard) {
  const auto isInReach = [&] {
    return HasControl() && Targets(PadTargetKind::Guard) && Indicator().NearestKeyGuard() == &guard &&
           Indicator().Indicator() && HintedButton() == PadKey::X;
  };
  if (!WaitUntil(isInReach, "the guard never is the nearest one in view who has a key")) return false;
  PressPad(PadKey::X);
  return FinishOrder() &&
         WaitUntil([&] { return Game::Manager().HasKey(guard.Key()); }, "the bird brings no key", 20) &&
         WaitForControl();
}

}  // namespace Testing
