#include "engine/animation/animation_entry.h"
#include "game/actors/characters/facing.h"
#include "game/actors/enemies/enemy_spawn.h"
#include "game/framework/game.h"
#include "game/world/level/game_world.h"

using Tresk::Quaternion;
using Tresk::Vector3;

namespace {

/// A stop of this many seconds has time for the long idle.
constexpr float kLongWait = 2.5f;
// The phases of the walk that its first stride spans.
constexpr float kFirstStrideBegin = 0.1f;
constexpr float kFirstStrideEnd = 0.36f;
/// From here on a turn counts as a half turn, whose side the waypoint chooses.
constexpr float kHalfTurnDegrees = 179.5f;
/// Radians per second, when turning to a hero.
constexpr float kAlertTurnRate = 225 * Tresk::DegToRad;

bool HasFadedIn(const Tresk::AnimationEntry* clip) { return !clip || clip->weight >= 1; }

/// The facing of a guard at `position` who turns to the point, or keeps `rotation` when standing on it.
Quaternion RotationToward(const Vector3& point, const Vector3& position, const Quaternion& rotation) {
  const Vector3 direction = Flattened(point - position);
  return direction == Vector3::Zero ? rotation : LookRotation(direction);
}

/// Where the route has a guard look: the current stop's point, else the next waypoint. A stop without a
/// point keeps `rotation`.
Quaternion TargetRotationOn(const EnemyRoute& route, const Vector3& position, const Quaternion& rotation) {
  const WaypointStop* stop = route.CurrentStop();
  const CEnemyElement* goal = stop ? stop->lookAt : route.next;
  if (goal) return RotationToward(goal->WorldPosition(), position, rotation);
  return stop ? rotation : Quaternion::Identity;
}

Quaternion ScaleAngle(const Quaternion& rotation, float factor) {
  if (factor == 1) return rotation;
  const Vector3 axis = Normalized(rotation.Xyz());
  if (axis == Vector3::Zero) return Quaternion::Identity;
  return Quaternion::FromAxisAngle(axis, 2 * Tresk::AcosF(rotation.w) * factor);
}

}  // namespace

CEnemySpawn::PatrolStart CEnemySpawn::PlanPatrolStart() const {
  PatrolStart start;
  start.position = WorldPosition();
  if (!startWaypoint_) return start;

  start.route.SetCurrentWaypoint(*startWaypoint_);
  if (!startWaypoint_->HasStops() && !start.route.next && startWaypoint_->Previous()) start.route.Reverse();
  start.position = start.route.PlaceOnRoute();
  // It starts already facing its first goal.
  start.rotation = TargetRotationOn(start.route, start.position, Quaternion::Identity);
  if (startWaypoint_->HasStops()) {
    start.state = EnemyState::Wait;
  } else if (start.route.next) {
    start.state = EnemyState::Walk;
  }
  return start;
}

void CEnemySpawn::RouteStart() {
  const PatrolStart start = PlanPatrolStart();
  route_ = start.route;
  position_ = start.position;
  rotation_ = targetRotation_ = start.rotation;
  ChangeState(start.state);
  // Partners set out together: one who walks off at once tells the other, as if he had just come back.
  if (state_ == EnemyState::Walk) MarkArrivalAtStart();
}

void CEnemySpawn::EnterWait() {
  if (route_.stopIndex == 0) MarkArrivalAtStart();
  const WaypointStop* stop = route_.CurrentStop();
  const bool isLong = previousState_ != EnemyState::SaluteEnd && stop && stop->wait >= kLongWait;
  Loop(isLong ? EnemyClip::LongWait : EnemyClip::Wait);
}

void CEnemySpawn::UpdateWait(float dt) {
  if (WaitingForPartner()) {
    if (!route_.current->HasStops() && !FacesTarget()) ChangeState(EnemyState::Turn);
    return;
  }
  route_.stopTimer += dt;
  const WaypointStop* stop = route_.CurrentStop();
  if (stop ? route_.stopTimer >= stop->wait : HasFadedIn(system_.NewestEntry())) NextStop();
}

void CEnemySpawn::NextStop() {
  ++route_.stopIndex;
  if (!route_.CurrentStop()) {
    if (!route_.next) route_.Reverse();
    if (route_.next) return TurnOrChangeTo(EnemyState::Walk);
    // A waypoint that leads nowhere repeats its stops.
    route_.stopIndex = 0;
  }
  TurnOrChangeTo(EnemyState::Wait);
  if (state_ == EnemyState::Wait) route_.stopTimer = 0;
}

void CEnemySpawn::EnterWalk() {
  // A U-turn ends on the walk's own pose, with one foot or the other in front.
  const bool afterUTurn = previousState_ == EnemyState::UTurn;
  const float phase = afterUTurn && !route_.current->UTurnsRight() ? 0.5f : 0;
  PlayClip(EnemyClip::WalkLoop, {.loop = true, .blend = !afterUTurn, .startPhase = phase});
}

void CEnemySpawn::UpdateWalk(float) {
  const Vector3 oldPosition = position_;
  route_.travelled += system_.RootMotion().position.z;
  if (route_.travelled >= route_.segmentLength) ArriveAtWaypoint();
  position_ = route_.PlaceWithRoundedCorners(partner_ ? startWaypoint_ : nullptr);
  if (state_ != EnemyState::Walk) {
    ComputeTargetRotation();
  } else if (position_ != oldPosition) {
    rotation_ = targetRotation_ = LookRotation(position_ - oldPosition);
  }
}

