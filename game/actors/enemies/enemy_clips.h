#pragma once

/// The clips of a guard's body, by their place in its animation set. Left is anticlockwise from above.
enum class EnemyClip {
  Wait,
  LongWait,
  Suspicious,
  Alerted,
  CatchHero,
  WalkLoop,
  WalkEnd,
  /// For a walk that ends in its first stride.
  WalkEndEarly,
  WalkEndSpare,
  UTurnRight,
  UTurnLeft,
  TurnRight15,
  TurnRight45,
  TurnRight90,
  TurnRight135,
  TurnLeft15,
  TurnLeft45,
  TurnLeft90,
  TurnLeft135,
  AlertWait,
  AlertSuspicious,
  Salute,
};

inline constexpr int kEnemyClipCount = static_cast<int>(EnemyClip::Salute) + 1;

/// The clip that turns a guard on the spot, and what its root rotation must be multiplied by.
struct EnemyTurn {
  EnemyClip clip = EnemyClip::TurnRight15;
  float factor = 1;
};

constexpr EnemyTurn ChooseEnemyTurn(float degrees, bool left) {
  constexpr float kClipDegrees[] = {15, 45, 90, 135};
  const int angleClass = degrees < 30 ? 0 : degrees < 60 ? 1 : degrees < 120 ? 2 : 3;
  const int first = static_cast<int>(left ? EnemyClip::TurnLeft15 : EnemyClip::TurnRight15);
  return {static_cast<EnemyClip>(first + angleClass), degrees / kClipDegrees[angleClass]};
}
