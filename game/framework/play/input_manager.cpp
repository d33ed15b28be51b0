#include "game/framework/play/input_manager.h"

#include "engine/platform/input/input_state.h"
#include "game/actors/heroes/hero_types.h"
#include "game/actors/heroes/pad_target_indicator.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/interface/hud/hud_input.h"
#include "game/interface/presentation/dialogue_sequencer.h"

namespace PadKey = Tresk::PadKey;
using Tresk::InputState;

namespace {

constexpr Tresk::KeyIndex kPointerButton = Tresk::Key::MouseLeft;
/// Seconds from which a press is a drag.
constexpr float kDragTime = 0.15f;

constexpr float kWalkDeflection = 0.175f;
constexpr float kRunDeflection = 0.625f;
constexpr float kFreeLookDeflectionSquared = 0.0225f;

Tresk::KeyMapping MappingOf(const InputState& record) {
  return record.keyMapping ? *record.keyMapping : Tresk::KeyMapping{};
}

float HeldTime(const InputState& record, Tresk::KeyIndex key) {
  const Tresk::KeyIndex mapped = record.MapKey(key);
  return mapped < record.heldTime.size() ? record.heldTime[mapped] : 0.0f;
}

}  // namespace

bool CInputManager::Init() {
  ResetIntents();
  return CManagerBase::Init();
}

void CInputManager::ChooseMode(InputMode chosen) {
  chosen_ = chosen;
  UpdateMode();
}

void CInputManager::UpdateMode() {
  const bool hasPad = Game::Pad().connected;
  const InputMode previous = Mode;
  Mode = chosen_ == InputMode::Gamepad && hasPad ? InputMode::Gamepad : InputMode::MouseAndKeyboard;
  if (Mode == previous) return;
  // What the device that was left wrote must not go on acting: a stick held as the pad went would walk on.
  if (previous == InputMode::Gamepad) {
    ForgetPad();
  } else {
    ForgetPointer();
  }
}

void CInputManager::ForgetPad() {
  Walk = Run = Act = UseSpecial = false;
  MoveDir = CameraStick = {};
  TargetMechanismId = kNoId;
}

void CInputManager::ForgetPointer() {
  PointerDown = Click = Drag = PressActive = WorldPress = false;
  PressTime = 0;
}

void CInputManager::Update() {
  UpdateMode();
  const InputState& mouse = Game::KeyboardAndMouse();
  const HudInput hud = ReadHudInput(mouse.GetPointer());
  if (!UsesGamepad()) {
    ReadMouse(mouse, Game::Pad(), hud, DialogueBlocksWorld());
  } else {
    ReadPad(Game::Pad(), hud, ReadPadTarget());
  }
}

bool CInputManager::PointerOverHud(const HudInput& hud) {
  return hud.pointerOnHudItem || (hud.mainHudShown && hud.pausePanelTakesPointer);
}

bool CInputManager::DialogueBlocksWorld() {
  const CGameManager& manager = Game::Manager();
  // A reward's message runs in the reward's state, and is dismissed by the press that would walk the hero.
  const bool showing =
      manager.IsShowingMessage() || manager.IsInState(InLevelState::Reward) || manager.Dialogue().IsRunning();
  return showing && !manager.DialogueAwaitsAction();
}

void CInputManager::ReadMouse(const InputState& mouse, const InputState& pad, const HudInput& hud,
                              bool dialogueBlocksWorld) {
  PointerDown = mouse.IsButtonHeld(kPointerButton);
  Pointer = mouse.GetPointer();
  BirdTargetId = hud.keyGuardId;
  GiveToHero = Hero::kNone;
  Confirm = mouse.IsButtonPressed(kPointerButton);
  ReadPause(pad, hud);
  FreeLook = hud.cameraButtonClicked;
  CameraBack = hud.playerButtonClicked;

  const bool pressIsTaken = dialogueBlocksWorld || BirdTargetId != kNoId;
  if (pressIsTaken) WorldPress = false;
  if (pressIsTaken || hud.draggingItem) {
    Drag = Click = PressActive = false;
    HeroToSelect = Hero::kNone;
  } else {
    ReadWorldPress(mouse, PointerOverHud(hud) || hud.holdsPressesBack);
    HeroToSelect = hud.clickedHero;
  }
  // Last, so that the frame of the release still sees how long the press was.
  PressTime = HeldTime(mouse, kPointerButton);
}

void CInputManager::ReadWorldPress(const InputState& mouse, bool overHud) {
  const bool released = mouse.IsButtonReleased(kPointerButton);
  if (mouse.IsButtonPressed(kPointerButton) && !overHud) {
    WorldPress = true;
  } else if (!PointerDown && !released) {
    WorldPress = false;
  }
  // `Drag` still holds the last frame's answer here. A press whose held time reaches the drag time only in
  // the frame that sees its release was too long for a click and has not been a drag: it drags in that frame,
  // so that every press from the world gives its order.
  const bool dragsAtRelease = released && !Drag;
  Drag = WorldPress && (PointerDown || dragsAtRelease) && PressTime >= kDragTime;
  Click = WorldPress && released && PressTime < kDragTime;
  PressActive = WorldPress && (PointerDown || released);
}

void CInputManager::ReadPad(const InputState& pad, const HudInput& hud, const PadTarget& target) {
  const Tresk::Vector2 move = pad.stick[MappingOf(pad).moveStick];
  const float deflection = Length(move);
  Run = deflection >= kRunDeflection;
  Walk = deflection >= kWalkDeflection && !Run;
  MoveDir = Walk || Run ? move / deflection : Tresk::Vector2{};
  CameraStick = pad.stick[MappingOf(pad).cameraStick];

  Act = UseSpecial = false;
  BirdTargetId = TargetMechanismId = kNoId;
  GiveToHero = Hero::kNone;
  if (hud.hintedPadButton && pad.IsButtonPressed(*hud.hintedPadButton))
    ReadPadAction(*hud.hintedPadButton, target);

  HeroToSelect = Hero::kNone;
  if (pad.IsButtonPressed(PadKey::LeftShoulder)) {
    HeroToSelect = hud.leftHero;
  } else if (pad.IsButtonPressed(PadKey::RightShoulder)) {
    HeroToSelect = hud.rightHero;
  }

  ReadPause(pad, hud);
  FreeLook = LengthSquared(CameraStick) >= kFreeLookDeflectionSquared;
  CameraBack = pad.IsButtonPressed(PadKey::B);
  Confirm = pad.IsButtonPressed(PadKey::A);
}

void CInputManager::ReadPadAction(Tresk::KeyIndex button, const PadTarget& target) {
  if (button == PadKey::A) {
    Act = true;
  } else if (button == PadKey::Y) {
    Act = target.kind == PadTargetKind::Mechanism;
    if (target.kind == PadTargetKind::Support) TargetMechanismId = target.id;
    if (target.kind == PadTargetKind::Hero) GiveToHero = target.id;
  } else if (button == PadKey::X) {
    UseSpecial = target.currentHero == Hero::kAveran && target.kind == PadTargetKind::Special;
    if (target.currentHero == Hero::kVek && target.kind == PadTargetKind::Guard) BirdTargetId = target.id;
  }
}

void CInputManager::ReadPause(const InputState& pad, const HudInput& hud) {
  const bool start = pad.IsButtonPressed(PadKey::Start);
  PauseRequest = start || hud.pauseSlide == PauseSlide::Pause;
  ResumeRequest = (start || hud.pauseSlide == PauseSlide::Resume) && !hud.pauseConfirmationShown;
}
