/*
 * Runs a tree of clocks in which each child's time step is scaled from its parent's.
 */
#include "engine/core/time/clock.h"

#include "engine/core/time/time_globals.h"

namespace Tresk {

PoolPtr<Clock> Clock::CreateChild(Clock* parent) {
  PoolPtr<Clock> clock = MakePooled<Clock>(ContainerAllocator::Default());
  clock->LinkAsFirstChild(parent ? parent : &TimeGlobals::Root());
  return clock;
}

Clock::~Clock() {
  // A zero step clears delta throughout the subtree, so detached clocks do not keep the last one.
  for (Clock* clock = FirstChild(); clock; clock = clock->NextInPreOrder(this)) clock->Step(0.0f);
  while (Clock* child = FirstChild()) child->Unlink();
}

void Clock::Advance(float seconds) {
  Step(seconds);
  for (Clock* clock = FirstChild(); clock; clock = clock->NextInPreOrder(this)) {
    // Pre-order has already stepped the parent, so its delta is current: 0.02 at speed 0.5 gives
    // 0.01, and a stopped parent gives 0.
    clock->Step(clock->Parent()->delta * clock->speed);
  }
}

void Clock::Step(float seconds) {
  delta = running ? seconds : 0.0f;
  previousTime = time;
  time += delta;
}

}  // namespace Tresk
