#pragma once

#include "engine/core/math/game_random.h"
#include "engine/core/properties/bound_object.h"
#include "engine/particles/particle.h"
#include "engine/resource/records/particle_system_resource.h"

namespace Tresk {

class ParticleLayer;

/// What emitters and affectors share: an owning layer, a definition, a switch and a random sequence.
class ParticleModule : public BoundObject {
 public:
  /// Seeds the random sequence from the timer, so that two instances of an effect differ.
  explicit ParticleModule(ParticleLayer& owner);
  ParticleModule(const ParticleModule&) = delete;
  ParticleModule& operator=(const ParticleModule&) = delete;

  /// Takes the names and the properties of a definition, which must outlive the module.
  void Configure(const ParticleModuleDefinition& definition);
  /// Takes the definition's properties again.
  void ReloadProperties();

  /// Goes back to the start. Every reset replays the same random sequence.
  virtual void Reset() { random.state = random.seed; }

  ParticleLayer* const owner_layer;
  InternedString name;
  InternedString type_name;
  GameRandom random;
  bool enabled = true;

 protected:
  const PropertyTable& Properties() const override;

  /// One step of the random sequence, scaled to `low`..`high`.
  float Draw(float low, float high) {
    return static_cast<float>(RandomFloat01(random) * (double{high} - low) + low);
  }

 private:
  std::span<const PropertyDefinition> definedProperties_;
};

}  // namespace Tresk
