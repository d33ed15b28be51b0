/*
 * Turns a guard's kind and size into the models he wears and fixes weapon and hat to his bones.
 * Dress only records the assets, so it has to run before the visual is built from them.
 */
#include "game/actors/enemies/enemy_system.h"

#include "game/framework/app/startup_names.h"

namespace {

constexpr int kWeaponSlot = 1;
constexpr int kHatSlot = 2;
constexpr int kGuardShadowSlot = 3;

using namespace Asset;
// Indexed by kind, then size. Rows without a third entry keep the default kNone, so a hat
// requested for a pirate still leaves HasHat false.
constexpr EnemyModel kModels[kEnemyKindCount][kEnemySizeCount] = {
    {{kPirateSmall, kKnife}, {kPirateBig, kLance2}},
    {{kRedscarfSmall, kSword1}, {kRedscarfBig, kLance2}},
    {{kSoldierSmall, kSword2}, {kSoldierBig, kLance2}},
    {{kHenchmanSmall, kSword1, kHenchmanSmallHat}, {kHenchmanBig, kLance1, kHenchmanBigHat}},
};

}  // namespace

const EnemyModel& EnemyModelOf(EnemyKind kind, EnemySize size) {
  return kModels[static_cast<int>(kind)][static_cast<int>(size)];
}

void CEnemySystem::Dress(EnemyKind kind, EnemySize size, bool withHat) {
  const EnemyModel& model = EnemyModelOf(kind, size);
  size_ = size;
  bodyAsset = model.body;
  weaponAsset_ = model.weapon;
  hatAsset_ = withHat ? model.hat : Asset::kNone;
}

void CEnemySystem::SetWeaponDrawn(bool drawn) {
  const bool inHand = drawn || size_ == EnemySize::Big;
  const StartupName dock = inHand ? StartupName::DockWeaponHand : StartupName::DockWeaponSheath;
  visual.AttachSlotToBone(kWeaponSlot, StartupNames::Get(dock));
}

void CEnemySystem::BuildVisual() {
  AddShadow(kGuardShadowSlot);
  AddModel(weaponAsset_, kWeaponSlot);
  // The slot is filled first, then docked. Building starts from the undrawn pose, which still puts
  // a big guard's weapon in his hand.
  SetWeaponDrawn(false);
  if (AddModel(hatAsset_, kHatSlot)) {
    const StartupName dock =
        size_ == EnemySize::Big ? StartupName::DockBigHenchmanHat : StartupName::DockSmallHenchmanHat;
    visual.AttachSlotToBone(kHatSlot, StartupNames::Get(dock));
  }
}
