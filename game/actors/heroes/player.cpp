/*
 * Moves one hero through a level, from first placement to checkpoint, platform ride and level end.
 * A frame in Update runs from the order through the present state to the height, the cell and the
 * model's transform, so later steps see what earlier ones moved. ChangeState is the way from one
 * state to the next; states from PlayerState::Ability up go to the derived hero's virtual
 * handlers, lower ones to CommonStates. The hero's place is kept on the ground in position_, with
 * cell_ derived from it and height_ added for the model.
 */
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
#include "game/framework/app/startup_names.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/world/grid/cell_flags.h"
#include "game/world/level/game_world.h"
#include "game/world/visuals/common_game_object.h"
#include "game/world/visuals/particle_pool.h"

using Tresk::Vector3;

namespace {

constexpr float kClimbSpeed = 9;
constexpr float kFootDownHeight = 0.09f;
constexpr float kFootUpHeight = 0.12f;
constexpr float kDustHeight = 0.01f;
constexpr float kFullShade = 0.85f;

enum Footfall : uint32_t { WalkingStep, RunningStep, StealthStep };

VoxelCellFlags FlagsAt(GridCell cell) { return Game::World().Grid().GetCellFlags(cell); }

float DistanceOrDefault(float distance) { return distance < 0 ? CPlayer::kDefaultDistanceAhead : distance; }

// Ability itself becomes 0, the state after it 1, and so on.
int OwnState(PlayerState state) { return static_cast<int>(state) - static_cast<int>(PlayerState::Ability); }

}  // namespace

CPlayer::CPlayer(int index, CPlayerOrder& order, Tresk::ContainerAllocator& pool)
    : heroIndex_(index), order_(order), route_(pool) {}

void CPlayer::Reset() {
  if (created_) return;
  created_ = true;
  ResetMotion();
  Dress();
}

// The flags that are not named here, `selected` among them, fall back to their defaults, so a
// selected hero has to be selected again afterwards.
void CPlayer::ResetMotion() {
  flags_ = {.shown = flags_.shown,
            .costume = flags_.costume,
            .idleAlternate = Tresk::RandomFloat01(Game::Random()) < 0.5f};
  orderFlags_ = {};
  routeState_ = RouteState::None;
  // Clears to None without running an exit handler. The next ChangeState is then a real change,
  // even into the state that the hero had before.
  state_.Clear();
  runTimer_ = cautionTimer_ = 0;
  moveTarget_ = Vector3::Zero;
  height_ = 0;
  targetOrientation_ = Tresk::Quaternion::Identity;
  turnRate_ = HeroTuning().TurnRateFast;
  usedChest_ = nullptr;
  usedTreasure_ = nullptr;
  readClue_ = nullptr;
  platform_ = nullptr;
  targetStatue_ = nullptr;
}

void CPlayer::Show() {
  if (flags_.shown) return;
  flags_.shown = true;
  system_.Build();
  system_.ShowAttachment(false);
  // Needs the built system: before Build, ApplyTransform returns at once. The foot triggers also
  // look up their nodes in the built body.
  ApplyTransform();
  InitFootTriggers();
  SetAlwaysAnimated(true);
  ChangeState(PlayerState::Idle);
}

// Does nothing before Reset. Target and present values are set alike, so that no walk or turn is
// left over; the model follows at the next ApplyTransform.
void CPlayer::PlaceAt(const Vector3& newPosition, const Tresk::Quaternion& rotation) {
  if (!created_) return;
  position_ = moveTarget_ = newPosition;
  orientation_ = targetOrientation_ = rotation;
  cell_ = WorldToCell(position_);
  ChangeState(PlayerState::Idle);
}

