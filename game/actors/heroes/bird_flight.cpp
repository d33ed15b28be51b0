/*
 * Moves the bird by turning its facing and its heading separately towards their targets, then
 * stepping along the heading. Each steering method picks a speed and the target rotations and ends
 * in FlightStep, which alone advances position and height. Apply sets the rates beforehand, and
 * the speed carries over between calls.
 */
#include "game/actors/heroes/bird_flight.h"

#include <algorithm>

#include "game/actors/characters/facing.h"

namespace {

constexpr float kDriftSpeedLimit = 2;
constexpr float kErrandSpeedLimit = 5;
constexpr float kErrandAcceleration = 4;
constexpr float kHeightRate = 1.5f;

}  // namespace

void BirdFlight::Apply(const FlightSettings& settings) {
  if (settings.fromStandstill) speed = 0;
  speedGain = settings.speedGain.value_or(speedGain);
  visualTurnRate = settings.visualTurnRate;
  headingTurnRate = settings.headingTurnRate;
}

void BirdFlight::RestAt(const Tresk::Transform& world) {
  targetPosition = Flattened(world.position);
  targetHeight = world.position.y;
  targetVisualRotation = targetHeading = world.rotation;
  JumpToTarget();
}

void BirdFlight::JumpToTarget() {
  position = targetPosition;
  height = targetHeight;
  visualRotation = targetVisualRotation;
  heading = targetHeading;
}

void BirdFlight::SteerHeading(float dt, float deadZone) {
  float distance = Distance(position, targetPosition);
  // Applies only at rest. With a dead zone of 0.5, a target 0.3 away leaves the speed at zero;
  // once moving, the full distance counts, so the bird goes all the way.
  if (speed == 0) distance = std::max(distance - deadZone, 0.0f);
  speed = std::min(speedGain * distance, kDriftSpeedLimit);
  if (distance > 0) targetHeading = LookRotation(targetPosition - position);
  FlightStep(dt);
}

void BirdFlight::SteerDirect(float dt) {
  speed = speedGain * Distance(position, targetPosition);
  FlyAsFacing(dt);
}

void BirdFlight::SteerAccelerate(float dt) {
  speed = std::min(speed + kErrandAcceleration * dt, kErrandSpeedLimit);
  FlyAsFacing(dt);
}

void BirdFlight::FlyAsFacing(float dt) {
  // At the target there is no direction to look in, so the old facing stays.
  if (DistanceSquaredToTarget() > 0) targetVisualRotation = LookRotation(targetPosition - position);
  // Movement follows the facing as it was before this step's turn.
  targetHeading = heading = visualRotation;
  FlightStep(dt);
}

void BirdFlight::FlightStep(float dt) {
  visualRotation = RotateTowards(visualRotation, targetVisualRotation, visualTurnRate * dt);
  heading = RotateTowards(heading, targetHeading, headingTurnRate * dt);
  // The step is capped at the distance left, so a long frame cannot overshoot.
  height = Tresk::MoveTowards(height, targetHeight, kHeightRate * dt);
  // The heading is tilted after a take-off from a leaning shoulder.
  position += Flattened(Forward(heading)) * std::min(speed * dt, Distance(position, targetPosition));
}
