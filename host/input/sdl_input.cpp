/*
 * Feeds SDL's window, keyboard, mouse and controller events into ScriptedInput, which does the
 * latching and most of the reading. Handle is registered as the event listener for the object's
 * lifetime. Pad buttons arrive as events, while sticks and triggers are asked of SDL at each
 * ReadPad. A controller's place in controllers_ is its pad number, kept until the device is
 * removed; null marks a free place.
 */
#include "host/input/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>

#include "host/input/scripted_input.h"
#include "host/system/log.h"
#include "host/system/quit_requests.h"
#include "host/window/sdl_events.h"

namespace Host {
namespace {

// An entry's position is its bit in MouseState::buttons. SDL names no sixth button, so its number
// is taken as the one after X2.
constexpr int kMouseButtons[kMouseButtonCount] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE,
                                                  SDL_BUTTON_X1,   SDL_BUTTON_X2,    SDL_BUTTON_X2 + 1};

// An entry's position is its bit in PadState::buttons, so the order must stay the one listed
// there.
constexpr SDL_GameControllerButton kPadButtons[kPadButtonCount] = {
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
};

/// The table's size when the value is not in it.
template <class Table, class Value>
size_t PositionIn(const Table& table, const Value& value) {
  return static_cast<size_t>(std::ranges::find(table, value) - std::begin(table));
}

// SDL's y points down, so it is negated. Fully up is -32768, whose negation is one beyond the
// range and is cut to 32767.
Point ReadStick(SDL_GameController* controller, SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
  return {SDL_GameControllerGetAxis(controller, x),
          std::min(-SDL_GameControllerGetAxis(controller, y), SDL_JOYSTICK_AXIS_MAX)};
}

uint8_t ReadTrigger(SDL_GameController* controller, SDL_GameControllerAxis axis) {
  // Brings 0 to 32767 down to 0 to 255: 16384 becomes 128. A negative value counts as at rest.
  return static_cast<uint8_t>(std::max<int>(SDL_GameControllerGetAxis(controller, axis), 0) >> 7);
}

class SdlInput final : public ScriptedInput {
 public:
  explicit SdlInput(const InputOptions& options) : ScriptedInput(options) {
    // SDL would mute the pads without the keyboard focus, which a bare display never gives.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    KeepQuitSignalsFromTheWindowSystem();
    // A failure here costs only the pads; keyboard and mouse go on working.
    hasPadSupport_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!hasPadSupport_) Log("Gamepads are not available: %s", SDL_GetError());
    // Takes the pads that are plugged in already. An added event that still arrives for one of
    // them finds it in place and changes nothing.
    OpenWaitingPads();
    SetSdlEventListener(
        [](const SDL_Event& event, void* self) { static_cast<SdlInput*>(self)->Handle(event); }, this);
  }

  ~SdlInput() override {
    // The listener holds a plain pointer to this object, so it goes before anything is torn down.
    SetSdlEventListener(nullptr, nullptr);
    for (size_t pad = 0; pad < kPadCount; ++pad) ClosePad(pad);
    // Balances the successful start, after the controllers that depend on it are closed.
    if (hasPadSupport_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  PadState ReadPad(size_t pad) override {
    // The base supplies the latched buttons; its sticks and triggers are replaced below, since no
    // axis event is handled.
    PadState state = ScriptedInput::ReadPad(pad);
    if (SDL_GameController* controller = controllers_[pad]) {
      state.triggers = {ReadTrigger(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT),
                        ReadTrigger(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT)};
      state.sticks = {ReadStick(controller, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY),
                      ReadStick(controller, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY)};
    }
    return state;
  }

  void StopVibration() override {
    for (SDL_GameController* controller : controllers_) {
      if (controller) SDL_GameControllerRumble(controller, 0, 0, 0);
    }
  }

 private:
  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_WINDOWEVENT: return HandleWindow(event.window);
      case SDL_KEYDOWN:
      case SDL_KEYUP: return HandleKey(event.key);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
      case SDL_MOUSEMOTION: return HandleMotion(event.motion);
      case SDL_MOUSEWHEEL: return TurnWheel(event.wheel.y);
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: return HandlePadButton(event.cbutton);
      case SDL_CONTROLLERDEVICEADDED: return OpenWaitingPads();
      // The place set free may go to a controller that was left out while all four were taken.
      case SDL_CONTROLLERDEVICEREMOVED: ClosePad(PadOf(event.cdevice.which)); return OpenWaitingPads();
      default: return;
    }
  }

  void HandleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
  }

  // A press that reaches the window shows that the user is in it, whatever was last heard about the focus.
  void HandleKey(const SDL_KeyboardEvent& event) {
    if (event.state == SDL_PRESSED) SetFocus(true);
    // Zero marks a key without a scan code, which is ignored.
    if (const uint8_t scanCode = ScanCodeOfSdlKey(event.keysym.scancode)) {
      SetKey(scanCode, event.state == SDL_PRESSED);
    }
  }

  void HandleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.state == SDL_PRESSED) SetFocus(true);
    // Must precede SetMouseButton, which stores the cursor as the place of the press.
    SetCursor({event.x, event.y});
    // A button missing from the table gives kMouseButtonCount, which the latch ignores.
    SetMouseButton(PositionIn(kMouseButtons, event.button), event.state == SDL_PRESSED);
  }

  void HandleMotion(const SDL_MouseMotionEvent& event) {
    SetCursor({event.x, event.y});
    MoveMouse({event.xrel, event.yrel});
  }

  void HandlePadButton(const SDL_ControllerButtonEvent& event) {
    const size_t pad = PadOf(event.which);
    // The pad is checked here because SetPadButton indexes with it directly; an unlisted button is
    // ignored by the latch.
    if (pad < kPadCount) SetPadButton(pad, PositionIn(kPadButtons, event.button), event.state == SDL_PRESSED);
  }

  /// kPadCount for a device that is not open.
  size_t PadOf(SDL_JoystickID id) const {
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(id);
    return controller ? PositionIn(controllers_, controller) : kPadCount;
  }

  /// Gives the lowest free places to the devices that have none.
  void OpenWaitingPads() {
    for (int device = 0; hasPadSupport_ && device < SDL_NumJoysticks(); ++device) {
      const size_t pad = PositionIn(controllers_, nullptr);
      if (pad == kPadCount) return;
      // A device's index can change as others come and go, so its instance ID tells whether it
      // already has a place.
      if (!SDL_IsGameController(device) || PadOf(SDL_JoystickGetDeviceInstanceID(device)) < kPadCount)
        continue;
      // A failed open leaves null, so the place stays free for the next device in the loop.
      controllers_[pad] = SDL_GameControllerOpen(device);
      ConnectPad(pad, controllers_[pad] != nullptr);
    }
  }

  void ClosePad(size_t pad) {
    // Lets through neither PadOf's kPadCount for an unknown device nor a place that is already
    // empty.
    if (pad >= kPadCount || !controllers_[pad]) return;
    SDL_GameControllerClose(controllers_[pad]);
    controllers_[pad] = nullptr;
    // Also puts the pad at rest, so that no button stays held after the device is gone.
    ConnectPad(pad, false);
  }

  bool hasPadSupport_ = false;
  std::array<SDL_GameController*, kPadCount> controllers_{};
};

}  // namespace

std::unique_ptr<Input> CreateSdlInput(const InputOptions& options) {
  return std::make_unique<SdlInput>(options);
}

}  // namespace Host
