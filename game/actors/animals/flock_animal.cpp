/*
 * Runs one chicken as a state machine that idles and fidgets until it is given a target, then
 * walks or runs there. Update calls the handler of the current state, which may change the state,
 * and then places the body. The state says what the animal plays, while the mode says why it
 * moves, sets how fast it turns and tells the flock whether it may be sent off. Spawn has to come
 * first, as Update does nothing without a built body.
 */
#include "game/actors/animals/flock_animal.h"

#include "engine/core/math/game_random.h"
#include "game/actors/characters/facing.h"
#include "game/framework/game.h"

using Tresk::Quaternion;
using Tresk::Vector3;

namespace {

constexpr Vector3 kShadowScale{0.5f, 0.5f, 0.5f};
/// Seconds, from one idle loop to the other.
constexpr float kIdleFade = 0.3f;
// Of changing to the other idle loop at the end of a cycle.
constexpr float kLeaveIdleChance = 0.06f;
constexpr float kLeaveIdleAltChance = 0.03f;
/// Within this distance of its target an animal gives up its facing for the straight line.
constexpr float kHomingDistance = 0.2f;

float Draw() { return RandomFloat01(Game::Random()); }

// Parts of the remaining angle per second, as a turn begins.
constexpr float kFleeTurnRate = 15;
constexpr float kWanderTurnRate = 5;
constexpr float kFreeTurnRate = 1;
// Parts of the remaining angle per second, gained in each second of a turn.
constexpr float kFleeTurnAcceleration = 20;
constexpr float kCalmTurnAcceleration = 10;

float StartingTurnRate(AnimalMode mode) {
  return mode == AnimalMode::Flee     ? kFleeTurnRate
         : mode == AnimalMode::Wander ? kWanderTurnRate
                                      : kFreeTurnRate;
}

float TurnAcceleration(AnimalMode mode) {
  return mode == AnimalMode::Flee ? kFleeTurnAcceleration : kCalmTurnAcceleration;
}

}  // namespace

void CAnimalSystem::BuildVisual() {
  AddShadow(kShadowSlot);
  visual.SetSlotScale(kShadowScale, kShadowSlot);
}

void FlockAnimal::Spawn(const Vector3& at) {
  if (system_.IsBuilt()) return;
  mode = AnimalMode::Free;
  // None makes the ChangeState below count as a change and lets StartIdling know a first start.
  // Build has to precede it, because entering a state plays a clip.
  state_ = previousState_ = AnimalState::None;
  position = target = at;
  rotation_ = YawRotation(Draw() * Tresk::TwoPi);
  system_.bodyAsset = Asset::kChicken;
  system_.Build();
  ChangeState(Draw() < 0.5f ? AnimalState::Idle : AnimalState::IdleAlt);
  system_.visual.SetTransform({position, rotation_});
}

void FlockAnimal::Update(float dt) {
  if (!system_.IsBuilt()) return;
  Handlers(state_).Update(*this, dt);
  system_.visual.SetTransform({position, rotation_});
  system_.UpdateBlend(dt);
}

void FlockAnimal::SetTarget(const Vector3& point, AnimalMode newMode) {
  mode = newMode;
  target = Flattened(point);
  // Each new target starts the turn afresh, even when the state and its clip stay the same.
  turnRate_ = StartingTurnRate(mode);
  if (position == target) return ChangeState(AnimalState::IdleAlt);
  ChangeState(mode == AnimalMode::Flee ? AnimalState::Run : AnimalState::Walk);
}

Vector3 FlockAnimal::Facing() const { return Forward(rotation_); }

ActorStateHandlers<FlockAnimal> FlockAnimal::Handlers(AnimalState state) {
  using Self = FlockAnimal;
  // The rows follow AnimalState from Idle on, so a new state needs its row at the same place. None
  // has no row.
  static constexpr ActorStateHandlers<Self> kTable[] = {
      {&Self::EnterIdle, &Self::UpdateIdle},     {&Self::EnterIdleAlt, &Self::UpdateIdleAlt},
      {&Self::EnterFidget, &Self::UpdateFidget}, {&Self::EnterWalk, &Self::UpdateWalk},
      {&Self::EnterRun, &Self::UpdateRun},       {&Self::EnterRecover, &Self::UpdateRecover},
  };
  return StateRow(kTable, state);
}

