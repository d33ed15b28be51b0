#include "game/actors/heroes/player.h"

#include <algorithm>

#include "engine/animation/skeleton.h"
#include "engine/core/math/game_random.h"
#include "game/actors/characters/facing.h"
#include "game/actors/heroes/common_states.h"
#include "game/actors/heroes/player_order.h"
#include "game/actors/heroes/player_tuning.h"
#include "game/actors/mechanisms/objects/mechanism_hideout.h"
#include "game/actors/mechanisms/objects/mechanism_statue.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/world/level/game_world.h"
#include "game/world/visuals/common_game_object.h"
#include "game/world/visuals/particle_pool.h"

using Tresk::Vector3;

namespace {

constexpr float kPlateHeight = 0.09f;
constexpr float kClimbSpeed = 9;
constexpr float kFootDownHeight = 0.09f;
constexpr float kFootUpHeight = 0.12f;
constexpr float kDustHeight = 0.01f;
constexpr float kFullShade = 0.85f;

enum Footfall : uint32_t { WalkingStep, RunningStep, StealthStep };

VoxelCellFlags FlagsAt(GridCell cell) { return Game::World().Grid().GetCellFlags(cell); }

float DistanceOrDefault(float distance) { return distance < 0 ? CPlayer::kDefaultDistanceAhead : distance; }

int OwnState(PlayerState state) { return static_cast<int>(state) - static_cast<int>(PlayerState::Ability); }

}  // namespace

CPlayer::CPlayer(int index, CPlayerOrder& order, Tresk::ContainerAllocator& pool)
    : heroIndex(index), order_(order), route_(pool) {}

void CPlayer::Reset() {
  if (created) return;
  created = true;
  ResetMotion();
  Dress();
}

void CPlayer::ResetMotion() {
  flags = {.shown = flags.shown,
           .costume = flags.costume,
           .idleAlternate = Tresk::RandomFloat01(Game::Random()) < 0.5f};
  orderFlags = {};
  routeState = RouteState::None;
  state = previousState = PlayerState::None;
  timeInState = previousTimeInState = 0;
  runTimer = cautionTimer = 0;
  moveTarget = Vector3::Zero;
  height = 0;
  targetOrientation = Tresk::Quaternion::Identity;
  turnRate = HeroTuning().TurnRateFast;
  usedChest = nullptr;
  usedTreasure = nullptr;
  readClue = nullptr;
  platform = nullptr;
  targetStatue = nullptr;
}

void CPlayer::Show() {
  if (flags.shown) return;
  flags.shown = true;
  system.Build();
  system.ShowAttachment(false);
  ApplyTransform();
  InitFootTriggers();
  SetAlwaysAnimated(true);
  ChangeState(PlayerState::Idle);
}

void CPlayer::PlaceAt(const Vector3& newPosition, const Tresk::Quaternion& rotation) {
  if (!created) return;
  position = moveTarget = newPosition;
  orientation = targetOrientation = rotation;
  cell = WorldToCell(position);
  ChangeState(PlayerState::Idle);
}

void CPlayer::Update(float dt) {
  flags.inDanger = (FlagsAt(cell) & CellFlag::DangerZone) != 0;
  ExecuteOrder();
  CheckLevelEnd();
  RunUpdate(dt);
  timeInState += dt;

  const float groundHeight = FlagsAt(cell) & CellFlag::PlateSurface ? kPlateHeight : 0;
  height = Tresk::MoveTowards(height, groundHeight, kClimbSpeed * dt);
  runTimer = std::max(runTimer - dt, 0.0f);
  cautionTimer = std::max(cautionTimer - dt, 0.0f);
  cell = WorldToCell(position);
  LeaveBlockedCell();

  ApplyTransform();
  system.UpdateBlend(dt);
  UpdateFootTriggers();
  SetAlwaysAnimated(state != PlayerState::Idle);
}

