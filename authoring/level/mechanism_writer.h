#pragma once

#include "authoring/level/level_writer.h"
#include "game/actors/mechanisms/mechanism_format.h"

namespace Authoring {

/// How a mechanism depends on others.
struct MechanismLogic {
  MechanismOptions options{};
  MechanismInputMode inputMode = MechanismInputMode::And;
  int priority = MechanismFormat::kDefaultPriority;
  std::vector<MechanismLink> links{};
};

/// A kind with its own data. Those that have none need only their kind: `{MechanismKind::Door}`.
struct MechanismData {
  MechanismKind kind = MechanismKind::Door;
  std::function<void(TaggedStreamWriter&)> writeExtra{};
};

struct EventSource {
  EventType type = EventType::Victory;
  /// The dialogue, the message, or the hero counted from 1.
  int param = 0;
  /// In seconds.
  int repeatDelay = 0;
  bool waitForObject = false;
};

struct TriggerSource {
  std::vector<GridCell> corners{};
  /// Counted from 1; 0 for any hero.
  int heroFilter = 0;
  bool currentHeroOnly = true;
  int timerCondition = 0;
};

/// In the layout of the current version: see docs/formats/levels.md.
LevelElement MechanismElement(int id, const PropSource& prop, MechanismLogic logic, MechanismData data);

MechanismData ChestData(int key);
/// `symbol` counts from 1.
MechanismData ClueData(int symbol, bool enigma, int textId);
MechanismData EventData(const EventSource& event);
MechanismData KeyholeData(int key);
MechanismData LeverData(ForceMode mode);
MechanismData PlatformData(PlatformRotation rotation);
MechanismData PlateData(bool hasSymbol, int symbol, bool comboEffect);
MechanismData StandData(bool timed);
MechanismData SwitchData(bool timed, float duration);
MechanismData TriggerData(TriggerSource trigger);
MechanismData WaypointCameraData(const CameraStop& stop);

}  // namespace Authoring
