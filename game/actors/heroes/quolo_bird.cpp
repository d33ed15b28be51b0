/*
 * Runs the bird as a state machine whose body is either attached to the owner's dock bone and
 * moved by its local transform, or free and placed from flight_ after each state update. Undock
 * hands the body's pose to flight_, so a flight starts where the bird was. The flying states set a
 * target, steer towards it and then test what is left of the way. The everyday round is Perched,
 * TakeOff, Hover, Follow, Return and Land; an errand goes through FlyToEnemy, FlyBack and Settle
 * into Follow. FlyToOrder, RestoreCheckpoint and the end of a level can cut in.
 */
#include "game/actors/heroes/quolo_bird.h"

#include "engine/animation/skeleton.h"
#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/heroes/player.h"
#include "game/framework/app/startup_names.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/view/camera_manager.h"
#include "game/world/visuals/common_game_object.h"

using Tresk::Pi;
using Tresk::Square;
using Tresk::Transform;
using Tresk::Vector3;

namespace {

constexpr float kScale = 1.5f;
/// The share of the way onto the shoulder that a perched bird covers in each frame.
constexpr float kEaseShare = 0.1f;

/// Beside the owner's head, on either side.
constexpr Vector3 kPerchOffset{0.15f, 0, -0.1f};
constexpr float kHeightOverDock = 0.15f;
constexpr float kErrandHeight = 3;
/// How far from the guard, towards the camera, the bird takes the key.
constexpr float kEnemyOffset = 0.5f;

constexpr float kHoverDeadZone = 0.2f;
constexpr float kSettleDeadZone = 0.1f;
constexpr float kFollowDistance = 0.5f;
constexpr float kLandingTolerance = 0.01f;
constexpr float kKeyReach = 0.5f;
constexpr float kDescentDistance = 1.5f;
constexpr float kSettleDistance = 0.2f;
constexpr float kSettledHeightError = 0.05f;

// clang-format off
//                                standstill  gain  visual  heading  hovering  blend
constexpr FlightSettings kHover  {true,       2,    Pi,     2 * Pi,  true,     5};
constexpr FlightSettings kFollow {false,      5,    5 * Pi, 5 * Pi,  false,    2};
constexpr FlightSettings kReturn {true,       5,    2 * Pi, 10 * Pi, true,     5};
constexpr FlightSettings kErrand {false,      {},   5 * Pi, 5 * Pi,  false,    2};
constexpr FlightSettings kSettle {true,       2,    Pi,     2 * Pi,  false,    2};
// clang-format on

}  // namespace

ActorStateHandlers<CQuoloBird> CQuoloBird::Handlers(QuoloState state) {
  using B = CQuoloBird;
  // The rows follow the order of QuoloState from Perched, which is 0, so a new state needs its row
  // at the same place. TakeOff alone has an exit: however it ends, the bird is let go from the
  // bone.
  static constexpr ActorStateHandlers<B> kTable[] = {
      {&B::EnterPerched, &B::UpdatePerched},
      {&B::EnterPerchedOnPlatform, &B::UpdatePerchedOnPlatform},
      {&B::EnterTakeOff, &B::UpdateTakeOff, &B::Undock},
      {&B::EnterHover, &B::UpdateHover},
      {&B::EnterFollow, &B::UpdateFollow},
      {&B::EnterReturn, &B::UpdateReturn},
      {&B::EnterLand, &B::UpdateLand},
      {&B::EnterErrand, &B::UpdateFlyToEnemy},
      {&B::EnterErrand, &B::UpdateFlyBack},
      {&B::EnterSettle, &B::UpdateSettle},
      {&B::EnterVictory},
      {&B::EnterDefeat},
  };
  return StateRow(kTable, state);
}

void CQuoloBird::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (!on) {
    // Going through None makes the next enabling enter Perched from None, which attaches the bird
    // to the bone directly.
    ChangeState(QuoloState::None);
    return system_.Release();
  }
  system_.Build();
  ApplyTransform();
  // Must be known before Perched is entered, since EnterPerched attaches to it.
  dockBone_ = owner_.System().visual.FindBoneById(StartupNames::Get(StartupName::DockQuolo));
  ChangeState(QuoloState::Perched);
}

