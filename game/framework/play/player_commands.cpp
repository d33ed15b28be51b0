/*
 * Turns the intents of CInputManager into orders for the current hero. PlayerCommands::Handle
 * tries drops, gifts and the bird first, then the pad or the pointer, and the first that applies
 * writes into the one CPlayerOrder of that hero. Its answer tells CGameManager whether the player
 * is still commanding; if not, EndFollowing settles a Follow order. NoticePadGoing has to run
 * before both, as it compares the pad's use with that of the frame before.
 */
#include "game/framework/play/player_commands.h"

#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/heroes/pad_target_indicator.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/heroes/player_order.h"
#include "game/actors/mechanisms/moving/mechanism_platform.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/input_manager.h"
#include "game/framework/play/pointer_ray.h"
#include "game/framework/play/stick_probe.h"
#include "game/framework/view/camera_manager.h"
#include "game/interface/hud/hud_input.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"

using Tresk::Vector3;

namespace {

/// World units ahead of Oru that a stick order aims for when it points him at a restricted crossing.
constexpr float kCrossingAimDistance = 1.5f;

CPlayerManager& Players() { return Game::World().Players(); }
CSection& Section() { return Game::World().Section(); }

/// Null unless the element exists and is of that type.
template <class Element>
Element* FindElement(int id, SectionElementType type) {
  CSectionElement* element = Section().FindElement(id);
  return element && element->Type() == type ? static_cast<Element*>(element) : nullptr;
}

void OrderTo(CPlayerOrder& order, PlayerOrderKind kind, CMechanism& mechanism) {
  order.SetFromInput({}, mechanism.GetPosition(), kind, &mechanism);
}

// The order is given before it is judged, so a refusal marks this order and not the previous one.
// It is refused unless Vek is the current hero and the guard is the very one that the pad
// indicator holds as nearest.
void SendBird(CPlayerOrder& order, CEnemySpawn& guard) {
  order.SendBirdToEnemy(guard);
  const bool possible =
      Players().CurrentHeroIndex() == Hero::kVek && &guard == Game::World().PadIndicator().NearestKeyGuard();
  if (!possible) order.ShowRefusal(CPlayerOrder::kNoHint);
}

bool HandlePadDrop(CPlayerOrder& order) {
  auto* support = FindElement<CMechanism>(Game::Input().TargetMechanismId, SectionElementType::Mechanism);
  if (support) OrderTo(order, PlayerOrderKind::PlaceStatue, *support);
  return support != nullptr;
}

// True as soon as the drop point gives a ray, even if it hits neither a hero nor a support: the
// drop is then used up without an order. A hero in front of a support wins.
bool HandlePointerDrop(CPlayerOrder& order) {
  const std::optional<Tresk::Vector2> dropPoint = HudDropPoint();
  const std::optional<PointerRay> ray = dropPoint ? PointerRay::Through(*dropPoint) : std::nullopt;
  if (!ray) return false;
  if (const int hero = Players().PickHeroByRay(ray->origin, ray->direction); hero != Hero::kNone) {
    order.GoToHero(hero);
  } else if (CMechanism* support = Section().PickStatueTarget(ray->origin, ray->direction)) {
    order.SetFromInput({}, ray->ground, PlayerOrderKind::PlaceStatue, support);
  }
  return true;
}

bool HandleItemDrop(CPlayerOrder& order) {
  // A drag with the mouse ends with a drop even when a pad has been plugged in meanwhile.
  return HandlePointerDrop(order) || (Game::Input().UsesGamepad() && HandlePadDrop(order));
}

bool HandleGiveToHero(CPlayerOrder& order) {
  const int hero = Game::Input().GiveToHero;
  if (hero != Hero::kNone) order.GoToHero(hero);
  return hero != Hero::kNone;
}

bool HandleSendBird(CPlayerOrder& order) {
  auto* guard = FindElement<CEnemySpawn>(Game::Input().BirdTargetId, SectionElementType::EnemySpawn);
  if (guard) SendBird(order, *guard);
  return guard != nullptr;
}

// A guard is looked for first, so a click on one never becomes a walk. A click that hits no
// mechanism passes null and is a plain move to the ground point.
void HandleClick(CPlayerOrder& order, const PointerRay& ray) {
  if (CEnemySpawn* guard = Section().PickEnemySpawn(ray.origin, ray.direction))
    return SendBird(order, *guard);
  CMechanism* mechanism = Section().PickUsableMechanism(ray.origin, ray.direction);
  order.SetFromInput({}, ray.ground, PlayerOrderKind::MoveTo, mechanism);
}

bool HandlePointerOrder(CPlayerOrder& order) {
  const CInputManager& input = Game::Input();
  if (!input.PressActive) return false;
  const std::optional<PointerRay> ray = PointerRay::Through(input.Pointer);
  if (ray && input.Click) {
    HandleClick(order, *ray);
  } else if (ray && input.Drag) {
    order.SetFromInput({}, ray->ground, PlayerOrderKind::Follow, nullptr);
  }
  // Also true while the press is still too short for a drag. The false of a frame without a press
  // would make EndFollowing turn a running Follow order into a MoveTo.
  return true;
}

/// The last free cell on the straight way from the hero to the point.
Vector3 StopAtObstacle(const Vector3& hero, const Vector3& point) {
  // Starts as the hero's own cell, which remains the answer if the walk along the line gets no
  // further.
  GridCell last = WorldToCell(hero);
  Game::World().Grid().WalkLine(WorldToCell(hero), WorldToCell(point), last);
  return CellCentre(last);
}

/// A point on a rotating platform, or over the chasm around it, becomes one where the hero can stand.
Vector3 SnapToPlatform(const Vector3& point, bool startsOnPlatform) {
  GridCell cell = WorldToCell(point);
  const VoxelCellFlags flags = Game::World().Grid().GetCellFlags(cell);
  // A wall cell is treated as part of the platform's surroundings just for a hero who starts on
  // the platform. For others it is a wall like any other, and the point is kept.
  if (!IsPlatformCell(flags) && !(startsOnPlatform && IsWallCell(flags))) return point;
  const CMechanism* platform = Section().FindNearestPlatform(cell);
  if (!platform || !platform->As<CMechanismPlatform>()->FindNearestFreeCell(cell)) return point;
  return Vector3{static_cast<float>(cell.x), 0, static_cast<float>(cell.z)} * kCellSize;
}

void WalkAlong(const Vector3& direction, const CPlayer& hero, CPlayerOrder& order) {
  const CVoxel& grid = Game::World().Grid();
  const std::optional<StickProbe> probe = StickProbe::Cast(grid, hero.Position(), direction);
  if (!probe) return;

  const bool crosses = hero.HeroIndex() == Hero::kOru && !probe->passesOpening &&
                       (grid.GetCellFlags(WorldToCell(probe->point)) & CellFlag::RestrictedCrossing) != 0;
  // The probe's point lies in the restricted cell itself, so the target is moved to 1.5 units
  // ahead of the hero. From a platform, the next line may shorten that again, and the snap to a
  // free cell comes last so that it corrects the final point.
  Vector3 target = crosses ? hero.GetPointAhead(direction, kCrossingAimDistance) : probe->point;
  if (probe->startsOnPlatform) target = StopAtObstacle(hero.Position(), target);
  target = SnapToPlatform(target, probe->startsOnPlatform);

  // Where the hero must not stop half-way, the order outlasts the stick.
  const bool committed = crosses || probe->passesOpening || probe->passesPlatform;
  // EndFollowing leaves a MoveTo alone, which is what lets a committed order go on after the stick
  // is released.
  order.SetFromInput(direction, target, committed ? PlayerOrderKind::MoveTo : PlayerOrderKind::Follow,
                     nullptr);
  order.SetSpeedMode(Game::Input().Run ? SpeedMode::Run : SpeedMode::Walk);
}

}  // namespace

