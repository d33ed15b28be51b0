/*
 * Turns the engine's key indices, window fractions and stick deflections into the raw values of
 * the scripted devices behind InputDevices. The engine must be running, since its input source is
 * what gets driven, and nothing here runs a frame.
 */
#include "tests/support/test_input.h"

#include <cmath>

#include "engine/platform/input/input_devices.h"
#include "engine/platform/input/input_state.h"
#include "host/window/window.h"

namespace Testing {

using Tresk::InputDevices;

Host::ScriptedInput& ScriptedDevices() {
  return static_cast<Host::ScriptedInput&>(InputDevices::Instance().Source());
}

void SetKey(Tresk::KeyIndex key, bool down) {
  // Indices from MouseLeft on are mouse buttons, so MouseLeft itself becomes button 0.
  if (key >= Tresk::Key::MouseLeft)
    return ScriptedDevices().SetMouseButton(key - Tresk::Key::MouseLeft, down);
  ScriptedDevices().SetKey(Tresk::ScanCodeOf(key), down);
}

void TapKey(Tresk::KeyIndex key) {
  SetKey(key, true);
  SetKey(key, false);
}

void MovePointer(const Tresk::Vector2& position) {
  const Host::Size client = InputDevices::Instance().Window()->ClientSize();
  const Host::Point to{static_cast<int>(std::lround(position.x * client.width)),
                       static_cast<int>(std::lround(position.y * client.height))};
  // Both the relative motion and the new position are reported. With no known cursor position the
  // motion is zero.
  const Host::Point from = ScriptedDevices().CursorPosition().value_or(to);
  ScriptedDevices().MoveMouse({to.x - from.x, to.y - from.y});
  ScriptedDevices().SetCursor(to);
}

void SetPadKey(Tresk::KeyIndex key, bool down, size_t pad) {
  Host::ScriptedInput& devices = ScriptedDevices();
  if (!devices.IsPadConnected(pad)) devices.ConnectPad(pad, true);
  if (key < Tresk::PadKey::LeftTrigger) return devices.SetPadButton(pad, key, down);
  devices.SetPadTrigger(pad, key - Tresk::PadKey::LeftTrigger, down ? UINT8_MAX : 0);
}

void TapPadButton(Tresk::KeyIndex button, size_t pad) {
  SetPadKey(button, true, pad);
  SetPadKey(button, false, pad);
}

// Undoes the dead zone: with a dead zone of 8000 and a maximum of 32000, 0.5 becomes 8000 + 0.5 *
// 24000 = 20000, and -0.5 becomes -20000. A zero axis lands on the dead zone's edge.
void SetPadStick(size_t stick, const Tresk::Vector2& deflection, size_t pad) {
  Host::ScriptedInput& devices = ScriptedDevices();
  if (!devices.IsPadConnected(pad)) devices.ConnectPad(pad, true);
  const Tresk::InputState& record = InputDevices::Instance().Pad(pad);
  const float deadZone = record.stickDeadZone[stick];
  const float range = record.stickMax[stick] - deadZone;
  const auto raw = [&](float axis) {
    return static_cast<int>(std::lround(std::copysign(deadZone, axis) + axis * range));
  };
  devices.SetPadStick(pad, stick, {raw(deflection.x), raw(deflection.y)});
}

}  // namespace Testing
