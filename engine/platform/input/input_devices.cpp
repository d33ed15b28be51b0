/*
 * Polls the host's keyboard, mouse and pads and hands their raw state to the input records. Poll
 * clears the raw state of the records, lets the two read steps update the connections and fill in
 * new values, and then has each connected record derive its analog values, key edges and motor
 * levels. The configuration written at construction tells the records how to interpret those raw
 * values. A bare global pointer holds the engine's instance between Init and Shutdown.
 */
#include "engine/platform/input/input_devices.h"

#include <utility>

#include "engine/core/math/scalar.h"
#include "engine/core/memory/module_pools.h"
#include "engine/core/time/time_globals.h"
#include "host/window/window.h"

namespace Tresk {
namespace {

// Sixteen counts make one unit and ten units a full deflection, so 80 counts in one poll read as 5
// units and push the mouse's stick to 0.5.
constexpr float kCountsPerMouseUnit = 16.0f;
constexpr float kMouseStickMax = 10.0f;
// In raw stick units. A raw 20728 gives (20728 - 8689) / (32767 - 8689) = 0.5.
constexpr float kPadDeadZone = 8689.0f;
constexpr float kPadStickMax = 32767.0f;
constexpr float kTriggerMax = 255.0f;
// Compared with the trigger's value after scaling to 0 to 1: a raw 30 gives about 0.1176 and
// counts as down, a raw 29 gives about 0.1137 and does not.
constexpr float kTriggerThreshold = 0.1171875f;

// Held bare, since a process that exits with the engine up must not close devices from a static destructor.
InputDevices* instance = nullptr;

// The mouse's motion and its wheel are the two sticks. Their dead zone stays 0, so small motions
// count.
void ConfigureKeyboardAndMouse(InputState& record) {
  record.deviceKind = InputDeviceKind::KeyboardAndMouse;
  record.keyCount = kMaxKeys;
  record.digitalKeys.set();
  record.stickCount = 2;
  record.stickMax = {kMouseStickMax, kMouseStickMax};
}

// The triggers are left out of `digitalKeys`, which makes their value decide whether they are
// down.
void ConfigurePad(InputState& record) {
  record.deviceKind = InputDeviceKind::Gamepad;
  record.keyCount = PadKey::Count;
  for (size_t button = 0; button < Host::kPadButtonCount; ++button) record.digitalKeys.set(button);
  for (const KeyIndex trigger : {PadKey::LeftTrigger, PadKey::RightTrigger}) {
    record.keyMax[trigger] = kTriggerMax;
    record.keyThreshold[trigger] = kTriggerThreshold;
  }
  record.stickCount = 2;
  record.stickDeadZone = {kPadDeadZone, kPadDeadZone};
  record.stickMax = {kPadStickMax, kPadStickMax};
  record.motorCount = kMaxMotors;
}

void SetConnected(InputState& record, bool connected) {
  // Both edges compare with the old connection, so they must be worked out before it is
  // overwritten. A second call with the same value clears them.
  record.justConnected = connected && !record.connected;
  record.justDisconnected = !connected && record.connected;
  record.connected = connected;
}

Vector2 ToVector(Host::Point point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

void Fill(InputState& record, const Host::KeyboardState& keyboard, const Host::MouseState& mouse) {
  // Keyboard keys end just below MouseLeft, and the mouse buttons follow on from there.
  for (KeyIndex key = Key::Escape; key < Key::MouseLeft; ++key) record.down[key] = keyboard[ScanCodeOf(key)];
  for (size_t i = 0; i < mouse.buttons.size(); ++i) record.down[Key::MouseLeft + i] = mouse.buttons[i];

  // The sign of y is turned because a record's stick points up for positive y.
  const Vector2 motion = ToVector({mouse.motion.x, -mouse.motion.y}) / kCountsPerMouseUnit;
  const float wheel = static_cast<float>(mouse.wheel) / kCountsPerMouseUnit;
  record.mouseDelta = {motion.x, motion.y, wheel};
  record.stick = {motion, Vector2{0.0f, wheel}};
}

void Fill(InputState& record, const Host::PadState& pad) {
  for (size_t i = 0; i < pad.buttons.size(); ++i) record.down[i] = pad.buttons[i];
  // Still raw here; UpdateAnalog scales the triggers in place and sets their `down` bits.
  record.keyValue[PadKey::LeftTrigger] = pad.triggers[0];
  record.keyValue[PadKey::RightTrigger] = pad.triggers[1];
  record.stick = {ToVector(pad.sticks[0]), ToVector(pad.sticks[1])};
}

}  // namespace

void InputDevices::Init(const Host::InputOptions& options, const Host::Window* window) {
  instance = MakePooled<InputDevices>(Pools::io, Host::Input::Create(options), window).release();
}

void InputDevices::Shutdown() {
  // The pointer is cleared before the destructor runs, and a repeated call finds nothing to
  // delete. The deleter names the same pool that Init allocated from.
  if (instance) PoolDeleter<InputDevices>{Pools::io}(std::exchange(instance, nullptr));
}

InputDevices& InputDevices::Instance() { return *instance; }

InputDevices::InputDevices(std::unique_ptr<Host::Input> source, const Host::Window* window)
    : source_(std::move(source)), window_(window) {
  // Player slots point at a readable record from the start, so the game need not test them for
  // null.
  playerRecords.fill(&nullRecord);
  Configure();
  // Set directly and not through SetConnected, so that devices present at the start are not
  // announced as just connected by the first poll.
  KeyboardAndMouse().connected = source_->ReadKeyboard() && source_->ReadMouse();
  for (size_t pad = 0; pad < Host::kPadCount; ++pad) Pad(pad).connected = source_->IsPadConnected(pad);
}

InputDevices::~InputDevices() { source_->StopVibration(); }

void InputDevices::Configure() {
  ConfigureKeyboardAndMouse(KeyboardAndMouse());
  for (size_t pad = 0; pad < Host::kPadCount; ++pad) ConfigurePad(Pad(pad));
}

// BeginFrame must come before the reads, since it wipes what they fill in. UpdateAnalog must
// precede UpdateKeys, which needs the triggers' `down` bits and the normalized sticks. A lost
// keyboard or mouse outranks a pad change in the result; the pads' own connection flags still show
// the change.
PollResult InputDevices::Poll() {
  for (InputState& record : records) record.BeginFrame();
  const bool read = ReadKeyboardAndMouse();
  const bool padsChanged = UpdatePads();

  const float seconds = TimeGlobals::Root().delta;
  for (InputState& record : records) {
    if (!record.connected) {
      // Forgets held keys as well, so a device that goes away does not report them as released.
      record.ClearInputs();
      continue;
    }
    record.UpdateAnalog(seconds);
    record.UpdateKeys(seconds);
    record.UpdateMotors();
  }
  if (!read) return PollResult::KeyboardOrMouseLost;
  return padsChanged ? PollResult::PadsChanged : PollResult::Unchanged;
}

bool InputDevices::ReadKeyboardAndMouse() {
  InputState& record = KeyboardAndMouse();
  const std::optional<Host::KeyboardState> keyboard = source_->ReadKeyboard();
  const std::optional<Host::MouseState> mouse = source_->ReadMouse();
  // The loss of the mouse alone leaves the connection as it was.
  if (!keyboard || mouse) SetConnected(record, keyboard.has_value());
  if (!keyboard) return false;
  // With the mouse alone missing, the keyboard is still read and the mouse counts as idle, but the
  // result is false.
  Fill(record, *keyboard, mouse.value_or(Host::MouseState{}));
  record.pointer = ReadPointer(mouse && mouse->pressedAt ? mouse->pressedAt : source_->CursorPosition());
  return mouse.has_value();
}

bool InputDevices::UpdatePads() {
  bool changed = false;
  for (size_t pad = 0; pad < Host::kPadCount; ++pad) {
    InputState& record = Pad(pad);
    SetConnected(record, source_->IsPadConnected(pad));
    changed |= record.justConnected || record.justDisconnected;
    if (record.connected) Fill(record, source_->ReadPad(pad));
  }
  return changed;
}

Vector2 InputDevices::ReadPointer(const std::optional<Host::Point>& cursor) const {
  const Host::Size client = window_ ? window_->ClientSize() : Host::Size{};
  // An empty client area must be caught here, because its size is the divisor below. In a client
  // area 800 wide, a cursor at 200 gives 0.25, and one left of the area gives 0.
  if (!cursor || client.IsEmpty()) return {};
  const Vector2 position = ToVector(*cursor);
  return {Saturate(position.x / static_cast<float>(client.width)),
          Saturate(position.y / static_cast<float>(client.height))};
}

}  // namespace Tresk