// The calls are chained so that at most one of them gives an order in a frame. The order is used
// without a null test: a current hero is taken to have one.
bool PlayerCommands::Handle() {
  CPlayer* hero = Players().GetCurrentHero();
  if (!hero) return false;
  CPlayerOrder& order = *Players().GetCurrentOrder();
  if (HandleItemDrop(order) || HandleGiveToHero(order) || HandleSendBird(order)) return true;
  return Game::Input().UsesGamepad() ? HandlePadAct(*hero, order) || HandlePadWalk(*hero, order)
                                     : HandlePointerOrder(order);
}

void PlayerCommands::EndFollowing() {
  CPlayerOrder* order = Players().GetCurrentOrder();
  if (!order || order->Kind() != PlayerOrderKind::Follow) return;
  // With the pad, releasing the stick stops the hero. With the pointer, he goes on to the last
  // point he was led to.
  if (Game::Input().UsesGamepad()) {
    order->Clear();
  } else {
    order->SetKind(PlayerOrderKind::MoveTo);
  }
}

// A pad that goes leaves its Follow order behind. By then the mode is the mouse's, so EndFollowing
// would turn that order into a MoveTo and the hero would walk on; clearing it first prevents this.
void PlayerCommands::NoticePadGoing() {
  const bool padGone = padInUse_ && !Game::Input().UsesGamepad();
  padInUse_ = Game::Input().UsesGamepad();
  CPlayerOrder* order = Players().GetCurrentOrder();
  if (padGone && order && order->Kind() == PlayerOrderKind::Follow) order->Clear();
}

