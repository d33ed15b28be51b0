/*
 * Feeds scripted keyboard, mouse and pad input to the input devices and checks the state records
 * that polling fills in. A test queues changes through ScriptedDevices or the key and pointer
 * helpers, calls Frame to advance the clock and poll once, and then reads the keyboard or pad
 * record. Flags such as pressed and justConnected describe a single poll, so they have to be read
 * before the next Frame. The InputState tests skip the devices and call UpdateKeys on a record of
 * their own.
 */
#include "engine/platform/input/input_devices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_engine.h"
#include "tests/support/test_input.h"

namespace Tresk {
namespace {

using namespace Testing;

class Input : public testing::Test {
 protected:
  // The clock has to advance before the poll, which measures held keys by it. The default of 1/64
  // second is exact in binary, so sums over many frames stay exact.
  PollResult Frame(double seconds = 1.0 / 64) {
    engine.Tick(seconds);
    return InputDevices::Instance().Poll();
  }

  // Members are initialised in the order they are declared, so the engine exists before the two
  // references below ask for their records.
  TestEngine engine;
  InputState& keyboard = InputDevices::Instance().KeyboardAndMouse();
  InputState& pad = InputDevices::Instance().Pad(0);
};

TEST_F(Input, NumbersKeysByTheirPackedScanCodes) {
  // Codes that no key uses are squeezed out, so the gap between code and index grows: 86 becomes
  // 84, 200 becomes 121 and 237 becomes 144.
  const std::pair<uint8_t, KeyIndex> cases[] = {{1, 1},     {57, 57},   {86, 84},
                                                {200, 121}, {205, 124}, {237, 144}};
  for (const auto& [scanCode, key] : cases) {
    ScriptedDevices().SetKey(scanCode, true);
    Frame();
    // Earlier keys are still held at this point, but only the newest one went down in this poll.
    EXPECT_EQ(keyboard.pressed, KeySet().set(key)) << key;
  }
  static_assert(Key::Space == 57 && Key::NumpadStar == 55 && Key::Up == 121 && Key::PageDown == 127);
}

TEST_F(Input, AHeldKeyRepeatsAndItsValueRisesAndFalls) {
  SetKey(Key::Space, true);
  std::vector<int> pulses;
  for (int frame = 0; frame < 40; ++frame) {
    Frame();
    EXPECT_EQ(keyboard.IsButtonPressed(Key::Space), frame == 0);
    if (keyboard.repeat[Key::Space]) pulses.push_back(frame);
  }
  // The first repeat comes after 32 frames, half a second. The later gaps of 3, 2 and 2 frames
  // come from a period slightly longer than two frames, met at whole frames.
  EXPECT_THAT(pulses, testing::ElementsAre(0, 32, 35, 37, 39));
  // The value climbs by 1 per second while the key is held, and the frame of the press already
  // counts.
  EXPECT_FLOAT_EQ(keyboard.keyValue[Key::Space], 40.0f / 64);

  SetKey(Key::Space, false);
  Frame();
  EXPECT_TRUE(keyboard.IsButtonReleased(Key::Space));
  // One frame takes off 10/64, so the value falls ten times as fast as it rises.
  EXPECT_FLOAT_EQ(keyboard.keyValue[Key::Space], 30.0f / 64);
  EXPECT_EQ(keyboard.heldTime[Key::Space], 0.0f);
}

TEST_F(Input, EdgesThatAreUndoneBetweenPollsAreStillSeenButDoNotPileUp) {
  const auto trace = [&] {
    std::string states;
    // The comma operator polls first and reads the button afterwards.
    for (int i = 0; i < 4; ++i) states += (Frame(), keyboard.down[Key::MouseLeft]) ? 'X' : '.';
    return states;
  };
  for (int i = 0; i < 10; ++i) TapKey(Key::MouseLeft);
  // Ten taps between two polls show as one press, which is released in the next poll; the other
  // nine leave no trace.
  EXPECT_EQ(trace(), "X...");
  TapKey(Key::MouseLeft);
  SetKey(Key::MouseLeft, true);
  // Down, up and down again are handed out one edge per poll, after which the button stays held.
  EXPECT_EQ(trace(), "X.XX");
}

TEST_F(Input, TheMouseGivesAPointerAndTwoSticks) {
  MovePointer({0.5f, 0.25f});
  ScriptedDevices().MoveMouse({80, 40});
  ScriptedDevices().TurnWheel(1);
  Frame();
  // The movement of 80 and 40 is divided by 16, with y turned to point up, and one notch of the
  // wheel counts 7.5. The sticks below hold a tenth of these values.
  EXPECT_EQ(keyboard.mouseDelta, (Vector3{5, -2.5f, 7.5f}));
  EXPECT_EQ(keyboard.stick[0], (Vector2{0.5f, -0.25f}));
  EXPECT_EQ(keyboard.stick[1], (Vector2{0, 0.75f}));
  const PointerTransform transform{{2, 4}, {1, -1}};
  keyboard.pointerTransform = &transform;
  // The transform scales and then shifts: 0.5 * 2 + 1 = 2 and 0.25 * 4 - 1 = 0.
  EXPECT_EQ(keyboard.GetPointer(), (Vector2{2, 0}));

  MovePointer({-0.5f, 3});
  Frame();
  // Positions outside the window are clamped to the range from 0 to 1.
  EXPECT_EQ(keyboard.pointer, (Vector2{0, 1}));
}

TEST_F(Input, APressIsSeenWhereItWasMadeHoweverSoonThePointerMovesOn) {
  MovePointer({0.25f, 0.5f});
  Frame();
  SetKey(Key::MouseLeft, true);
  MovePointer({0.75f, 0.5f});
  Frame();
  EXPECT_TRUE(keyboard.IsButtonPressed(Key::MouseLeft));
  // The poll that reports the press also reports the position it was made at. The later move is
  // held back for one poll.
  EXPECT_EQ(keyboard.pointer, (Vector2{0.25f, 0.5f}));
  Frame();
  EXPECT_EQ(keyboard.pointer, (Vector2{0.75f, 0.5f}));

  // A release and a new press between two polls: the release is seen first, and the press where it was made.
  SetKey(Key::MouseLeft, false);
  MovePointer({0.5f, 0.25f});
  SetKey(Key::MouseLeft, true);
  MovePointer({0.5f, 0.75f});
  Frame();
  EXPECT_TRUE(keyboard.IsButtonReleased(Key::MouseLeft));
  Frame();
  EXPECT_TRUE(keyboard.IsButtonPressed(Key::MouseLeft));
  EXPECT_EQ(keyboard.pointer, (Vector2{0.5f, 0.25f}));
}

TEST_F(Input, LosingTheFocusDisconnectsTheKeyboardAndLeavesNoKeyStuck) {
  SetKey(Key::LeftAlt, true);
  EXPECT_EQ(Frame(), PollResult::Unchanged);
  EXPECT_FALSE(keyboard.justConnected);
  ScriptedDevices().SetFocus(false);
  // The loss is reported as an event of one poll; the next one finds the keyboard merely
  // disconnected.
  EXPECT_EQ(Frame(), PollResult::KeyboardOrMouseLost);
  EXPECT_TRUE(keyboard.justDisconnected);
  Frame();
  EXPECT_FALSE(keyboard.justDisconnected || keyboard.connected);
  ScriptedDevices().SetFocus(true);
  Frame();
  // The script never let go of Alt, so the key must have been cleared when the focus went.
  EXPECT_TRUE(keyboard.justConnected && keyboard.down.none());
}

TEST_F(Input, TriggersAndSticksAreNormalised) {
  ScriptedDevices().ConnectPad(0, true);
  // A trigger counts as pressed from 30 upwards, so 29 on the other one stays silent.
  ScriptedDevices().SetPadTrigger(0, 0, 30);
  ScriptedDevices().SetPadTrigger(0, 1, 29);
  // Each axis has a dead zone of 8689 and the rest is stretched to full range: (20728 - 8689) /
  // (32767 - 8689) = 0.5.
  ScriptedDevices().SetPadStick(0, 0, {8689, -20728});
  ScriptedDevices().SetPadStick(0, 1, {32767, 32767});
  pad.invertStickY.set(1);
  EXPECT_EQ(Frame(), PollResult::PadsChanged);
  EXPECT_EQ(pad.down, KeySet().set(PadKey::LeftTrigger));
  EXPECT_EQ(pad.stick[0], (Vector2{0, -0.5f}));
  // Full deflection on both axes is cut back to a length of 1, and y is negative because this
  // stick is inverted.
  EXPECT_FLOAT_EQ(pad.stick[1].x, 0.70710678f);
  EXPECT_FLOAT_EQ(pad.stick[1].y, -0.70710678f);
}

TEST(InputState, AStickPressesItsDirectionKeys) {
  // A weak second axis is ignored: 0.2 beside 0.5 gives R alone, while 0.5 on both gives UR. At
  // 0.25 on both the push is too gentle for any direction.
  const std::pair<Vector2, std::string> cases[] = {
      {{0.5f, 0.2f}, "R"}, {{0.5f, 0.5f}, "UR"},   {{0.2f, 0.9f}, "U"},   {{0.35f, -0.9f}, "D"},
      {{0, -1}, "D"},      {{-0.6f, -0.6f}, "DL"}, {{-0.9f, 0.35f}, "L"}, {{0.25f, 0.25f}, ""}};
  for (const auto& [position, expected] : cases) {
    InputState record;
    record.UpdatePadMapping();
    record.stick[0] = position;
    record.UpdateKeys(0);
    std::string pressed;
    // Keys 0 to 3 stand for up, down, left and right, which also sets the order of letters in the
    // expected strings.
    for (KeyIndex key = 0; key < 4; ++key) pressed += record.pressed[key] ? std::string(1, "UDLR"[key]) : "";
    EXPECT_EQ(pressed, expected) << position.x << ", " << position.y;
  }
}

TEST(InputState, AStickTooGentleForADirectionKeepsItsReadingUnlessTheKeysDeflectIt) {
  struct Case {
    Vector2 position;
    KeyIndex heldKey;
    Vector2 expected;
  };
  const Case cases[] = {{{0, 0.175f}, kNoKeyIndex, {0, 0.175f}},
                        {{-0.2f, -0.15f}, kNoKeyIndex, {-0.2f, -0.15f}},
                        {{0.3f, 0}, kNoKeyIndex, {0.3f, 0}},
                        {{0.25f, 0.25f}, PadKey::Left, {-1, 0}},
                        {{}, PadKey::Up, {0, 1}}};
  for (const auto& [position, heldKey, expected] : cases) {
    InputState record;
    record.UpdatePadMapping();
    if (heldKey != kNoKeyIndex) record.keyValue[heldKey] = 1;
    record.stick[0] = position;
    record.UpdateKeys(0);
    EXPECT_EQ(record.stick[0], expected) << position.x << ", " << position.y;
    EXPECT_FALSE(record.down.any()) << position.x << ", " << position.y;
  }
}

TEST_F(Input, AMappingTranslatesActionsAndLetsKeysDeflectAStick) {
  // The place in this list is the action's number, so D is action 3, and the four also push stick
  // 2 up, down, left and right.
  const KeyIndex keys[] = {Key::W, Key::S, Key::A, Key::D};
  const KeyMapping mapping{keys, 2};
  keyboard.keyMapping = &mapping;
  keyboard.UpdatePadMapping();
  SetKey(Key::D, true);
  Frame(0.25);
  EXPECT_TRUE(keyboard.IsButtonPressed(3));
  EXPECT_FALSE(keyboard.IsButtonPressed(Key::D));
  // Passing false skips the mapping and asks for the physical key.
  EXPECT_TRUE(keyboard.IsButtonPressed(Key::D, false));
  // A quarter of a second of holding brings the key's value to 0.25, which becomes the deflection
  // to the right.
  EXPECT_EQ(keyboard.stick[2], (Vector2{0.25f, 0}));
}

}  // namespace
}  // namespace Tresk
