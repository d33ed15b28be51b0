#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/actors/heroes/hero_types.h"
#include "game/actors/heroes/target_marker.h"
#include "game/base/input_context.h"
#include "game/base/keys.h"

class CEnemySpawn;
class CMechanism;
class CPlayer;

/// Proposes one thing near the current hero for the pad's action buttons, and marks it on the ground:
/// `Game::World().PadIndicator()`. In mouse mode it has no marker, but still finds its targets.
class CPadTargetIndicator {
 public:
  /// At the start of a level.
  void Reset();
  /// At the end of a level: despawns the marker and forgets the targets.
  void EndLevel();
  void Update();
  /// Looks again for the guards that carry keys.
  void FindNearby();

  /// None unless the player is in control.
  PadTargetKind GetTargetKind() const;
  /// The nearest guard with a key, on screen or not; null when there is none.
  CEnemySpawn* NearestKeyGuard() const;
  bool IsKeyGuardOnScreen(int key) const;
  /// Null in mouse mode.
  const TargetMarker* Indicator() const { return indicator_ ? &*indicator_ : nullptr; }

  /// By key: the guards that carry one which has not been found yet.
  std::array<CEnemySpawn*, kKeyCount> keyGuards{};
  /// Bit k is set while the guard of key k is on screen.
  uint32_t keyGuardsOnScreen = 0;
  int nearestKey = kNoLevelKey;
  /// The world clears it every frame, and a sun trigger that Averan could use puts itself here.
  CMechanism* sunTarget = nullptr;
  CMechanism* mechanismTarget = nullptr;
  /// The hero to exchange statues with.
  int heroTarget = Hero::kNone;

 private:
  /// One of the three, or none.
  struct Target {
    Tresk::Vector3 Position() const;
    bool operator==(const Target&) const = default;

    const CEnemySpawn* guard = nullptr;
    const CMechanism* mechanism = nullptr;
    const CPlayer* hero = nullptr;
  };

  void ClearKeyGuards();
  void ClearTargets();
  void FindMechanism(const CPlayer& hero);
  void FindHero(const CPlayer& hero);
  Target TargetToShow() const;
  /// Makes the indicator while the pad is in use, and removes it while it is not.
  void ShowForPadOnly();
  void UpdateIndicator();

  std::optional<TargetMarker> indicator_;
  Target shownTarget_;
  float alpha_ = 0;
};

/// The indicator's target, for the input manager.
PadTarget ReadPadTarget();
