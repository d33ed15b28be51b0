/*
 * Feeds simulated mouse and pad input, frame by frame, through the input manager and checks the
 * commands that come out. Each frame advances the clock, polls the devices and then has the
 * manager read them together with a HUD state that the test fills in by hand. The manager lives
 * for a whole test, so a press can span several frames and one case can affect the next.
 */
#include "game/framework/play/input_manager.h"

#include <gtest/gtest.h>

#include "engine/platform/input/input_devices.h"
#include "tests/support/test_engine.h"
#include "tests/support/test_input.h"

namespace {

namespace PadKey = Tresk::PadKey;

class InputManager : public testing::Test {
 protected:
  /// One frame of 0.06 s in mouse mode.
  void MouseFrame(bool buttonDown) {
    Testing::SetKey(Tresk::Key::MouseLeft, buttonDown);
    Poll();
    input.ReadMouse(Devices().KeyboardAndMouse(), Devices().Pad(0), hud, dialogueBlocks);
  }

  /// A letter for each frame: D for a drag, C for a click, p for any other active press, else a dot.
  std::string Press(int frames) {
    // The two extra frames are the release and an idle one, so the result is two letters longer
    // than the press. Press(0) after a MouseFrame(true) therefore shows how a press already under
    // way ends.
    std::string seen;
    for (int i = 0; i < frames + 2; ++i) {
      MouseFrame(i < frames);
      seen += input.Drag ? 'D' : input.Click ? 'C' : input.PressActive ? 'p' : '.';
    }
    return seen;
  }

  // The second poll brings the tap into the device state that ReadPad is given. The HUD is taken
  // as the test left it.
  void PressPad(Tresk::KeyIndex button, const PadTarget& target = {}) {
    Poll();
    Testing::TapPadButton(button);
    Poll();
    input.ReadPad(Devices().Pad(0), hud, target);
  }

  static Tresk::InputDevices& Devices() { return Tresk::InputDevices::Instance(); }
  // The clock has to move before the poll, since the length of a press decides between click and
  // drag.
  static void Poll() {
    Testing::TestEngine::Tick(0.06);
    Devices().Poll();
  }

