#pragma once

#include <array>

#include "engine/core/time/clock.h"
#include "game/base/manager_base.h"

enum class TimerClock { Interface, Game, Cinematic };

/// Owns the game's three clocks, children of the engine's main clock, from Init to Shutdown.
class CTimerManager : public CManagerBase {
 public:
  CTimerManager() : CManagerBase(UpdatePriority::Logic) {}

  bool Init() override;
  void Update() override;
  /// Clocks that others have linked under these pass to the main clock.
  void Shutdown() override;

  Tresk::Clock& GetClock(TimerClock which) const { return *records_[static_cast<int>(which)].clock; }
  /// Changes a clock's speed evenly over `rampTime` seconds, or at once.
  void SetSpeed(TimerClock which, float speed, float rampTime = 0.0f);
  /// All three at speed 1, at once.
  void ResetSpeeds();

 private:
  struct ClockRecord {
    Tresk::PoolPtr<Tresk::Clock> clock;
    float targetSpeed = 1.0f;
    /// Seconds left of the running change.
    float remaining = 0.0f;
    /// Change of speed per second.
    float rate = 0.0f;
  };

  std::array<ClockRecord, 3> records_;
};