void CQuoloBird::Update(float dt) {
  if (!enabled_) return;
  // Tested ahead of the state's own update, so the end of a level overrides whatever the bird was
  // doing. Later frames change nothing, because ChangeState ignores the state it is already in.
  if (Game::Manager().State() == InLevelState::Victory) ChangeState(QuoloState::Victory);
  if (Game::Manager().State() == InLevelState::Caught) ChangeState(QuoloState::Defeat);
  Handlers(state_).Update(*this, dt);
  ApplyTransform();
  system_.UpdateBlend(dt);
  if (CCommonGameObject* body = system_.Body())
    body->SetLogicMode(state_ == QuoloState::Perched ? LogicMode::WhileDrawn : LogicMode::Always);
}

void CQuoloBird::RestoreCheckpoint() {
  if (!enabled_) return;
  // Without this step a bird that is already perched would not enter Perched again, as ChangeState
  // would see no change.
  ChangeState(QuoloState::None);
  targetEnemy_ = nullptr;
  if (!owner_.IsInHideout()) return ChangeState(QuoloState::Perched);

  // Comes before TargetPerch, which picks the side of the owner that is nearer to
  // flight_.position. The jump then spares the bird the flight to a hero who is in a hideout.
  Undock();
  TargetPerch();
  flight_.JumpToTarget();
  ApplyTransform();
  ChangeState(QuoloState::Hover);
}

void CQuoloBird::FlyToOrder(CEnemySpawn& guard) {
  if (!enabled_) return;
  targetEnemy_ = &guard;
  // A second order during FlyToEnemy only swaps the target; the state is not entered again.
  ChangeState(QuoloState::FlyToEnemy);
}

Vector3 CQuoloBird::WorldPosition() const { return system_.visual.GetPosition(); }

void CQuoloBird::ChangeState(QuoloState newState) {
  if (newState == state_) return;
  // Both fields are set before the handlers run, because EnterPerched reads previousState_ to tell
  // a fresh start from a landing.
  previousState_ = state_;
  state_ = newState;
  Handlers(previousState_).Exit(*this);
  Handlers(newState).Enter(*this);
}

void CQuoloBird::Play(QuoloAnimation animation, bool loop) {
  system_.PlayAnimation(static_cast<int>(animation), {.loop = loop, .blend = true});
}

void CQuoloBird::Fly(const FlightSettings& settings) {
  Undock();
  flight_.Apply(settings);
  // Hovering and returning play the hovering clip, the other flights the flying one.
  Play(settings.hovering ? QuoloAnimation::Hover : QuoloAnimation::Fly, /*loop=*/true);
  system_.blendRate = settings.blendRate;
}

void CQuoloBird::ApplyTransform() {
  // An attached body follows the bone, and writing the flight's pose would tear it away. For a
  // free one, the ground position and the height are kept apart and joined here.
  if (system_.IsAttached()) return;
  system_.visual.SetTransform(
      {flight_.position + Vector3::UnitY * flight_.height, flight_.visualRotation, Vector3::One * kScale});
}

void CQuoloBird::Dock() {
  // Without a bone the bird stays free, and ApplyTransform goes on placing it from flight_.
  if (dockBone_) system_.visual.ParentToNode(dockBone_);
}

void CQuoloBird::Undock() {
  // Lets states call this without knowing how the bird was held; a free bird keeps its flight as
  // it is.
  if (!system_.IsAttached()) return;
  system_.Detach();
  flight_.RestAt(system_.visual.GetTransform());
}

// Takes a tenth off the remaining offset in each call, whatever the frame time: 0.2 becomes 0.18,
// then 0.162, and about a third is left after ten calls. The scale is kept.
void CQuoloBird::EaseOntoDock() {
  if (!system_.IsAttached()) return;
  Tresk::SceneNode& root = *system_.visual.Root();
  const Transform& local = root.GetLocalTransform();
  root.SetLocalTransform({Lerp(local.position, Vector3::Zero, kEaseShare),
                          Nlerp(local.rotation, Tresk::Quaternion::Identity, kEaseShare), local.scale});
}

void CQuoloBird::ClimbByRootMotion() {
  if (!system_.IsAttached()) return;
  Tresk::SceneNode& root = *system_.visual.Root();
  Transform local = root.GetLocalTransform();
  // Only the vertical part of the clip's root motion moves the body; sideways motion and rotation
  // are dropped. Take-off and landing both depend on this.
  local.position.y += system_.RootMotion().position.y;
  root.SetLocalTransform(local);
}