void CEnemySpawn::ArriveAtWaypoint() {
  const float overshoot = route_.travelled - route_.segmentLength;
  route_.SetCurrentWaypoint(*route_.next);
  if (route_.current->HasStops()) return ChangeState(EnemyState::WalkEnd);
  if (!route_.next) {
    route_.Reverse();
    return ChangeState(route_.next ? EnemyState::RouteEnd : EnemyState::Inactive);
  }
  MarkArrivalAtStart();
  if (WaitingForPartner()) return TurnOrChangeTo(EnemyState::Wait);
  ComputeTargetRotation();
  route_.travelled = overshoot;
}

void CEnemySpawn::EnterStop() {
  const float phase = system_.GetAnimationPhase();
  const bool early =
      previousState_ == EnemyState::Walk && phase >= kFirstStrideBegin && phase <= kFirstStrideEnd;
  PlayOnce(early ? EnemyClip::WalkEndEarly : EnemyClip::WalkEnd);
}

void CEnemySpawn::UpdateWalkEnd(float) {
  if (system_.IsAnimationFinished()) TurnOrChangeTo(EnemyState::Wait);
}

void CEnemySpawn::UpdateRouteEnd(float) {
  if (!system_.IsAnimationFinished()) return;
  route_.stopTimer = 0;
  if (!WaitingForPartner()) return ChangeState(EnemyState::UTurn);
  ComputeTargetRotation();
  ChangeState(EnemyState::Turn);
}

void CEnemySpawn::EnterTurn() {
  const float degrees =
      AngleBetweenDirections(Forward(rotation_), Forward(targetRotation_)) * Tresk::RadToDeg;
  const EnemyTurn turn = degrees >= kHalfTurnDegrees ? ChooseEnemyTurn(180, !route_.current->UTurnsRight())
                                                     : ChooseEnemyTurn(degrees, IsTargetCounterClockwise());
  turnFactor_ = turn.factor;
  PlayOnce(turn.clip);
}

void CEnemySpawn::UpdateTurn(float) {
  RotateToward(ScaleAngle(system_.RootMotion().rotation, turnFactor_));
  if (!system_.IsAnimationFinished()) return;
  rotation_ = targetRotation_;
  ResumeAfterTurn();
}

void CEnemySpawn::EnterUTurn() {
  PlayOnce(route_.current->UTurnsRight() ? EnemyClip::UTurnRight : EnemyClip::UTurnLeft);
}

void CEnemySpawn::UpdateUTurn(float) {
  rotation_ = rotation_ * system_.RootMotion().rotation;
  if (!system_.IsAnimationFinished()) return;
  MarkArrivalAtStart();
  ComputeTargetRotation();
  rotation_ = targetRotation_;
  ChangeState(EnemyState::Walk);
}

void CEnemySpawn::ResumeRoute() {
  ComputeTargetRotation();
  if (FacesTarget()) return ResumeAfterTurn();
  ChangeState(EnemyState::Turn);
}

void CEnemySpawn::ResumeAfterTurn() {
  if (route_.CurrentStop()) {
    route_.stopTimer = 0;
    ChangeState(EnemyState::Wait);
  } else if (WaitingForPartner()) {
    ChangeState(EnemyState::Wait);
  } else if (route_.next) {
    ChangeState(EnemyState::Walk);
  }
}

void CEnemySpawn::TurnOrChangeTo(EnemyState state) {
  ComputeTargetRotation();
  ChangeState(FacesTarget() ? state : EnemyState::Turn);
}

void CEnemySpawn::MarkArrivalAtStart() {
  if (route_.current != startWaypoint_) return;
  // One who is back at his post while his partner's arrival waits for him leaves at once, and is no news.
  if (waitsSince_ != 0 && partner_ && IsPartnerBack()) return;
  arrivalMark_ = Game::World().FrameCounter() + 1;
  if (waitsSince_ == 0) waitsSince_ = arrivalMark_;
}

bool CEnemySpawn::IsAtFirstStopOfStart() const {
  return route_.current == startWaypoint_ && route_.stopIndex == 0 && route_.stopTimer == 0;
}

bool CEnemySpawn::IsPartnerBack() const {
  const uint32_t now = Game::World().FrameCounter();
  const uint32_t back = partner_->arrivalMark_;
  // An arrival is seen in the frame after it; one that came while this guard already waited is seen as soon
  // as he looks, whatever kept him from looking then.
  return back == now || (waitsSince_ != 0 && waitsSince_ <= back && back < now);
}

bool CEnemySpawn::WaitingForPartner() const { return partner_ && IsAtFirstStopOfStart() && !IsPartnerBack(); }

void CEnemySpawn::ForgetWaitOnceSetOut() {
  if (state_ == EnemyState::Walk || !IsAtFirstStopOfStart()) waitsSince_ = 0;
}

void CEnemySpawn::ComputeTargetRotation() {
  targetRotation_ = TargetRotationOn(route_, position_, rotation_);
}

void CEnemySpawn::FaceToward(const Vector3& point) {
  targetRotation_ = RotationToward(point, position_, rotation_);
}

bool CEnemySpawn::IsTargetCounterClockwise() const {
  return Cross(Forward(rotation_), Forward(targetRotation_)).y > 0;
}

void CEnemySpawn::RotateToward(const Quaternion& delta) {
  const Vector3 goal = Forward(targetRotation_);
  const float sideBefore = Cross(Forward(rotation_), goal).y;
  rotation_ = rotation_ * delta;
  const Vector3 facing = Forward(rotation_);
  const bool passed = Dot(facing, goal) > 0 && Cross(facing, goal).y * sideBefore <= 0;
  if (passed) rotation_ = targetRotation_;
}

void CEnemySpawn::TurnTowardTarget(float dt) {
  if (FacesTarget()) return;
  RotateToward(YawRotation((IsTargetCounterClockwise() ? kAlertTurnRate : -kAlertTurnRate) * dt));
}
