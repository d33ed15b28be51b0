/*
 * Turns orders such as walking, using and giving into pointer moves and clicks, and runs the game
 * frame by frame until their effect shows. RawFrames advances the game; Frame adds the check for a
 * catch and answers dialogues, and the waits are built on Frame. Walks and orders ask for a fresh
 * route after each leg, because the view and the way change meanwhile. The first failure stays in
 * failure_, and from then on Frame refuses to run, which ends the loops above it. With the pad,
 * the actions pass on to their Pad counterparts.
 */
#include "tests/play/solver/autoplayer.h"

#include <algorithm>
#include <cmath>

#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/heroes/pad_target_indicator.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/heroes/player_order.h"
#include "game/actors/hint_dialogue.h"
#include "game/actors/mechanisms/controls/mechanism_sun_trigger.h"
#include "game/actors/mechanisms/level_camera.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/pointer_ray.h"
#include "game/framework/view/camera_manager.h"
#include "game/interface/hud/hud_input.h"
#include "game/interface/presentation/dialogue_sequencer.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "tests/play/solver/route.h"
#include "tests/support/test_pages.h"

namespace Testing {
namespace {

using PageName::kHud;
using Tresk::Key::MouseLeft;

// In world units.
/// The next click comes this far before the last one's point, so that the hero keeps up the pace.
constexpr float kClickAhead = 2.5f;

// In seconds.
constexpr double kHintDelay = 0.6;
constexpr double kDragTime = 0.15;
constexpr double kMessageLimit = 120;

constexpr std::string_view kInventoryIcon = "ICON_INVENTORY_CONTENT";
constexpr std::string_view kHeroButtons[] = {"ICON_PERSO_1/BUTTON_01", "ICON_PERSO_2/BUTTON_01"};

CPlayerManager& Players() { return Game::World().Players(); }
CSection& Section() { return Game::World().Section(); }
bool IsChainIdle() { return Game::World().LevelCamera().IsChainIdle(); }

/// The way as far as it stays on the screen, where the game finds it too.
std::span<const GridCell> PartInView(std::span<const GridCell> route) {
  // The part ends at the first cell out of view, even if later ones come back into it. It points
  // into the caller's route, which has to outlive it.
  return {route.begin(), std::ranges::find_if_not(route, IsInView, CellCentre)};
}

std::optional<std::string_view> ButtonOf(int hero) {
  const HudInput hud = ReadHudInput({});
  if (!Game::Manager().IsHeroAvailable(hero) || (hero != hud.leftHero && hero != hud.rightHero)) return {};
  return kHeroButtons[hero == hud.leftHero ? 0 : 1];
}

/// Whether the line on show is a hero's remark that something cannot be done.
bool IsRefusal(const DialogueEntry& line) {
  const bool readsSign = line.dialogue > Hint::kClueSymbol && line.dialogue < Hint::kHideoutRefusedInCostume;
  return Game::Manager().IsInState(InLevelState::HintDialogue) && line.level == 0 && !readsSign;
}

bool TeachesChoosingOru(const DialogueEntry& line) {
  return line.waitsForAction && line.level == 1 && line.dialogue == 13;
}

}  // namespace

CPlayer& Autoplayer::Hero() { return *Players().GetCurrentHero(); }

bool Autoplayer::HasControl() {
  const CPlayer& hero = Hero();
  // A hidden hero may be flagged busy and still take orders. A blending camera rules control out,
  // because aims are worked out from the current view.
  return Game::Manager().IsPlaying() && !Game::World().LevelCamera().chainNeedsCamera &&
         Players().CurrentHeroIsFree() && (!hero.OrderFlags().busy || hero.State() == PlayerState::Hidden) &&
         !Game::Camera().IsBlending();
}

bool Autoplayer::IsUnderWay() { return Hero().Order().IsPending(); }

float Autoplayer::DistanceTo(GridCell cell) {
  return Length(Flattened(CellCentre(cell) - Hero().Position()));
}

bool Autoplayer::HasWon() { return Game::Manager().IsInState(InLevelState::Victory); }

bool Autoplayer::Fail(const std::string& reason) {
  // Later failures tend to follow from the first, so they must not overwrite it. After a win
  // nothing is recorded.
  if (failure_.empty() && !HasWon()) failure_ = reason;
  return false;
}

void Autoplayer::RawFrames(int count) {
  for (int i = 0; i < count; ++i) {
    const bool hadArrived = Hero().GetRouteState() == RouteState::Arrived;
    runFrame_();
    // Only the change from Arrived to Idle counts. An order cancelled on the way never arrives,
    // leaves the counter alone, and so makes Order try again.
    if (hadArrived && Hero().GetRouteState() == RouteState::Idle) ++ordersCarriedOut_;
    if (!Game::Manager().IsPaused()) time_ += step_;
  }
}

bool Autoplayer::Frame() {
  if (!failure_.empty() || HasWon()) return false;
  RawFrames(1);
  if (Game::Manager().IsInState(InLevelState::Caught)) return Fail("the hero was caught");
  // Dialogues are cleared within this one call, so callers resume in the level and the limit in
  // WaitUntil leaves that time out.
  for (int clicks = 0; failure_.empty() && Game::Manager().Dialogue().IsRunning(); ++clicks) {
    if (clicks * step_ > kMessageLimit) return Fail("a dialogue does not end");
    AnswerMessage();
  }
  return failure_.empty() && !HasWon();
}

void Autoplayer::AnswerMessage() {
  const DialogueEntry line = *Game::Manager().Dialogue().Entry();
  if (IsRefusal(line)) {
    Fail("the hero refused, with dialogue " + std::to_string(line.dialogue) + " of hints.txt");
    return;
  }
  if (UsesPad()) return AnswerWithPad(line);
  // The click that ends a lesson also counts in the level, unless it is on the HUD.
  const std::string_view item =
      TeachesChoosingOru(line) ? ButtonOf(Hero::kOru).value_or(kInventoryIcon) : kInventoryIcon;
  Click([item] { return CentreOf(kHud, item); });
}

void Autoplayer::Click(const Aim& aim) {
  for (const bool down : {true, false}) {
    // The aim is asked again for the release, as the view or the target may have moved. If it
    // finds nothing, the pointer stays where it was. The frames are raw because Frame would answer
    // dialogues, and so come back here with the button still down.
    if (const ScreenSpot spot = aim()) MovePointer(*spot);
    SetKey(MouseLeft, down);
    RawFrames(1);
  }
  RawFrames(2);
}

void Autoplayer::DragCarried(const Aim& aim) {
  MovePointer(CentreOf(kHud, kInventoryIcon));
  SetKey(MouseLeft, true);
  // At a step of 0.04, 0.15 seconds make 3.75 steps, rounded up to 4 frames, plus 1 for the press
  // itself: 5 in all.
  RawFrames(1 + static_cast<int>(std::ceil(kDragTime / step_)));
  if (const ScreenSpot spot = aim()) MovePointer(*spot);
  SetKey(MouseLeft, false);
  RawFrames(3);
}

bool Autoplayer::Wait(double seconds) {
  const double end = time_ + seconds;
  return WaitUntil([&] { return time_ >= end; }, "time stands still", seconds + 1);
}

bool Autoplayer::WaitUntil(const std::function<bool()>& condition, const std::string& failure,
                           double limitSeconds) {
  // The condition is tested before a frame is run, so one that already holds costs no time. The
  // limit counts the frames run here, paused ones included, unlike time_.
  for (double waited = 0; !condition(); waited += step_) {
    if (waited > limitSeconds) return Fail(failure);
    if (!Frame()) return false;
  }
  return failure_.empty() && !HasWon();
}

bool Autoplayer::WaitForControl() {
  // A frame goes first so that the last input can take effect; control still held from before it
  // would otherwise end the wait at once.
  return Frame() && WaitUntil(HasControl, "the hero never takes orders again");
}

bool Autoplayer::Choose(int hero) {
  if (UsesPad()) return PadChoose(hero);
  const auto maySwitch = [] { return Game::Manager().OrdersAllowed() && IsChainIdle(); };
  for (const double end = time_ + kPatience; Players().CurrentHeroIndex() != hero;) {
    if (!WaitUntil(maySwitch, "heroes cannot be changed in the open in a danger area, or during an alarm",
                   20))
      return false;
    const std::optional<std::string_view> button = ButtonOf(hero);
    if (!button || time_ > end) return Fail("that hero cannot be played");
    Click([&] { return CentreOf(kHud, *button); });
    if (!WaitForControl()) return false;
  }
  return Wait(kRetryDelay);
}

Autoplayer::Route Autoplayer::AwaitRoute(GridCell goal, float reach) {
  for (const double end = time_ + kPatience; WaitForControl(); Wait(kRetryDelay)) {
    Route route = RouteTowards(Hero(), goal);
    // The route may end short of the goal, say at a closed door. Until kPatience is over it is
    // asked for again, as the way may open. After Fail, the next WaitForControl returns false and
    // the loop ends with an empty route.
    if (Length(CellCentre(route.back()) - CellCentre(goal)) <= reach) return route;
    if (time_ > end) Fail("no way leads there");
  }
  return {};
}

bool Autoplayer::WalkAlong(std::span<const GridCell> route) {
  const std::span<const GridCell> inView = PartInView(route);
  const auto target = std::find_if(inView.rbegin(), inView.rend(), [](GridCell cell) {
    const VoxelCellFlags flags = Game::World().Grid().GetCellFlags(cell);
    return IsWalkable(flags) && IsFreeOfHeroes(flags) && AimAtGround(cell);
  });
  if (target == inView.rend()) return false;

  Click([&] { return AimAtGround(*target); });
  // Half the distance keeps a short leg from ending at once: a target 2 units away gives 1, one 8
  // away gives 2.5. At the route's last cell the distance never falls below 0, so the order itself
  // has to end.
  const float clickAgainAt = *target == route.back() ? 0 : std::min(kClickAhead, DistanceTo(*target) / 2);
  return WaitUntil([&] { return !IsUnderWay() || DistanceTo(*target) < clickAgainAt; },
                   "the walk never ends");
}

bool Autoplayer::GoTo(GridCell goal) {
  if (UsesPad()) return PadGoTo(goal);
  const double end = time_ + kActionLimit;
  while (DistanceTo(goal) > kArrivedWithin) {
    const Route route = AwaitRoute(goal, kNearEnough);
    if (route.empty()) return false;
    if (time_ > end) return Fail("the hero gets no closer: something takes the clicks, or is in the way");
    // Nothing can be clicked, as when the hero already stands too close to the goal, so being
    // within 0.75 is taken as there.
    if (!WalkAlong(route) && DistanceTo(goal) <= kNearEnough) break;
  }
  return WaitUntil([] { return !IsUnderWay(); }, "the walk never ends");
}

bool Autoplayer::Order(GridCell goal, const Aim& aim, const std::function<void()>& act) {
  const int before = ordersCarriedOut_;
  // An event on the way cancels the order, which is then given again.
  for (const double end = time_ + kActionLimit; ordersCarriedOut_ == before;) {
    const Route route = AwaitRoute(goal, kMechanismReach);
    if (route.empty()) return false;
    if (time_ > end) return Fail("it cannot be clicked");
    if (PartInView(route).size() < route.size() || !aim()) {
      WalkAlong(route);
    } else if (IsChainIdle()) {
      act();
      if (!FinishOrder()) return false;
    }
  }
  return WaitForControl();
}

bool Autoplayer::FinishOrder() {
  if (!WaitUntil([] { return !IsUnderWay(); }, "the walk never ends")) return false;
  if (!Hero().Order().Refused()) return true;
  // Gives the hero's remark time to appear. AnswerMessage then records its number first, and the
  // general reason below stands only if no remark came.
  Wait(kHintDelay);
  return Fail("the order was refused");
}

bool Autoplayer::ApproachSunTrigger(const CMechanism& mechanism) {
  const CMechanismSunTrigger& sun = *mechanism.As<CMechanismSunTrigger>();
  for (const double end = time_ + kActionLimit; !sun.IsHeroNear() || !AimAtMechanism(sun);) {
    if (!WaitForControl()) return false;
    if (time_ > end) return Fail("Averan cannot get near enough to it");
    constexpr size_t kStride = 12;
    // No reach is asked of this route, since the trigger works from nearby. Legs of at most 12
    // cells bring the loop back to its test for nearness.
    const Route route = RouteTowards(Hero(), sun.Cell);
    WalkAlong(std::span(route).first(std::min(route.size(), kStride)));
  }
  return WaitUntil([&] { return sun.IsCharged() && !IsUnderWay(); }, "it does not charge", kPatience);
}

bool Autoplayer::Use(const CMechanism& mechanism) {
  if (UsesPad()) return PadUse(mechanism);
  const bool isSun = mechanism.GetKind() == MechanismKind::SunTrigger;
  if (isSun && !ApproachSunTrigger(mechanism)) return false;
  const Aim aim = [&] { return AimAtMechanism(mechanism); };
  // Once charged, the sun trigger is used from where the hero stands, so the goal is the hero's
  // own cell.
  return Order(isSun ? Hero().Cell() : WorldToCell(mechanism.GetUsePoint()), aim, [&] { Click(aim); });
}

bool Autoplayer::PutOn(const CMechanism& support) {
  const CMechanismStatue* carried = Hero().CarriedStatue();
  if (!carried) return Fail("the hero carries nothing");
  if (UsesPad())
    return PadPutOn(support) && (Hero().CarriedStatue() != carried || Fail("it was not put down"));
  const Aim aim = [&] {
    return AimAtBody(support.GetPosition(), [&](const PointerRay& ray) {
      // A hero in the ray's way could be handed the statue instead, so such a spot will not do.
      return Players().PickHeroByRay(ray.origin, ray.direction) == Hero::kNone &&
             Section().PickStatueTarget(ray.origin, ray.direction) == &support;
    });
  };
  // Comparing with the old pointer, not with null, lets a swap for another statue count as well.
  return Order(support.Cell, aim, [&] { DragCarried(aim); }) &&
         (Hero().CarriedStatue() != carried || Fail("it was not put down"));
}

bool Autoplayer::GiveTo(int hero) {
  if (!Hero().CarriedStatue()) return Fail("the hero carries nothing");
  if (UsesPad()) return PadGiveTo(hero);
  const CPlayer& other = *Players().GetHero(hero);
  const Aim aim = [&] {
    return AimAtBody(other.Position(), [&](const PointerRay& ray) {
      return Players().PickHeroByRay(ray.origin, ray.direction) == hero;
    });
  };
  return Order(other.Cell(), aim, [&] { DragCarried(aim); });
}

bool Autoplayer::SendBird(const CEnemySpawn& guard) {
  if (Hero().HeroIndex() != Hero::kVek || guard.GetCarriedKey() < 0) return Fail("it takes Vek, and a key");
  if (UsesPad()) return PadSendBird(guard);
  const Aim aim = [&] {
    return AimAtBody(guard.Position(), [&](const PointerRay& ray) {
      return Section().PickEnemySpawn(ray.origin, ray.direction) == &guard;
    });
  };
  // The guard may be on the move, so the hero stays put and waits for the right moment, instead of
  // walking up as Order does.
  const auto isInReach = [&] {
    return HasControl() && Game::World().PadIndicator().NearestKeyGuard() == &guard && aim();
  };
  if (!WaitUntil(isInReach, "the guard never is the nearest one in view who has a key")) return false;
  Click(aim);
  // The order can end before the key has arrived, so the key is awaited on its own, for up to 20
  // seconds.
  return FinishOrder() &&
         WaitUntil([&] { return Game::Manager().HasKey(guard.Key()); }, "the bird brings no key", 20) &&
         WaitForControl();
}

}  // namespace Testing