Transform CQuoloBird::DockTransform() const {
  // The owner's own transform stands in when there is no bone, so targets can still be computed.
  return dockBone_ ? dockBone_->GetWorldTransform() : owner_.System().visual.GetTransform();
}

bool CQuoloBird::IsOwnerOnTheMove() const {
  return owner_.State() == PlayerState::Move || owner_.State() == PlayerState::HideoutEnter ||
         owner_.State() == PlayerState::HideoutLeave;
}

// Aims at one of two points mirrored across the owner, x = -0.15 or 0.15, whichever is nearer to
// the bird, so that it need not cross over his head. A tie goes to the first. It must run in each
// frame, as the owner moves and turns.
void CQuoloBird::TargetPerch() {
  const Transform& owner = owner_.System().visual.GetTransform();
  const Vector3 first = Flattened(TransformPoint(owner, kPerchOffset * Vector3{-1, 1, 1}));
  const Vector3 second = Flattened(TransformPoint(owner, kPerchOffset));
  const bool secondIsNearer =
      DistanceSquared(flight_.position, second) < DistanceSquared(flight_.position, first);
  flight_.targetPosition = secondIsNearer ? second : first;
  flight_.targetHeight = DockTransform().position.y + kHeightOverDock;
  flight_.targetVisualRotation = owner_.Orientation();
}

void CQuoloBird::TargetDock() {
  const Transform dock = DockTransform();
  // The offset runs along the dock's own y axis, so a tilted shoulder also shifts the point
  // sideways, unlike the perch height, which is added straight up.
  const Vector3 point = TransformPoint(dock, {0, kHeightOverDock, 0});
  flight_.targetPosition = Flattened(point);
  flight_.targetHeight = point.y;
  flight_.targetVisualRotation = dock.rotation;
}

void CQuoloBird::TargetEnemy() {
  // Flattening before normalizing keeps the offset at its full 0.5 however steeply the camera
  // looks down. targetEnemy_ must be set here; FlyToOrder does so before the state is entered.
  const Vector3 towardsCamera = Normalized(Flattened(Game::Camera().CurrentView().transform.Column(2)));
  flight_.targetPosition = Flattened(targetEnemy_->Position()) + towardsCamera * kEnemyOffset;
  flight_.targetHeight = kErrandHeight;
  flight_.targetVisualRotation = owner_.Orientation();
}

void CQuoloBird::TakeKey() {
  const int key = targetEnemy_->GetCarriedKey();
  // A negative number means that the guard carries no key; the bird then flies back with nothing.
  if (key < 0) return;
  Game::Manager().OnObjectCollected(key);
  targetEnemy_->keyTaken = true;
}

void CQuoloBird::EnterPerched() {
  // Coming from None there is no flight to continue, so the bird goes straight onto the bone.
  // After a landing or a balancing spell, EaseOntoDock works off the offset that remains.
  if (previousState_ == QuoloState::None && dockBone_) {
    system_.AttachToNode(*dockBone_);
  } else {
    Dock();
  }
  Play(QuoloAnimation::Perch, /*loop=*/true);
}

void CQuoloBird::UpdatePerched(float) {
  EaseOntoDock();
  // Being selected wins over standing on a platform when both hold.
  if (owner_.Flags().selected) {
    ChangeState(QuoloState::TakeOff);
  } else if (owner_.State() == PlayerState::OnPlatform) {
    ChangeState(QuoloState::PerchedOnPlatform);
  }
}

void CQuoloBird::EnterPerchedOnPlatform() { Play(QuoloAnimation::Balance, /*loop=*/false); }

void CQuoloBird::UpdatePerchedOnPlatform(float) {
  EaseOntoDock();
  // While the owner balances, a change of selection is not acted upon; it is read once he has left
  // the platform.
  if (owner_.State() == PlayerState::OnPlatform) return;
  ChangeState(owner_.Flags().selected ? QuoloState::TakeOff : QuoloState::Perched);
}

void CQuoloBird::EnterTakeOff() { Play(QuoloAnimation::TakeOff, /*loop=*/false); }

void CQuoloBird::UpdateTakeOff(float) {
  ClimbByRootMotion();
  if (system_.IsAnimationFinished()) ChangeState(QuoloState::Hover);
}