void FlockAnimal::ChangeState(AnimalState state) {
  // A new target during a walk therefore doesn't restart the clip.
  if (state == state_) return;
  previousState_ = state_;
  // Both fields are set before Enter, since StartIdling reads previousState_.
  state_ = state;
  Handlers(state).Enter(*this);
}

void FlockAnimal::Play(AnimalClip clip, bool loop, float startPhase) {
  system_.PlayAnimation(static_cast<int>(clip), {.loop = loop, .blend = true, .startPhase = startPhase});
}

void FlockAnimal::StartIdling(AnimalClip clip, AnimalState otherIdle) {
  // The animals of a new flock must not move in step.
  Play(clip, true, previousState_ == AnimalState::None ? Draw() : 0);
  if (previousState_ == otherIdle) system_.SetBlendDuration(kIdleFade);
}

void FlockAnimal::UpdateIdle(float) {
  // The lot is drawn only when a cycle ends, so the chance holds per cycle and doesn't depend on
  // the frame rate.
  if (system_.HasAnimationWrapped() && Draw() < kLeaveIdleChance) ChangeState(AnimalState::IdleAlt);
}

void FlockAnimal::UpdateIdleAlt(float) {
  if (!system_.HasAnimationWrapped()) return;
  // This loop never runs for a second cycle by its own choice: 3 times in 100 it gives way to
  // Idle, otherwise to a fidget, which leads back here.
  ChangeState(Draw() < kLeaveIdleAltChance ? AnimalState::Idle : AnimalState::Fidget);
}

void FlockAnimal::EnterFidget() {
  const float choice = Draw();
  // FidgetA and FidgetC get 30 in 100 each, FidgetB the other 40; a draw of 0.45 gives FidgetC.
  Play(choice < 0.3f   ? AnimalClip::FidgetA
       : choice < 0.6f ? AnimalClip::FidgetC
                       : AnimalClip::FidgetB,
       false);
}

void FlockAnimal::UpdateFidget(float) {
  if (system_.IsAnimationFinished()) ChangeState(AnimalState::IdleAlt);
}

void FlockAnimal::UpdateWalk(float dt) {
  if (!MoveToTarget(dt)) return;
  // From here on the flock may pick it again.
  mode = AnimalMode::Free;
  ChangeState(AnimalState::IdleAlt);
}

void FlockAnimal::UpdateRun(float dt) {
  // Recover frees the mode on entry and gives way to IdleAlt at the next Update, unless a new
  // target comes first.
  if (MoveToTarget(dt)) ChangeState(AnimalState::Recover);
}

bool FlockAnimal::MoveToTarget(float dt) {
  if (position == target) return true;
  const Vector3 straight = Normalized(target - position);
  TurnTo(LookRotation(straight), dt);

  const float distance = Distance(position, target);
  // The clip sets the pace: this is its own forward motion, so dt has no part in it.
  const float step = system_.RootMotion().position.z;
  if (step >= distance) {
    // Landing exactly on the target stops the animal from overshooting, and makes the test for
    // equality above dependable.
    position = target;
    return true;
  }
  // From 0.2 away it moves where it faces, at 0.1 halfway between that and the straight line. An
  // animal that turns too slowly would otherwise circle its target.
  position += Normalized(Lerp(straight, Facing(), Tresk::Saturate(distance / kHomingDistance))) * step;
  return false;
}

void FlockAnimal::TurnTo(const Quaternion& heading, float dt) {
  if (rotation_ == heading) return;
  turnRate_ += TurnAcceleration(mode) * dt;
  // In flight, a first step of 0.02 seconds raises the rate from 15 to 15.4 and turns 0.308 of the
  // remaining angle.
  const float share = turnRate_ * dt;
  // Written this way round, the test also catches a share that is not a number.
  if (!(share < 1)) {
    rotation_ = heading;
    return;
  }
  const Quaternion goal = rotation_ == heading * -1 ? rotation_ * YawRotation(Tresk::HalfPi) : heading;
  rotation_ = Normalized(QuaternionSlerp(rotation_, goal, Tresk::Saturate(share)));
}
