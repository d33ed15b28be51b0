#include <array>

#include "game/actors/animals/mechanism_flock.h"
#include "game/actors/mechanisms/controls/mechanism_clue.h"
#include "game/actors/mechanisms/controls/mechanism_keyhole.h"
#include "game/actors/mechanisms/controls/mechanism_lever.h"
#include "game/actors/mechanisms/controls/mechanism_plate.h"
#include "game/actors/mechanisms/controls/mechanism_sun_trigger.h"
#include "game/actors/mechanisms/controls/mechanism_switch.h"
#include "game/actors/mechanisms/mechanism.h"
#include "game/actors/mechanisms/moving/mechanism_animated.h"
#include "game/actors/mechanisms/moving/mechanism_door.h"
#include "game/actors/mechanisms/moving/mechanism_platform.h"
#include "game/actors/mechanisms/moving/mechanism_special_vek.h"
#include "game/actors/mechanisms/objects/mechanism_chest.h"
#include "game/actors/mechanisms/objects/mechanism_collectible.h"
#include "game/actors/mechanisms/objects/mechanism_hideout.h"
#include "game/actors/mechanisms/objects/mechanism_stand.h"
#include "game/actors/mechanisms/objects/mechanism_statue.h"
#include "game/actors/mechanisms/objects/mechanism_treasure.h"
#include "game/actors/mechanisms/script/mechanism_event.h"
#include "game/actors/mechanisms/script/mechanism_trigger.h"
#include "game/actors/mechanisms/script/mechanism_waypoint_camera.h"

namespace {

enum KindFlag : uint32_t { Usable = 0x1, HoldsStatue = 0x2, ExtraData = 0x4 };

struct StateNames {
  const char* on = nullptr;
  const char* off = nullptr;
};

constexpr StateNames kUnnamed;
constexpr StateNames kLock{"Unlocked", "Locked"};
constexpr StateNames kOpening{"Open", "Closed"};
constexpr StateNames kOnOff{"On", "Off"};
constexpr StateNames kRotation{"Rotated", "Default"};
constexpr StateNames kNotApplicable{"N/A", "N/A"};

struct KindInfo {
  Tresk::PoolPtr<CMechanism> (*create)(int id) = nullptr;
  uint32_t flags = 0;
  StateNames stateNames;
  /// The first trait is the highest of the six bits.
  uint32_t editorTraits = 0;
};

template <class Kind>
Tresk::PoolPtr<CMechanism> Make(int id) {
  return Tresk::MakePooled<Kind>(LevelPool(), id);
}

/// In the order of MechanismKind.
constexpr std::array<KindInfo, kMechanismKindCount> kKinds = {{
    {Make<CMechanismChest>, Usable | ExtraData, kLock, 0b011000},
    {Make<CMechanismClue>, Usable | ExtraData, kLock, 0b111111},
    {Make<CMechanismDoor>, 0, kOpening, 0b111111},
    {Make<CMechanismEvent>, ExtraData, kOnOff, 0b100100},
    {Make<CMechanismKeyhole>, Usable | ExtraData, kLock, 0b111111},
    {Make<CMechanismHideout>, Usable, kUnnamed, 0b000000},
    {Make<CMechanismLever>, Usable | ExtraData, kLock, 0b110111},
    {Make<CMechanismPlatform>, ExtraData, kRotation, 0b100101},
    {Make<CMechanismPlate>, HoldsStatue | ExtraData, kLock, 0b111111},
    {Make<CMechanismStand>, Usable | HoldsStatue | ExtraData, kLock, 0b111111},
    {Make<CMechanismStatue>, Usable, kUnnamed, 0b000000},
    {Make<CMechanismSunTrigger>, Usable, kLock, 0b111111},
    {Make<CMechanismSwitch>, Usable | ExtraData, kLock, 0b111111},
    {Make<CMechanismTrigger>, ExtraData, kOnOff, 0b111111},
    {Make<CMechanismWaypointCamera>, ExtraData, kOnOff, 0b100101},
    {Make<CMechanismAnimated>, 0, kOpening, 0b100111},
    {Make<CMechanismTreasure>, Usable, kLock, 0b011000},
    {Make<CMechanismCollectible>, 0, kOnOff, 0b000000},
    {Make<CMechanismFlock>, ExtraData, kNotApplicable, 0b000000},
    {Make<CMechanismSpecialVek>, 0, kNotApplicable, 0b111000},
}};

const KindInfo& InfoOf(MechanismKind kind) { return kKinds[static_cast<size_t>(kind)]; }

}  // namespace

Tresk::PoolPtr<CMechanism> CMechanism::Create(MechanismKind kind, int id) {
  return static_cast<size_t>(kind) < kKinds.size() ? InfoOf(kind).create(id) : nullptr;
}

bool CMechanism::IsUsable() const { return (InfoOf(kind_).flags & Usable) != 0; }

bool CMechanism::CanHoldStatue() const { return (InfoOf(kind_).flags & HoldsStatue) != 0; }

bool CMechanism::HasExtraData() const { return (InfoOf(kind_).flags & ExtraData) != 0; }

const char* CMechanism::GetStateName(bool on) const {
  const StateNames& names = InfoOf(kind_).stateNames;
  return on ? names.on : names.off;
}

bool CMechanism::EditorTrait(int number) const {
  return number >= 1 && number <= kEditorTraitCount &&
         (InfoOf(kind_).editorTraits >> (kEditorTraitCount - number) & 1) != 0;
}
