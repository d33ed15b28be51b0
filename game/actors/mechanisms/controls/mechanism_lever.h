#pragma once

#include "game/actors/mechanisms/clip_mechanism.h"

enum class LeverState { None = -1, Disabled, Enabling, Ready, Pulled, Disabling };

/// Pulled by a hero while it is On, it forces those of its dependents that are not driven. It has no output.
class CMechanismLever final : public CClipMechanism<LeverState, LeverState::Disabled, LeverState::Ready> {
 public:
  static constexpr MechanismKind kKind = MechanismKind::Lever;

  explicit CMechanismLever(int id) : CClipMechanism(id, kKind) {}

  std::optional<float> RayTest(const Tresk::Vector3& origin, const Tresk::Vector3& direction) override {
    return RayTestPickBox(origin, direction);
  }
  void ApplyState() override;
  void Update() override;
  bool Activate(bool value) override;
  MechanismForce GetForce() const override { return {forceMode_, pulled_}; }

 private:
  bool LoadExtra(CTaggedStream& stream) override;
  void SaveExtra(CTaggedStream& stream) const override;
  /// Whether the chain that its pull started still runs.
  bool IsHeldByCamera() const;

  ForceMode forceMode_ = ForceMode::SwitchOn;
  bool pulled_ = false;
};