// A hero under the point accepts whatever is carried. A plate takes any carried object, a stand
// just the one whose variant equals its own. The two special values are ruled out before the cast
// to unsigned.
bool PlayerCommands::CanDropAt(const Tresk::Vector2& screen) {
  const CPlayer* hero = Players().GetCurrentHero();
  const std::optional<PointerRay> ray = PointerRay::Through(screen);
  if (!hero || !ray) return false;
  if (Players().PickHeroByRay(ray->origin, ray->direction) != Hero::kNone) return true;

  const CMechanism* support = Section().PickStatueTarget(ray->origin, ray->direction);
  const int carried = hero->CarriedVariant();
  if (!support || carried == CPlayer::kNothingCarried) return false;
  if (support->GetKind() == MechanismKind::Plate) return true;
  return support->GetKind() == MechanismKind::Stand && carried != CPlayer::kOtherCarried &&
         support->Variant == static_cast<uint32_t>(carried);
}

bool PlayerCommands::HandlePadAct(CPlayer& hero, CPlayerOrder& order) {
  const CInputManager& input = Game::Input();
  const CPadTargetIndicator& indicator = Game::World().PadIndicator();
  CMechanism* target = indicator.mechanismTarget ? indicator.mechanismTarget : indicator.sunTarget;
  if (!(input.Act || input.UseSpecial) || !target) return false;

  if (hero.HeroIndex() == Hero::kAveran) hero.StopRunning();
  OrderTo(order, PlayerOrderKind::MoveTo, *target);
  // Remembers that the stick was already deflected when the button was pressed. Otherwise the next
  // frame's walk would replace the order at once.
  padActRunning_ = input.Walk || input.Run;
  return true;
}

bool PlayerCommands::IsStickEngaged() {
  const CInputManager& input = Game::Input();
  if (input.Walk) stickHoldTime_ += Game::FrameTime();
  if (!input.Walk && !input.Run) stickHoldTime_ = 0;
  return input.Run || (input.Walk && stickHoldTime_ >= Game::Manager().Tuning().GamepadDelayWalk);
}

bool PlayerCommands::HandlePadWalk(const CPlayer& hero, CPlayerOrder& order) {
  const bool engaged = IsStickEngaged();
  // The flag holds while the stick stays engaged and the order is pending. Releasing the stick or
  // finishing the order clears it, and from then on the stick walks the hero again.
  padActRunning_ = padActRunning_ && engaged && order.IsPending() && order.Kind() != PlayerOrderKind::Follow;
  if (!engaged || padActRunning_) return false;
  // The direction is taken from the Play preset's view, whichever preset the camera is using.
  WalkAlong(Game::Camera().PresetView(CameraPreset::Play).GroundDirection(Game::Input().MoveDir), hero,
            order);
  return true;
}
