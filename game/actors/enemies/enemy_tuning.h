#pragma once

#include "engine/core/math/color.h"
#include "game/actors/enemies/enemy_clips.h"
#include "game/base/enemy_kind.h"

struct SightCone {
  float distanceMax = 0;
  /// The half-angle, in radians.
  float aperture = 0;
};

/// How one kind and size of guard sees. Times are in seconds.
struct EnemyPerception {
  /// Nearer than this a hero is recognised at once, whatever the facing and the walls.
  float distanceMin = 0;
  /// Up to here the gauge fills in fillTimeNear; at the far end of the alert cone it takes fillTimeFar.
  float distanceMed = 0;
  float fillTimeNear = 0;
  float fillTimeFar = 0;
  float drainTime = 0;
  /// For how long a sighting alerts the guard's danger zone.
  float zoneAlert = 0;
  SightCone calm;
  SightCone alert;
};

struct EnemyLineTuning {
  /// From one dot to the next.
  float segmentSize = 0;
  float widthScale = 0;
  float marginStart = 0;
  float marginEnd = 0;
  /// The part of its segment that a dot covers while the gauge is empty.
  float dotCompletionStart = 0;
  /// Below this value of the gauge the line is translucent.
  float fadeInGauge = 0;
  Tresk::Color colorBegin;
  Tresk::Color colorFinal;
};

/// Distances are along the route, and rates are alpha per second.
struct EnemyTrailTuning {
  float appearFront = 0;
  float appearBehind = 0;
  float globalRate = 1;
  float onRate = 1;
  float offRate = 1;
};

void LoadEnemyTuning();
void LoadEnemyLineTuning();
void LoadEnemyTrailTuning();

const EnemyPerception& PerceptionOf(EnemyKind kind, EnemySize size);
/// The seconds over which that clip fades in.
float EnemyBlendDuration(EnemySize size, EnemyClip clip);
const EnemyLineTuning& LineTuning();
const EnemyTrailTuning& TrailTuning();
