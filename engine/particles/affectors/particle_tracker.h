#pragma once

#include "engine/particles/particle.h"

namespace Tresk {

/// A value that an affector keeps for each particle that it has met, found by the particle's place in its
/// pool.
template <class State>
class ParticleTracker {
 public:
  /// Calls `visit(particle, state, isFresh)` for each particle. A fresh state is for the visitor to fill: the
  /// particle is new, or was not tracked. A pass without new particles forgets those that it did not meet.
  template <class Visit>
  void ForEach(ParticleList particles, Visit visit) {
    ++pass_;
    bool metNewParticle = false;
    for (Particle* particle : particles) {
      if (particle->poolIndex >= slots_.Size()) slots_.Resize(2 * size_t{particle->poolIndex} + 1);
      Slot& slot = slots_[particle->poolIndex];
      metNewParticle |= particle->IsNew();
      visit(*particle, slot.state, particle->IsNew() || slot.lastPass < oldestKeptPass_);
      slot.lastPass = pass_;
    }
    if (!metNewParticle) oldestKeptPass_ = pass_;
  }

 private:
  struct Slot {
    State state{};
    uint64_t lastPass = 0;
  };

  Array<Slot> slots_;
  uint64_t pass_ = 0;
  uint64_t oldestKeptPass_ = 1;
};

}  // namespace Tresk
