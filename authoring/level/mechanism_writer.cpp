/*
 * Turns descriptions of mechanisms into level elements whose bodies are written later. The data
 * functions pair a kind with a closure that writes the data of that kind, and MechanismElement
 * joins it to the prop, the logic and a word of flags that tells which optional blocks are
 * present. The closures capture by value, because they run after the arguments they were made from
 * may be gone.
 */
#include "authoring/level/mechanism_writer.h"

namespace Authoring {
namespace {

using namespace MechanismFormat;

// Writes one byte per argument, from left to right, so the order of arguments is the order in the
// file. The cast keeps only the low byte: 300 would be stored as 44.
template <class... Values>
void WriteSmall(TaggedStreamWriter& out, Values... values) {
  (out.WriteU8(static_cast<std::uint8_t>(values)), ...);
}

/// For the kinds whose data are single bytes.
template <class... Values>
MechanismData ByteData(MechanismKind kind, Values... values) {
  return {kind, [=](TaggedStreamWriter& out) { WriteSmall(out, values...); }};
}

void WriteLinks(TaggedStreamWriter& out, std::span<const MechanismLink> links) {
  out.Block(kLinkCountTag, [&] { out.WriteI32(static_cast<std::int32_t>(links.size())); });
  for (const MechanismLink& link : links) {
    out.Block(kLinkTag, [&] {
      out.WriteI32(link.inputId);
      WriteSmall(out, link.expected);
    });
  }
}

void WriteLogic(TaggedStreamWriter& out, const MechanismLogic& logic) {
  out.Block(kLogicTag, [&] {
    WriteSmall(out, logic.options.DrivenByInputs, logic.options.InitialState, logic.options.OneShot,
               logic.inputMode);
    out.WriteI32(logic.priority);
  });
  // Left out when there are no links. MechanismElement sets kHasLinks by the same test, so the two
  // must change together.
  if (!logic.links.empty()) out.Block(kLinksTag, [&] { WriteLinks(out, logic.links); });
}

}  // namespace

LevelElement MechanismElement(int id, const PropSource& prop, MechanismLogic logic, MechanismData data) {
  // Must agree with the blocks written below. A mechanism with two links and no data of its own
  // gets kHasPropAndLogic and kHasLinks, but not kHasExtraData.
  const std::uint32_t flags =
      kHasPropAndLogic | (logic.links.empty() ? 0 : kHasLinks) | (data.writeExtra ? kHasExtraData : 0);
  const auto writeBody = [=](TaggedStreamWriter& out) {
    out.Block(kFlagsTag, [&] { out.WriteU32(flags); });
    out.Block(kDataTag, [&] {
      WritePropBody(out, prop);
      WriteLogic(out, logic);
      // A kind without data has an empty function, and calling that would throw, so the test is
      // needed as well as the flag.
      if (data.writeExtra) out.Block(kExtraTag, [&] { data.writeExtra(out); });
    });
  };
  // The kind is not part of the body; it travels beside it in mechanismKind.
  return {SectionElementType::Mechanism, id, writeBody, static_cast<std::uint8_t>(data.kind)};
}

MechanismData ChestData(int key) { return ByteData(MechanismKind::Chest, key); }

// Needs its own closure because the text id takes four bytes, where ByteData would cut it to one.
MechanismData ClueData(int symbol, bool enigma, int textId) {
  return {MechanismKind::Clue, [=](TaggedStreamWriter& out) {
            WriteSmall(out, symbol, enigma);
            out.WriteI32(textId);
          }};
}

MechanismData EventData(const EventSource& event) {
  // Although the parameter is a reference, this capture copies the whole event, so the caller may
  // pass a temporary.
  return {MechanismKind::Event, [=](TaggedStreamWriter& out) {
            WriteSmall(out, event.type);
            out.WriteI32(event.param);
            out.WriteI32(event.repeatDelay);
            WriteSmall(out, event.waitForObject);
          }};
}

MechanismData KeyholeData(int key) { return ByteData(MechanismKind::Keyhole, key); }

MechanismData LeverData(ForceMode mode) { return ByteData(MechanismKind::Lever, mode); }

MechanismData PlatformData(PlatformRotation rotation) { return ByteData(MechanismKind::Platform, rotation); }

// The symbol's byte is written even when `hasSymbol` is false, which keeps the combo effect in
// third place.
MechanismData PlateData(bool hasSymbol, int symbol, bool comboEffect) {
  return ByteData(MechanismKind::Plate, hasSymbol, symbol, comboEffect);
}

MechanismData StandData(bool timed) { return ByteData(MechanismKind::Stand, timed); }

// The duration is written whether or not the switch is timed, so the data have one fixed size.
MechanismData SwitchData(bool timed, float duration) {
  return {MechanismKind::Switch, [=](TaggedStreamWriter& out) {
            WriteSmall(out, timed);
            out.WriteF32(duration);
          }};
}

MechanismData TriggerData(TriggerSource trigger) {
  // The copy in the closure owns the list of corners, which WritePolygon reads only when the level
  // is written.
  return {MechanismKind::Trigger, [=](TaggedStreamWriter& out) {
            WriteSmall(out, trigger.heroFilter, trigger.currentHeroOnly, trigger.timerCondition);
            WritePolygon(out, trigger.corners);
          }};
}

MechanismData WaypointCameraData(const CameraStop& stop) {
  return {MechanismKind::WaypointCamera, [=](TaggedStreamWriter& out) {
            WriteSmall(out, stop.followHero, stop.presetIndex);
            // This list sets the order in the file: move in, move back, hold.
            for (const float seconds : {stop.moveInTime, stop.moveBackTime, stop.holdTime})
              out.WriteF32(seconds);
          }};
}

}  // namespace Authoring
