#pragma once

#include "engine/particles/particle_module.h"

namespace Tresk {

/// Changes the particles of one layer, once a step. It leaves particles of kinds that it does not know alone.
class ParticleAffector : public ParticleModule {
 public:
  using ParticleModule::ParticleModule;

  /// What the resource's timed events call.
  virtual void SetEnabled(bool on) { enabled = on; }

  virtual void Apply(ParticleList particles, ParticleKind kind, float dt) = 0;
  /// Whether Apply is also called on the particles just born, before they are first drawn.
  virtual bool AppliesToNewParticles() const { return false; }
  /// Does the work that Apply left with ParticleGlobals::PushPrepareEntry.
  virtual void PrepareRender(ParticleList, ParticleKind, float /*dt*/) {}
};

}  // namespace Tresk
