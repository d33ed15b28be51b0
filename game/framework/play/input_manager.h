#pragma once

#include "engine/core/math/vector.h"
#include "game/base/hero.h"
#include "game/base/input_context.h"
#include "game/base/input_mode.h"
#include "game/base/manager_base.h"

namespace Tresk {
class InputState;
}

/// What the player wants this frame. Ids are kNoId and hero indices -1 (Hero::kNone) for none. A mode
/// writes only its own fields and those of both; when the mode changes, the fields of the one left are reset.
struct InputIntents {
  static constexpr int kNoId = -1;

  // With mouse and keyboard.
  bool PointerDown = false;
  /// From (0, 0) at the top left to (1, 1).
  Tresk::Vector2 Pointer;
  /// A short press that began in the world has just ended.
  bool Click = false;
  /// A press that began in the world has lasted too long for a click, and goes on; or has just ended, having
  /// become too long for a click only in its last frame.
  bool Drag = false;
  /// A press that began in the world goes on or has just ended.
  bool PressActive = false;
  /// Seconds for which the button has been held.
  float PressTime = 0.0f;
  /// The present press began outside the HUD.
  bool WorldPress = false;

  // With the gamepad.
  bool Walk = false;
  bool Run = false;
  /// Of unit length while walking or running, else zero.
  Tresk::Vector2 MoveDir;
  /// Act on the pad's target.
  bool Act = false;
  /// Use the first hero's ability on the pad's target.
  bool UseSpecial = false;
  /// The plate or stand on which to put the carried object.
  int TargetMechanismId = kNoId;
  Tresk::Vector2 CameraStick;

  // With either.
  int HeroToSelect = Hero::kNone;
  /// The guard to send the bird to.
  int BirdTargetId = kNoId;
  /// The hero to give the carried object to.
  int GiveToHero = Hero::kNone;
  bool FreeLook = false;
  bool CameraBack = false;
  bool PauseRequest = false;
  bool ResumeRequest = false;
  /// Advances a dialogue.
  bool Confirm = false;
};

/// Turns the devices and the HUD's widgets into intents, every frame and in every state of the flow. It is
/// updated after the game manager, which therefore acts on the intents of the frame before.
class CInputManager : public CManagerBase, public InputIntents {
 public:
  CInputManager() : CManagerBase(UpdatePriority::Logic) {}

  bool Init() override;
  void Update() override;
  /// Leaves the mode as it is.
  void ResetIntents() { static_cast<InputIntents&>(*this) = {}; }

  /// What Update does in each mode, once it has gathered the game's state.
  void ReadMouse(const Tresk::InputState& mouse, const Tresk::InputState& pad, const HudInput& hud,
                 bool dialogueBlocksWorld);
  void ReadPad(const Tresk::InputState& pad, const HudInput& hud, const PadTarget& target);

  /// Whether a press at the point for which the HUD was read is the HUD's: on one of its items, or, while the
  /// HUD page is shown, on its pause panel.
  static bool PointerOverHud(const HudInput& hud);
  /// Whether a hint, a message or a reward is shown, and does not wait for the player to do something.
  static bool DialogueBlocksWorld();

  /// The controls that the options ask for.
  void ChooseMode(InputMode chosen);
  InputMode ChosenMode() const { return chosen_; }
  /// Whether the pad plays in this frame: Mode is Gamepad.
  bool UsesGamepad() const { return Mode == InputMode::Gamepad; }

  /// The controls in use, set again every frame: the pad only while the first one is connected. Without it
  /// the mouse and the keyboard play, so that nothing waits for a device that is not there.
  InputMode Mode = InputMode::MouseAndKeyboard;

 private:
  void UpdateMode();
  /// Reset the fields that only that device writes.
  void ForgetPad();
  void ForgetPointer();
  void ReadWorldPress(const Tresk::InputState& mouse, bool overHud);
  void ReadPadAction(Tresk::KeyIndex button, const PadTarget& target);
  void ReadPause(const Tresk::InputState& pad, const HudInput& hud);

  InputMode chosen_ = InputMode::MouseAndKeyboard;
};
