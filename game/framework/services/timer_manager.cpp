/*
 * Ramps clock speeds linearly: SetSpeed fixes a rate and a time, which Update then uses up on the
 * root delta rather than on the delta of the clock being changed. Init has to run first, since it
 * creates the clocks that the other methods dereference.
 */
#include "game/framework/services/timer_manager.h"

#include "engine/core/time/time_globals.h"

bool CTimerManager::Init() {
  for (ClockRecord& record : records_) record.clock = Tresk::Clock::CreateChild();
  return CManagerBase::Init();
}

void CTimerManager::Update() {
  const float dt = Tresk::TimeGlobals::Root().delta;
  for (ClockRecord& record : records_) {
    if (record.remaining <= 0.0f) continue;
    record.remaining -= dt;
    if (record.remaining > 0.0f) {
      // Going from speed 1 to 0 over 0.5 s gives a rate of -2, so a frame of 0.1 s takes off 0.2.
      record.clock->speed += record.rate * dt;
    } else {
      record.remaining = 0.0f;
      // The last step assigns the target, so neither rounding nor a long frame can overshoot it.
      record.clock->speed = record.targetSpeed;
    }
  }
}

void CTimerManager::Shutdown() {
  CManagerBase::Shutdown();
  for (ClockRecord& record : records_) {
    record.clock->DetachAll();
    record = {};
  }
}

void CTimerManager::SetSpeed(TimerClock which, float speed, float rampTime) {
  ClockRecord& record = records_[static_cast<int>(which)];
  record.targetSpeed = speed;
  record.remaining = rampTime;
  if (rampTime > 0.0f) {
    record.rate = (speed - record.clock->speed) / rampTime;
  } else {
    record.clock->speed = speed;
  }
}

void CTimerManager::ResetSpeeds() {
  for (const TimerClock which : {TimerClock::Interface, TimerClock::Game, TimerClock::Cinematic})
    SetSpeed(which, 1.0f);
}
