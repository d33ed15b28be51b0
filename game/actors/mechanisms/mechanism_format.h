#pragma once

#include <cstdint>

// The numbers that level files store for mechanisms: see docs/formats/levels.md.

enum class MechanismKind {
  Chest,
  Clue,
  Door,
  Event,
  Keyhole,
  Hideout,
  Lever,
  Platform,
  Plate,
  Stand,
  Statue,
  SunTrigger,
  Switch,
  Trigger,
  WaypointCamera,
  Animated,
  Treasure,
  Collectible,
  Flock,
  SpecialVek,
};

inline constexpr int kMechanismKindCount = static_cast<int>(MechanismKind::SpecialVek) + 1;

/// The set of those kinds, with bit k for kind k.
template <class... Kinds>
constexpr uint32_t KindMask(Kinds... kinds) {
  return ((1u << static_cast<int>(kinds)) | ...);
}

/// How a driven mechanism combines its links. Other values behave as Or.
enum class MechanismInputMode : uint8_t { Or, And, Nor, Nand };

struct MechanismLink {
  int inputId = 0;
  /// The link is satisfied while the input's Activated bit has this value.
  bool expected = true;
};

struct MechanismOptions {
  /// On follows the input logic. Otherwise it changes only when an input forces it, as a lever does.
  bool DrivenByInputs = true;
  /// On at the start of the level, unless driven by at least one input.
  bool InitialState = false;
  /// Chains change On only once.
  bool OneShot = false;
};

/// What an input does to its dependents that are not driven. Other values leave them as they are.
enum class ForceMode : int32_t { SwitchOn, SwitchOff, Toggle };

enum class EventType : uint8_t { Victory, Dial, Tuto, Sound, Player, Fog };

/// The turn of a platform, seen from above; also the number of the clip that shows it.
enum class PlatformRotation : uint8_t { QuarterLeft, QuarterRight, Half };

/// Where and for how long the camera stops. Times are in seconds.
struct CameraStop {
  /// Only the framing changes: the focus stays on the hero.
  bool followHero = false;
  uint8_t presetIndex = 0;
  float moveInTime = 0;
  float moveBackTime = 0;
  /// With 0 it keeps the camera until it is switched off or the hero leaves the screen.
  float holdTime = 0;
};

namespace MechanismFormat {

inline constexpr uint8_t kFlagsTag = 4;
inline constexpr uint8_t kDataTag = 5;
inline constexpr uint8_t kLogicTag = 6;
inline constexpr uint8_t kLinksTag = 7;
inline constexpr uint8_t kLinkCountTag = 8;
inline constexpr uint8_t kLinkTag = 9;
inline constexpr uint8_t kExtraTag = 10;

/// Written always, and never tested.
inline constexpr uint32_t kHasPropAndLogic = 0x3;
inline constexpr uint32_t kHasLinks = 0x4;
inline constexpr uint32_t kHasExtraData = 0x8;

// The first version of the file that has each of the later fields.
inline constexpr int kHeroFilterVersion = 3;
inline constexpr int kCurrentHeroOnlyVersion = 4;
inline constexpr int kComboEffectVersion = 6;
inline constexpr int kWaitForObjectVersion = 7;
inline constexpr int kTimedStandVersion = 8;
inline constexpr int kTimerConditionVersion = 9;

inline constexpr int kDefaultPriority = 5;
inline constexpr int kCameraPresetCount = 30;
/// In seconds.
inline constexpr int kLongestTimerCondition = 9;

}  // namespace MechanismFormat