void CPlayer::CheckLevelEnd() {
  const InLevelState levelState = Game::Manager().State();
  if (levelState != InLevelState::Victory && levelState != InLevelState::Caught) return;
  if (IsInHideout() || IsCrossing() || state == PlayerState::OnPlatform) return;
  if (state == PlayerState::Victory || state == PlayerState::Defeated) return;

  if (levelState == InLevelState::Victory) {
    ChangeState(PlayerState::Victory);
  } else if (flags.selected) {
    ChangeState(PlayerState::Defeated);
  }
  order_.Clear();
}

void CPlayer::LeaveBlockedCell() {
  if (state == PlayerState::Move || state == PlayerState::OnPlatform || IsInHideout() || IsCrossing()) return;
  const CVoxel& grid = Game::World().Grid();
  if (!grid.Contains(cell) || grid.IsWalkable(cell)) return;
  grid.NearestFreeCellToPoint(position);
  cell = WorldToCell(position);
}

void CPlayer::ApplyTransform() {
  if (!system.IsBuilt() || system.IsAttached()) return;
  system.visual.SetTransform({{position.x, height, position.z}, orientation});
}

void CPlayer::SetAlwaysAnimated(bool always) {
  for (CCommonGameObject* object : {system.Body(), system.Attachment()}) {
    if (object) object->SetLogicMode(always ? LogicMode::Always : LogicMode::WhileDrawn);
  }
}

void CPlayer::InitFootTriggers() {
  const auto triggerOf = [this](bool left) {
    return HeightTrigger{.reference = system.Body() ? system.Body()->node : nullptr,
                         .tracked = system.visual.FindBoneById(StartupNames::Get(GetFootBoneId(left))),
                         .lower = kFootDownHeight,
                         .upper = kFootUpHeight,
                         .callback = OnFootstep};
  };
  footTriggers_ = {triggerOf(true), triggerOf(false)};
}

void CPlayer::UpdateFootTriggers() {
  const bool stepping = IsOnScreen() && (state == PlayerState::Move || state == PlayerState::Stop);
  for (HeightTrigger& trigger : footTriggers_) {
    trigger.userValue = flags.stealth ? StealthStep : flags.running ? RunningStep : WalkingStep;
    trigger.Update(stepping);
  }
}

void CPlayer::OnFootstep(uint32_t gait, const Tresk::Transform& foot) {
  if (gait != RunningStep) return;
  Game::World().Particles().PlayAt(EffectCategory::FootstepDust,
                                   {foot.position.x, kDustHeight, foot.position.z});
}

void CPlayer::StampOccupancy(CVoxel& grid) const {
  if (!created || flags.selected) return;
  grid.StampSquare(cell, OccupiedHalfSize(), CellFlag::HeroPresent, GridLayer::Dynamic);
}

int CPlayer::OccupiedHalfSize() const { return IsPlatformCell(FlagsAt(cell)) ? 1 : 2; }

bool CPlayer::CanAct() const {
  const bool onFoot = state >= PlayerState::Idle && state <= PlayerState::Stop;
  if (!onFoot && state != PlayerState::Hidden) return false;
  if (runTimer > 0 || (flags.inDanger && !flags.hidden)) return false;
  return (FlagsAt(cell) & CellFlag::NoHeroAction) == 0;
}

void CPlayer::SaveCheckpoint() {
  checkpoint_ = {state == PlayerState::Hidden ? state : PlayerState::Idle, position, orientation, hideout,
                 carriedStatue};
}

void CPlayer::RestoreCheckpoint() {
  if (!checkpoint_) return;
  // Leaving a state sets flags, so it comes before they are reset.
  RunExit(state);
  ResetMotion();
  position = checkpoint_->position;
  cell = WorldToCell(position);
  orientation = checkpoint_->orientation;
  hideout = checkpoint_->hideout;
  if (hideout) hideout->occupant = heroIndex;
  carriedStatue = checkpoint_->carried;
  UpdateCarriedVariant();

  system.Detach();
  ApplyTransform();
  system.ClearAnimations();
  InitFootTriggers();
  ChangeState(checkpoint_->state);
}

