/*
 * Holds one table row per mechanism kind, with its factory, ability flags, state names and editor
 * traits. Create picks the factory by kind, and the kind that the new object then carries selects
 * the same row for the queries below. A change to what a kind can do is thus mostly a change to
 * its row, though a class may override IsUsable.
 */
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

// Unscoped, so that a row can combine flags without casts: Usable | ExtraData is 5.
enum KindFlag : uint32_t { Usable = 0x1, HoldsStatue = 0x2, ExtraData = 0x4 };

/// The set of the editor's traits, by their numbers from 1, to which a kind answers true.
template <class... Numbers>
constexpr uint32_t Traits(Numbers... numbers) {
  // The leading 0u makes an empty list valid, for kNoTraits. Traits(1, 4) sets bits 0 and 3, which
  // is 9.
  return (0u | ... | (1u << (numbers - 1)));
}
constexpr uint32_t kNoTraits = Traits();
constexpr uint32_t kAllTraits = Traits(1, 2, 3, 4, 5, 6);

struct StateNames {
  const char* on = nullptr;
  const char* off = nullptr;
};

// Both names stay null, so GetStateName returns null for kinds with this entry and its callers
// must allow for that.
constexpr StateNames kUnnamed;
constexpr StateNames kLock{"Unlocked", "Locked"};
constexpr StateNames kOpening{"Open", "Closed"};
constexpr StateNames kOnOff{"On", "Off"};
constexpr StateNames kRotation{"Rotated", "Default"};
constexpr StateNames kNotApplicable{"N/A", "N/A"};

struct KindInfo {
  // A row left out at the end of kKinds would still compile, with null here, and Create would call
  // it. A new kind therefore needs its row at the matching place.
  Tresk::PoolPtr<CMechanism> (*create)(int id) = nullptr;
  uint32_t flags = 0;
  StateNames stateNames;
  uint32_t editorTraits = kNoTraits;
};

template <class Kind>
Tresk::PoolPtr<CMechanism> Make(int id) {
  // Gives every class the same function signature, so that the table can hold them all. A class
  // needs a constructor that takes just the id.
  return Tresk::MakePooled<Kind>(LevelPool(), id);
}

/// In the order of MechanismKind.
constexpr std::array<KindInfo, kMechanismKindCount> kKinds = {{
    {Make<CMechanismChest>, Usable | ExtraData, kLock, Traits(2, 3)},
    {Make<CMechanismClue>, Usable | ExtraData, kLock, kAllTraits},
    {Make<CMechanismDoor>, 0, kOpening, kAllTraits},
    {Make<CMechanismEvent>, ExtraData, kOnOff, Traits(1, 4)},
    {Make<CMechanismKeyhole>, Usable | ExtraData, kLock, kAllTraits},
    {Make<CMechanismHideout>, Usable, kUnnamed, kNoTraits},
    {Make<CMechanismLever>, Usable | ExtraData, kLock, Traits(1, 2, 4, 5, 6)},
    {Make<CMechanismPlatform>, ExtraData, kRotation, Traits(1, 4, 6)},
    {Make<CMechanismPlate>, HoldsStatue | ExtraData, kLock, kAllTraits},
    {Make<CMechanismStand>, Usable | HoldsStatue | ExtraData, kLock, kAllTraits},
    {Make<CMechanismStatue>, Usable, kUnnamed, kNoTraits},
    {Make<CMechanismSunTrigger>, Usable, kLock, kAllTraits},
    {Make<CMechanismSwitch>, Usable | ExtraData, kLock, kAllTraits},
    {Make<CMechanismTrigger>, ExtraData, kOnOff, kAllTraits},
    {Make<CMechanismWaypointCamera>, ExtraData, kOnOff, Traits(1, 4, 6)},
    {Make<CMechanismAnimated>, 0, kOpening, Traits(1, 4, 5, 6)},
    {Make<CMechanismTreasure>, Usable, kLock, Traits(2, 3)},
    {Make<CMechanismCollectible>, 0, kOnOff, kNoTraits},
    {Make<CMechanismFlock>, ExtraData, kNotApplicable, kNoTraits},
    {Make<CMechanismSpecialVek>, 0, kNotApplicable, Traits(1, 2, 3)},
}};

// Does not check the range: the kind must be below kMechanismKindCount. Create tests that before
// it calls this.
const KindInfo& InfoOf(MechanismKind kind) { return kKinds[static_cast<size_t>(kind)]; }

}  // namespace

Tresk::PoolPtr<CMechanism> CMechanism::Create(MechanismKind kind, int id) {
  // The cast to an unsigned type turns a negative kind into a huge number, so one comparison
  // rejects both ends of the range.
  return static_cast<size_t>(kind) < kKinds.size() ? InfoOf(kind).create(id) : nullptr;
}

bool CMechanism::IsUsable() const { return (InfoOf(kind_).flags & Usable) != 0; }

bool CMechanism::CanHoldStatue() const { return (InfoOf(kind_).flags & HoldsStatue) != 0; }

// Decides whether Save writes the kind's own block. Load goes by the flag in the file instead, so
// a kind that overrides SaveExtra needs ExtraData in its row, or its fields are not written.
bool CMechanism::HasExtraData() const { return (InfoOf(kind_).flags & ExtraData) != 0; }

const char* CMechanism::GetStateName(bool on) const {
  const StateNames& names = InfoOf(kind_).stateNames;
  return on ? names.on : names.off;
}

bool CMechanism::EditorTrait(int number) const {
  // The range test must come first: number 0 would make Traits shift by -1, which is undefined.
  return number >= 1 && number <= kEditorTraitCount && (InfoOf(kind_).editorTraits & Traits(number)) != 0;
}