void CQuoloBird::EnterHover() { Fly(kHover); }

void CQuoloBird::UpdateHover(float dt) {
  TargetPerch();
  flight_.SteerHeading(dt, kHoverDeadZone);
  // A standing owner who is still selected keeps the bird hovering. A moving one is followed only
  // from beyond 0.5 units, even if he is no longer selected.
  if (!IsOwnerOnTheMove()) {
    if (!owner_.Flags().selected) ChangeState(QuoloState::Return);
  } else if (flight_.DistanceSquaredToTarget() > Square(kFollowDistance)) {
    ChangeState(QuoloState::Follow);
  }
}

void CQuoloBird::EnterFollow() { Fly(kFollow); }

void CQuoloBird::UpdateFollow(float dt) {
  TargetPerch();
  flight_.SteerDirect(dt);
  // Both conditions are needed: beside an owner who keeps moving, the bird stays in Follow however
  // close it gets.
  if (!IsOwnerOnTheMove() && flight_.DistanceSquaredToTarget() < Square(kFollowDistance))
    ChangeState(QuoloState::Hover);
}

void CQuoloBird::EnterReturn() { Fly(kReturn); }

void CQuoloBird::UpdateReturn(float dt) {
  TargetDock();
  flight_.SteerHeading(dt, 0);
  const bool overDock = flight_.DistanceSquaredToTarget() < Square(kLandingTolerance) &&
                        flight_.HeightError() < kLandingTolerance;
  // Selection is tested first, so a bird about to land turns back to hovering. Otherwise it keeps
  // chasing the dock, even if the owner walks off, and lands only when he is idle and it is within
  // 0.01 of the dock both across the ground and in height.
  if (owner_.Flags().selected) {
    ChangeState(QuoloState::Hover);
  } else if (owner_.State() == PlayerState::Idle && overDock) {
    ChangeState(QuoloState::Land);
  }
}

void CQuoloBird::EnterLand() {
  // Has to precede the updates of this state, since ClimbByRootMotion moves an attached body only.
  Dock();
  Play(QuoloAnimation::Land, /*loop=*/false);
}

void CQuoloBird::UpdateLand(float) {
  ClimbByRootMotion();
  if (system_.IsAnimationFinished()) ChangeState(QuoloState::Perched);
}

void CQuoloBird::EnterErrand() { Fly(kErrand); }

void CQuoloBird::UpdateFlyToEnemy(float dt) {
  TargetEnemy();
  flight_.SteerAccelerate(dt);
  // Height is not tested here: the bird passes at errand height and takes the key from above.
  if (flight_.DistanceSquaredToTarget() >= Square(kKeyReach)) return;
  TakeKey();
  // Cleared only after TakeKey has used it; the next state does not need the guard.
  targetEnemy_ = nullptr;
  ChangeState(QuoloState::FlyBack);
}

void CQuoloBird::UpdateFlyBack(float dt) {
  TargetDock();
  // Replaces the height just set by TargetDock while the bird is over 1.5 units away, so it
  // crosses the level at height 3 and descends only near its owner.
  if (flight_.DistanceSquaredToTarget() > Square(kDescentDistance)) flight_.targetHeight = kErrandHeight;
  flight_.SteerAccelerate(dt);
  if (flight_.DistanceSquaredToTarget() < Square(kSettleDistance)) ChangeState(QuoloState::Settle);
}

void CQuoloBird::EnterSettle() { Fly(kSettle); }

void CQuoloBird::UpdateSettle(float dt) {
  TargetPerch();
  flight_.SteerHeading(dt, kSettleDeadZone);
  // Only the height decides. Follow then copes with an owner who has moved on, and if he stands
  // unselected the bird reaches his shoulder through Hover, Return and Land.
  if (flight_.HeightError() < kSettledHeightError) ChangeState(QuoloState::Follow);
}

void CQuoloBird::EnterVictory() {
  // The victory clip plays off the shoulder, at the pose where the bird was let go. Defeat does
  // not undock, so a perched bird plays it in place.
  Undock();
  Play(QuoloAnimation::Victory, /*loop=*/false);
}

void CQuoloBird::EnterDefeat() { Play(QuoloAnimation::Defeat, /*loop=*/false); }
