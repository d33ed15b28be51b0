#pragma once

#include "game/actors/characters/character_system.h"
#include "game/base/enemy_kind.h"

/// The assets of one kind and size of guard.
struct EnemyModel {
  int body = Asset::kNone;
  int weapon = Asset::kNone;
  int hat = Asset::kNone;
};

const EnemyModel& EnemyModelOf(EnemyKind kind, EnemySize size);

/// What is seen of a guard: body, weapon, hat and shadow.
class CEnemySystem final : public CCharacterSystem {
 public:
  /// Chooses the models for the next Build.
  void Dress(EnemyKind kind, EnemySize size, bool withHat);
  /// A big guard's weapon is always in his hand; a small one's is sheathed unless it is drawn.
  void SetWeaponDrawn(bool drawn);
  bool HasHat() const { return hatAsset_ != Asset::kNone; }

 private:
  void BuildVisual() override;

  EnemySize size_ = EnemySize::Small;
  int weaponAsset_ = Asset::kNone;
  int hatAsset_ = Asset::kNone;
};