void CPlayer::Update(float dt) {
  // Read first, from the cell where the last frame ended, so that the order and the state of this
  // frame act on it.
  flags_.inDanger = (FlagsAt(cell_) & CellFlag::DangerZone) != 0;
  ExecuteOrder();
  CheckLevelEnd();
  RunUpdate(dt);
  state_.Advance(dt);

  const float groundHeight = FlagsAt(cell_) & CellFlag::PlateSurface ? kPlateHeight : 0;
  // A climb is spread over frames: at 60 frames a second the height changes by at most 9 / 60 =
  // 0.15 in one.
  height_ = Tresk::MoveTowards(height_, groundHeight, kClimbSpeed * dt);
  runTimer_ = std::max(runTimer_ - dt, 0.0f);
  cautionTimer_ = std::max(cautionTimer_ - dt, 0.0f);
  cell_ = WorldToCell(position_);
  LeaveBlockedCell();

  ApplyTransform();
  system_.UpdateBlend(dt);
  UpdateFootTriggers();
  // Outside Idle the models animate even when they are not drawn, since walking takes its steps
  // from the animation's root motion.
  SetAlwaysAnimated(State() != PlayerState::Idle);
}

void CPlayer::CheckLevelEnd() {
  const InLevelState levelState = Game::Manager().State();
  if (levelState != InLevelState::Victory && levelState != InLevelState::Caught) return;
  // A hero in one of these states is left to finish it; the check runs again each frame and
  // catches him once he is out.
  if (IsInHideout() || IsCrossing() || State() == PlayerState::OnPlatform) return;
  if (State() == PlayerState::Victory || State() == PlayerState::Defeated) return;

  if (levelState == InLevelState::Victory) {
    ChangeState(PlayerState::Victory);
  } else if (flags_.selected) {
    ChangeState(PlayerState::Defeated);
  }
  // When the party is caught, a hero who is not selected keeps his state and merely loses his
  // order.
  order_.Clear();
}

void CPlayer::LeaveBlockedCell() {
  if (State() == PlayerState::Move || State() == PlayerState::OnPlatform || IsInHideout() || IsCrossing())
    return;
  const CVoxel& grid = Game::World().Grid();
  if (!grid.Contains(cell_) || grid.IsWalkable(cell_)) return;
  grid.NearestFreeCellToPoint(position_);
  cell_ = WorldToCell(position_);
}

void CPlayer::ApplyTransform() {
  // While attached, the model is moved by its parent node, and writing the hero's own position
  // would pull it off.
  if (!system_.IsBuilt() || system_.IsAttached()) return;
  system_.visual.SetTransform({{position_.x, height_, position_.z}, orientation_});
}

void CPlayer::SetAlwaysAnimated(bool always) {
  for (CCommonGameObject* object : {system_.Body(), system_.Attachment()}) {
    if (object) object->SetLogicMode(always ? LogicMode::Always : LogicMode::WhileDrawn);
  }
}

void CPlayer::InitFootTriggers() {
  const auto triggerOf = [this](bool left) {
    return HeightTrigger{.reference = system_.Body() ? system_.Body()->node : nullptr,
                         .tracked = system_.visual.FindBoneById(StartupNames::Get(GetFootBoneId(left))),
                         .lower = kFootDownHeight,
                         .upper = kFootUpHeight,
                         .callback = OnFootstep};
  };
  footTriggers_ = {triggerOf(true), triggerOf(false)};
}

void CPlayer::UpdateFootTriggers() {
  const bool stepping = IsOnScreen() && (State() == PlayerState::Move || State() == PlayerState::Stop);
  for (HeightTrigger& trigger : footTriggers_) {
    // Stealth outranks running: with both flags set the step counts as StealthStep, for which
    // OnFootstep raises no dust.
    trigger.userValue = flags_.stealth ? StealthStep : flags_.running ? RunningStep : WalkingStep;
    trigger.Update(stepping);
  }
}

void CPlayer::OnFootstep(uint32_t gait, const Tresk::Transform& foot) {
  if (gait != RunningStep) return;
  Game::World().Particles().PlayAt(EffectCategory::FootstepDust,
                                   {foot.position.x, kDustHeight, foot.position.z});
}

