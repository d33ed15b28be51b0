#pragma once

#include "game/actors/mechanisms/clip_mechanism.h"

enum class StatueSupport { None, Ground, Stand, Plate, Carried };
enum class StatueState { None = -1, PutOnStand, OnStand, Lifted, PutOnPlate, OnPlate };

/// What heroes carry to stands and plates. To put it down, set its Cell and call AttachToSupport.
class CMechanismStatue final
    : public CClipMechanism<StatueState, StatueState::OnStand, StatueState::OnPlate> {
 public:
  static constexpr MechanismKind kKind = MechanismKind::Statue;

  explicit CMechanismStatue(int id) : CClipMechanism(id, kKind) {}

  /// Only on a stand or a plate.
  bool IsAtCell(GridCell cell) const override;
  void StampDynamicFootprint(CVoxel& grid) override;
  void ApplyState() override;
  void Update() override;
  void UpdateEditor() override;
  /// On a stand it is used through the stand.
  bool IsUsable() const override;
  void SaveCheckpoint() override;
  void RestoreCheckpoint() override;
  MechanismForce GetForce() const override {
    return {static_cast<ForceMode>(support_), supportMechanism_ != nullptr};
  }

  /// Which statue it is; -1 when its model is none of the statues'.
  int GetVariant() const;
  StatueSupport Support() const { return support_; }
  bool IsCarried() const { return support_ == StatueSupport::Carried; }
  /// Whether it has come to rest on a stand or a plate.
  bool IsSettled() const;

  /// From a stand or a plate it is carried once it has been lifted, unless `immediate`.
  void PickUp(bool immediate);
  /// Puts it on the stand or plate at its cell, or else on the ground. Unless `settled` that takes a moment.
  void AttachToSupport(bool settled);
  /// Shows it unless it is carried.
  void UpdateVisibility();
  void MarkOccupiedCell(CVoxel& grid) const;

 private:
  bool IsOnSupport() const { return support_ == StatueSupport::Stand || support_ == StatueSupport::Plate; }
  CMechanism* FindSupport() const;
  void Carry();
  void RefreshGrid() const;

  StatueSupport support_ = StatueSupport::None;
  CMechanism* supportMechanism_ = nullptr;
  /// For the editor.
  int supportId_ = -1;
  GridCell checkpointCell_;
  StatueSupport checkpointSupport_ = StatueSupport::None;
};
