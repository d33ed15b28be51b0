#pragma once

#include "game/actors/animals/flock_animal.h"
#include "game/actors/mechanisms/mechanism.h"

class CPlayer;

/// Chickens that wander inside a circle and scatter from the current hero. They take part in no puzzle and no
/// checkpoint, and exist for as long as the flock's visuals do.
class CMechanismFlock final : public CMechanism {
 public:
  static constexpr MechanismKind kKind = MechanismKind::Flock;

  explicit CMechanismFlock(int id);

  void CreateVisuals() override;
  void ReleaseVisuals() override;
  void ApplyState() override {}
  void Update() override;
  MechanismForce GetForce() const override;

  std::span<const Tresk::PoolPtr<FlockAnimal>> Animals() const { return animals_; }

 private:
  bool LoadExtra(CTaggedStream& stream) override;
  void SaveExtra(CTaggedStream& stream) const override;
  void CreateMarker();
  void SpawnAnimals();
  float AlertRadiusSq() const;
  void Flee(const CPlayer& hero);
  Tresk::Vector3 FleeTarget(const FlockAnimal& animal, const Tresk::Vector3& threat) const;
  void Separate();
  void SeparatePair(FlockAnimal& first, FlockAnimal& second) const;
  void UpdateWander(float dt);
  void NewWanderTarget(FlockAnimal& animal) const;

  float radius_ = 2;
  uint8_t animalCount_ = 1;
  /// Seconds until one idle animal is sent wandering.
  float wanderTimer_ = 5;
  Tresk::Array<Tresk::PoolPtr<FlockAnimal>> animals_;
};