void CPlayer::StampOccupancy(CVoxel& grid) const {
  if (!created_ || flags_.selected) return;
  grid.StampSquare(cell_, OccupiedHalfSize(), CellFlag::HeroPresent, GridLayer::Dynamic);
}

int CPlayer::OccupiedHalfSize() const { return IsPlatformCell(FlagsAt(cell_)) ? 1 : 2; }

bool CPlayer::CanAct() const {
  // Relies on the order of PlayerState: the states from Idle to Stop must stay next to each other.
  const bool onFoot = State() >= PlayerState::Idle && State() <= PlayerState::Stop;
  if (!onFoot && State() != PlayerState::Hidden) return false;
  // Being hidden excuses the danger zone but not the run timer.
  if (runTimer_ > 0 || (flags_.inDanger && !flags_.hidden)) return false;
  return (FlagsAt(cell_) & CellFlag::NoHeroAction) == 0;
}

void CPlayer::SaveCheckpoint() {
  // Any state but Hidden is saved as Idle, so a hero saved in mid-walk comes back standing.
  checkpoint_ = {State() == PlayerState::Hidden ? State() : PlayerState::Idle, position_, orientation_,
                 hideout_, carriedStatue_};
}

void CPlayer::RestoreCheckpoint() {
  if (!checkpoint_) return;
  // Leaving a state sets flags, so it comes before they are reset.
  RunExit(State());
  ResetMotion();
  position_ = checkpoint_->position;
  cell_ = WorldToCell(position_);
  orientation_ = checkpoint_->orientation;
  hideout_ = checkpoint_->hideout;
  if (hideout_) hideout_->occupant = heroIndex_;
  // Goes through Carry so that carriedVariant_ is worked out again along with the statue.
  Carry(checkpoint_->carried);

  // Must precede ApplyTransform, which leaves an attached model where it is.
  system_.Detach();
  ApplyTransform();
  system_.ClearAnimations();
  InitFootTriggers();
  ChangeState(checkpoint_->state);
}

bool CPlayer::IsSettled() const {
  // Of the heroes using an ability, just Vek counts as settled.
  if (IsUsingAbility()) return heroIndex_ == Hero::kVek;
  return (State() >= PlayerState::Idle && State() <= PlayerState::IdleVariant) ||
         State() == PlayerState::Hidden || State() == PlayerState::Victory ||
         State() == PlayerState::Defeated;
}

bool CPlayer::IsInHideout() const {
  return State() >= PlayerState::HideoutEnter && State() <= PlayerState::HideoutLeave;
}

// Running overrides sneaking. A hero in costume ignores the danger zone and sneaks while
// cautionTimer_ lasts; the others sneak in the zone.
bool CPlayer::ComputeStealth() const {
  return runTimer_ <= 0 && (flags_.costume ? cautionTimer_ > 0 : flags_.inDanger);
}

// Keeps the longer time: with 3 seconds left, a call for 2 changes nothing. SneakFor, by contrast,
// overwrites its timer.
void CPlayer::RunFor(float seconds) { runTimer_ = std::max(runTimer_, seconds); }

Vector3 CPlayer::GetPointAhead(const Vector3& direction, float distance) const {
  return position_ + Normalized(direction) * DistanceOrDefault(distance);
}

void CPlayer::EnterPlatform(CMechanism& newPlatform) {
  if (platform_ == &newPlatform) return;
  platform_ = &newPlatform;
  Tresk::SceneNode* deck = platform_->Visual.FindBoneById(StartupNames::Get(StartupName::Bone03));
  // Without the bone the hero still enters OnPlatform, but his model is not parented to the deck.
  if (deck) system_.visual.ParentToNode(deck);
  ChangeState(PlayerState::OnPlatform);
}

