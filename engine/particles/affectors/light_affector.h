#pragma once

#include <optional>

#include "engine/particles/particle_affector.h"

namespace Tresk {

class LightObject;
class Scene;
class SceneNode;

/// Gives an effect a point light, whose reach grows when a timed event starts it and shrinks when one stops
/// it. It starts switched off. It never touches the particles, but its time passes only in Apply.
class ParticleAffectorLight final : public ParticleAffector {
 public:
  explicit ParticleAffectorLight(ParticleLayer& owner);
  ~ParticleAffectorLight() override;

  /// Leaves "enabled" alone.
  void SetProperties(const PropertyList& list) override;
  /// When switched off it stays enabled until the light has died away.
  void SetEnabled(bool on) override;
  void Reset() override;
  void Apply(ParticleList particles, ParticleKind kind, float dt) override;
  bool AppliesToNewParticles() const override { return true; }

 private:
  enum class State { Off, Lit, Attack, Decay };

  const PropertyTable& Properties() const override;
  void OnPropertySet(NameView property) override;

  Scene& OwningScene() const;
  /// Null when there is none. The scene owns both and may destroy them, so no pointer is kept.
  SceneNode* FindNode() const;
  LightObject* FindLight() const;

  void CreateLight();
  void PlaceNode();
  void SetReach(float reach);
  void Attack(float dt);
  void Decay(float dt);
  void TurnOff();

  Vector3 position_;  ///< In the particles' space.
  Color color_ = Color::White;
  float radius_ = 5;
  float attackLength_ = 2, decayLength_ = 2;  ///< Seconds.

  State state_ = State::Off;
  float stateTime_ = 0;
  InternedString nodeName_;
  std::optional<uint64_t> lightId_;
};

}  // namespace Tresk