bool CPlayer::IsSettled() const {
  if (IsUsingAbility()) return heroIndex == Hero::kVek;
  return (state >= PlayerState::Idle && state <= PlayerState::IdleVariant) || state == PlayerState::Hidden ||
         state == PlayerState::Victory || state == PlayerState::Defeated;
}

bool CPlayer::IsInHideout() const {
  return state >= PlayerState::HideoutEnter && state <= PlayerState::HideoutLeave;
}

bool CPlayer::ComputeStealth() const {
  return runTimer <= 0 && (flags.costume ? cautionTimer > 0 : flags.inDanger);
}

Vector3 CPlayer::GetPointAhead(const Vector3& direction, float distance) const {
  return position + Normalized(direction) * DistanceOrDefault(distance);
}

void CPlayer::EnterPlatform(CMechanism& newPlatform) {
  if (platform == &newPlatform) return;
  platform = &newPlatform;
  Tresk::SceneNode* deck = platform->Visual.FindBoneById(StartupNames::Get(StartupName::Bone03));
  if (deck) system.visual.ParentToNode(deck);
  ChangeState(PlayerState::OnPlatform);
}

void CPlayer::LeavePlatform(const CMechanism& oldPlatform) {
  if (platform != &oldPlatform) return;
  platform = nullptr;
  system.Detach();
  const Tresk::Transform& world = system.visual.GetTransform();
  position = Flattened(world.position);
  orientation = world.rotation;
  cell = WorldToCell(position);
  ChangeState(PlayerState::Idle);
}

void CPlayer::ChangeState(PlayerState newState) {
  if (newState == state) return;
  previousState = state;
  previousTimeInState = timeInState;
  state = newState;
  timeInState = 0;
  RunExit(previousState);
  RunEnter(newState);
}

void CPlayer::RunEnter(PlayerState entered) {
  if (entered >= PlayerState::Ability) return EnterState(OwnState(entered));
  CommonStates(*this).Enter(entered);
}

void CPlayer::RunUpdate(float dt) {
  if (IsUsingAbility()) return UpdateState(OwnState(state), dt);
  CommonStates(*this).Update(state, dt);
}

void CPlayer::RunExit(PlayerState left) {
  if (left >= PlayerState::Ability) return ExitState(OwnState(left));
  CommonStates(*this).Exit(left);
}

void CPlayer::Play(HeroAnimation animation, const PlayOptions& options) {
  system.PlayAnimation(static_cast<int>(animation), options);
}

void CPlayer::TurnTowards(const Vector3& direction) {
  const PlayerTuning& tuning = HeroTuning();
  if (direction == Vector3::Zero) {
    targetOrientation = orientation;
    turnRate = tuning.TurnRateFast;
    return;
  }
  targetOrientation = LookRotation(direction);
  const float share = AngleBetween(orientation, targetOrientation) / Tresk::Pi;
  turnRate = Tresk::Lerp(tuning.TurnRateFast, tuning.TurnRateSlow, share);
}

void CPlayer::FaceMoveTarget() { TurnTowards(Flattened(moveTarget - position)); }

void CPlayer::RotateTowardsTarget(float rate, float dt) {
  orientation = RotateTowards(orientation, targetOrientation, rate * dt);
}

bool CPlayer::StepTowardsMoveTarget() {
  const float step = system.RootMotion().position.z;
  const bool arrives = step >= Distance(position, moveTarget);
  position = arrives ? moveTarget : GetPointAhead(moveTarget - position, std::max(step, 0.0f));
  return arrives;
}

void CPlayer::SetShade(float amount) {
  const float grey = 1 - kFullShade * Tresk::Saturate(amount);
  system.visual.SetSlotColour({grey, grey, grey}, CPlayerSystem::kBodySlot);
}

void CPlayer::UpdateCarriedVariant() {
  if (!carriedStatue) {
    carriedVariant = kNothingCarried;
    return;
  }
  const int variant = carriedStatue->GetVariant();
  carriedVariant = variant >= 0 && variant < kOtherCarried ? variant : kOtherCarried;
}