  Testing::TestEngine engine;
  CInputManager input;
  HudInput hud;
  bool dialogueBlocks = false;
};

TEST_F(InputManager, AShortPressIsAClickAndALongOneADrag) {
  EXPECT_EQ(Press(2), "ppC.");
  // A press that has already dragged is still active in its release frame but no longer a drag,
  // hence the p before the dot.
  EXPECT_TRUE(Press(6).ends_with("DDp."));
}

// At 0.06 s a frame, the held time that a press has reached by its last frame of being held is 0.06 s times
// its frames less one: four frames are the first to reach 0.15 s, and only at the frame of the release.
TEST_F(InputManager, EveryPressFromTheWorldIsAClickOrADrag) {
  // Three frames stay a click. With four, the drag shows in the release frame itself, so the press
  // is not lost between the two kinds; from five on, it shows while the button is still held.
  const struct {
    int frames;
    std::string seen;
  } presses[] = {{1, "pC."}, {3, "pppC."}, {4, "ppppD."}, {5, "ppppDp."}, {7, "ppppDDDp."}};
  for (const auto& press : presses) EXPECT_EQ(Press(press.frames), press.seen) << press.frames << " frames";
}

TEST_F(InputManager, APressBelongsToWhereItBegan) {
  hud.pointerOnHudItem = true;
  MouseFrame(true);
  EXPECT_TRUE(input.Confirm);
  hud.pointerOnHudItem = false;
  EXPECT_EQ(Press(0), "..");

  // The reverse case: a press begun in the world still clicks when it is released over a HUD item.
  MouseFrame(true);
  hud.pointerOnHudItem = true;
  EXPECT_EQ(Press(0), "C.");
}

TEST_F(InputManager, ThePausePanelKeepsPressesFromTheWorldOnlyWhileTheHudIsShown) {
  struct Case {
    bool onItem, panelTakes, hudShown;
    bool worldPress;
  };
  // In this order: the HUD hidden and shown again around a panel that stays open.
  for (const Case& c : {
           // A HUD item under the pointer takes the press even while the main HUD is hidden; the
           // pause panel does so only together with the main HUD.
           Case{false, true, true, false},
           Case{false, true, false, true},
           Case{false, true, true, false},
           Case{false, false, true, true},
           Case{true, false, false, false},
           Case{true, true, false, false},
       }) {
    hud = {.pointerOnHudItem = c.onItem,
           .pausePanelTakesPointer = c.panelTakes,
           .mainHudShown = c.hudShown,
           .hintedPadButton = {}};
    MouseFrame(true);
    EXPECT_EQ(input.WorldPress, c.worldPress) << c.onItem << c.panelTakes << c.hudShown;
    EXPECT_EQ(CInputManager::PointerOverHud(hud), !c.worldPress);
    // The first frame releases the button and the second is idle, so that the next case starts a
    // press of its own.
    MouseFrame(false);
    MouseFrame(false);
  }
}

TEST_F(InputManager, ADraggedItemAMessageOrAKeyBubbleKeepsPressesFromTheWorld) {
  for (int blocker = 0; blocker < 3; ++blocker) {
    hud = {.draggingItem = blocker == 0,
           .keyGuardId = blocker == 1 ? 7 : -1,
           .clickedHero = 1,
           .hintedPadButton = {}};
    dialogueBlocks = blocker == 2;
    EXPECT_EQ(Press(2), "....") << blocker;
    EXPECT_EQ(input.HeroToSelect, -1);
    // With the key bubble up, its guard, 7, becomes the bird's target although the world gets no
    // press; for the other two blockers both sides are -1.
    EXPECT_EQ(input.BirdTargetId, hud.keyGuardId);
  }

  // The press that dismisses a message is no click once the message has gone.
  MouseFrame(true);
  dialogueBlocks = false;
  EXPECT_EQ(Press(0), "..");
  // The hero clicked in the HUD is held back only while something blocks; hud still names hero 1,
  // so the selection comes through once the message is gone.
  EXPECT_EQ(input.HeroToSelect, 1);
}

TEST_F(InputManager, TheStickWalksThenRuns) {
  struct Case {
    float deflection;
    bool walk, run;
  };
  for (const Case& c : {Case{0.17f, false, false}, Case{0.175f, true, false}, Case{0.62f, true, false},
                        Case{0.625f, false, true}}) {
    Tresk::InputState pad;
    pad.stick[0] = {0, -c.deflection};
    // The second stick is 0.03 behind the first, so the cases give it 0.14, 0.145, 0.59 and 0.595;
    // the first two must not start free look and the last two must.
    pad.stick[1] = {c.deflection - 0.03f, 0};
    input.ReadPad(pad, hud, {});
    EXPECT_EQ(input.Walk, c.walk) << c.deflection;
    EXPECT_EQ(input.Run, c.run) << c.deflection;
    // The direction has full length at a walk as well as at a run; the deflection chooses the
    // speed alone.
    EXPECT_EQ(input.MoveDir.y, c.walk || c.run ? -1 : 0);
    EXPECT_EQ(input.FreeLook, c.deflection > 0.18f);
  }
}

TEST_F(InputManager, OnlyTheHintedButtonActsOnThePadsTarget) {
  using enum PadTargetKind;
  struct Case {
    Tresk::KeyIndex hinted, pressed;
    PadTarget target;
    std::string expected;
  };
  for (const Case& c : {
           // The last number of a target matters for two kinds: the special action needs 0 and the
           // bird needs 2. A hinted B does nothing to a target.
           Case{PadKey::A, PadKey::A, {Mechanism, 5, 1}, "act"},
           Case{PadKey::Y, PadKey::A, {Mechanism, 5, 1}, ""},
           Case{PadKey::Y, PadKey::Y, {Mechanism, 5, 1}, "act"},
           Case{PadKey::Y, PadKey::Y, {Support, 5, 1}, "put"},
           Case{PadKey::Y, PadKey::Y, {Hero, 2, 1}, "give"},
           Case{PadKey::X, PadKey::X, {Special, 5, 0}, "special"},
           Case{PadKey::X, PadKey::X, {Special, 5, 2}, ""},
           Case{PadKey::X, PadKey::X, {Guard, 5, 2}, "bird"},
           Case{PadKey::X, PadKey::X, {Guard, 5, 1}, ""},
           Case{PadKey::B, PadKey::B, {Mechanism, 5, 1}, ""},
       }) {
    hud.hintedPadButton = c.hinted;
    PressPad(c.pressed, c.target);
    // Gathers every command that was set, so one left over from the case before would show up as
    // well.
    std::string seen;
    if (input.Act) seen += "act";
    if (input.UseSpecial) seen += "special";
    if (input.TargetMechanismId == c.target.id) seen += "put";
    if (input.GiveToHero == c.target.id) seen += "give";
    if (input.BirdTargetId == c.target.id) seen += "bird";
    EXPECT_EQ(seen, c.expected);
  }
}

TEST_F(InputManager, ShouldersSwitchHeroesAndStartPausesInEitherMode) {
  hud.leftHero = 2;
  hud.rightHero = 1;
  PressPad(PadKey::LeftShoulder);
  EXPECT_EQ(input.HeroToSelect, 2);
  PressPad(PadKey::RightShoulder);
  EXPECT_EQ(input.HeroToSelect, 1);
  PressPad(PadKey::Start);
  EXPECT_TRUE(input.PauseRequest && input.ResumeRequest);

  MouseFrame(false);
  EXPECT_FALSE(input.PauseRequest || input.ResumeRequest);
  hud.pauseConfirmationShown = true;
  // The pad's Start button counts in mouse mode too, because ReadMouse is also given the pad.
  // While the pause confirmation is shown, it asks for a pause but not for a resume.
  Testing::TapPadButton(PadKey::Start);
  MouseFrame(false);
  EXPECT_TRUE(input.PauseRequest);
  EXPECT_FALSE(input.ResumeRequest);
}

}  // namespace