void CPlayer::LeavePlatform(const CMechanism& oldPlatform) {
  // A platform that the hero is not riding cannot release him.
  if (platform_ != &oldPlatform) return;
  platform_ = nullptr;
  system_.Detach();
  // The deck carried the model, so the place and facing are read back from it; flattening drops
  // the height, which height_ keeps.
  const Tresk::Transform& world = system_.visual.GetTransform();
  position_ = Flattened(world.position);
  orientation_ = world.rotation;
  cell_ = WorldToCell(position_);
  ChangeState(PlayerState::Idle);
}

void CPlayer::ChangeState(PlayerState newState) {
  if (newState == State()) return;
  // The record moves first, so the exit handler already sees the new state in State() and the one
  // being left in PreviousState().
  state_.MoveTo(newState);
  RunExit(PreviousState());
  RunEnter(newState);
}

void CPlayer::RunEnter(PlayerState entered) {
  if (entered >= PlayerState::Ability) return EnterState(OwnState(entered));
  CommonStates(*this).Enter(entered);
}

void CPlayer::RunUpdate(float dt) {
  if (IsUsingAbility()) return UpdateState(OwnState(State()), dt);
  CommonStates(*this).Update(State(), dt);
}

void CPlayer::RunExit(PlayerState left) {
  if (left >= PlayerState::Ability) return ExitState(OwnState(left));
  CommonStates(*this).Exit(left);
}

void CPlayer::Play(HeroAnimation animation, const PlayOptions& options) {
  system_.PlayAnimation(static_cast<int>(animation), options);
}

void CPlayer::TurnTowards(const Vector3& direction) {
  const PlayerTuning& tuning = HeroTuning();
  // No direction means no turn: the target becomes the present facing.
  if (direction == Vector3::Zero) {
    targetOrientation_ = orientation_;
    turnRate_ = tuning.TurnRateFast;
    return;
  }
  targetOrientation_ = LookRotation(direction);
  // The share of a half turn: at 90 degrees it is 0.5, which gives a rate midway between fast and
  // slow. The wider the turn, the nearer the rate is to TurnRateSlow.
  const float share = AngleBetween(orientation_, targetOrientation_) / Tresk::Pi;
  turnRate_ = Tresk::Lerp(tuning.TurnRateFast, tuning.TurnRateSlow, share);
}

void CPlayer::FaceMoveTarget() { TurnTowards(Flattened(moveTarget_ - position_)); }

void CPlayer::RotateTowardsTarget(float rate, float dt) {
  orientation_ = RotateTowards(orientation_, targetOrientation_, rate * dt);
}

bool CPlayer::StepTowardsMoveTarget() {
  const float step = system_.RootMotion().position.z;
  // Snaps to the target instead of overshooting: a step of 0.2 with 0.15 left lands on it and
  // returns true.
  const bool arrives = step >= Distance(position_, moveTarget_);
  // The step is held at 0 or above because GetPointAhead takes a negative distance as a request
  // for its default of 0.75.
  position_ = arrives ? moveTarget_ : GetPointAhead(moveTarget_ - position_, std::max(step, 0.0f));
  return arrives;
}

void CPlayer::SetShade(float amount) {
  // An amount of 0.5 gives 1 - 0.85 * 0.5 = 0.575, and 1 or more gives 0.15.
  const float grey = 1 - kFullShade * Tresk::Saturate(amount);
  system_.visual.SetSlotColour({grey, grey, grey}, CPlayerSystem::kBodySlot);
}

void CPlayer::Carry(CMechanismStatue* statue) {
  carriedStatue_ = statue;
  if (!carriedStatue_) {
    carriedVariant_ = kNothingCarried;
    return;
  }
  const int variant = carriedStatue_->GetVariant();
  // Variants 0 to 3 pass through. Others become kOtherCarried, so that a variant of -1 is not
  // mistaken for kNothingCarried.
  carriedVariant_ = variant >= 0 && variant < kOtherCarried ? variant : kOtherCarried;
}
