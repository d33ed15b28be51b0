/*
 * Drives the UI's pointer handling one frame at a time and checks which node hears of what, and in
 * which order. Two buttons append their events to a shared log; Frame sets the pointer and the
 * mouse button, updates the manager and returns what that frame added. The state of the pointer
 * carries over from frame to frame, so the order of the calls in a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "engine/platform/input/input_state.h"
#include "engine/ui/ui_globals.h"
#include "engine/ui/ui_manager.h"
#include "tests/support/test_engine.h"

namespace Tresk {
namespace {

/// Appends its name and each of its events to a shared log.
struct Button final : UIPointerListener {
  Button(std::string buttonName, std::string& eventLog, float left)
      : name(std::move(buttonName)), log(eventLog) {
    node->LinkAsLastChild(&UIGlobals::manager->Layer(0));
    node->SetPosition({left, 0.5f});
    node->SetSize(0.2f, 0.09f);
    // The node holds the address of this Button, which therefore has to stay where it is for as
    // long as the node lives.
    node->SetPointerCallback(this);
    node->SetFlag(UINodeReceivesEvents, true);
    node->buttonMask = 1;
  }

  void OnPointerEvent(const UIPointerEvent& event) override {
    using enum UIEvent;
    const std::map<UIEvent, std::string> words{{Entered, "enter"}, {Over, "over"}, {Left, "leave"},
                                               {Pressed, "press"}, {Held, "hold"}, {Released, "click"}};
    log += (log.empty() ? "" : " ") + name + ":" + words.at(event.code);
    last = event;
    // Comes last, after the event is copied, and destroys the node while the manager is still in
    // the middle of calling it.
    if (destroysItsNode) node.reset();
  }

  std::string name;
  std::string& log;
  PoolPtr<UIGroup> node = MakeUINode<UIGroup>();
  UIPointerEvent last;
  bool destroysItsNode = false;
};

class UIPointer : public testing::Test {
 protected:
  enum ButtonState { kUp, kDown };
  // Button a covers x 0.1 to 0.3 and b 0.6 to 0.8, which leaves 0.45 between them.
  static constexpr float kOnA = 0.2f;
  static constexpr float kOnB = 0.7f;
  static constexpr float kOnNothing = 0.45f;

  UIPointer() {
    input.keyMapping = &mapping;
    ui.aspectLow = 16.0f / 9;
    ui.input = &input;
    // With useMapping set, the code is an index into `keys`, and 1 there is the left mouse button.
    ui.buttonCodes[0] = 1;
    ui.useMapping[0] = true;
  }

  /// The events of one frame. On a 16:9 screen the buttons reach from y 0.5 to 0.66.
  std::string Frame(float x, ButtonState button, float y = 0.65f) {
    input.pointer = {x, y};
    // Has to be worked out before `down` is overwritten, as it compares with the frame before:
    // only the first frame of a press counts as pressed.
    input.pressed[Key::MouseLeft] = button == kDown && !input.down[Key::MouseLeft];
    input.down[Key::MouseLeft] = button == kDown;
    ui.Update();
    return std::exchange(log, {});
  }

  Testing::TestEngine engine;
  UIManager& ui = *UIGlobals::manager;
  const KeyIndex keys[2] = {Key::Escape, Key::MouseLeft};
  const KeyMapping mapping{keys};
  InputState input;
  // Declared before the buttons, which keep a reference to it. Since a is linked before b, b is
  // the later sibling and lies on top where they overlap.
  std::string log;
  Button a{"a", log, 0.1f};
  Button b{"b", log, 0.6f};
};

TEST_F(UIPointer, EntersPressesHoldsReleasesAndLeavesInOrder) {
  EXPECT_EQ(Frame(kOnA, kUp, 0.67f), "");
  EXPECT_EQ(Frame(kOnA, kUp), "a:enter");
  // Heights are scaled by the aspect: 0.5 + 0.09 * 16 / 9 = 0.66. The pointer at 0.67 was just
  // below that.
  EXPECT_FLOAT_EQ(a.last.rect.bottom, 0.66f);
  EXPECT_EQ(a.last.button, UIPointerEvent::kNoButton);
  EXPECT_EQ(Frame(kOnA, kUp), "a:over");
  EXPECT_EQ(Frame(kOnA, kDown), "a:press");
  EXPECT_EQ(Frame(kOnA, kDown), "a:hold");
  EXPECT_EQ(Frame(kOnA, kUp), "a:over a:click");
  EXPECT_EQ(Frame(kOnB, kDown), "a:leave b:enter b:press");
}

TEST_F(UIPointer, APressThatIsDraggedAwayClicksNothing) {
  Frame(kOnA, kDown);
  // The node that was pressed goes on hearing of the held button even with the pointer outside it,
  // which `inside` tells it.
  EXPECT_EQ(Frame(kOnB, kDown), "a:leave b:enter a:hold");
  EXPECT_FALSE(a.last.inside);
  EXPECT_EQ(Frame(kOnB, kUp), "b:over");
}

TEST_F(UIPointer, ACapturingNodeKeepsThePointerUntilItIsReleased) {
  b.node->captures = true;
  Frame(kOnB, kDown);
  EXPECT_EQ(Frame(kOnA, kDown), "b:hold");
  // The capture lasts through the frame of the release, so b is clicked although the pointer is
  // over a. The change to a follows one frame later.
  EXPECT_EQ(Frame(kOnA, kUp), "b:over b:click");
  EXPECT_EQ(Frame(kOnA, kUp), "b:leave a:enter");
}

TEST_F(UIPointer, OnlyTheLastOfOverlappingNodesThatTakeEventsIsCalled) {
  b.node->SetPosition(a.node->position);
  EXPECT_EQ(Frame(kOnA, kUp), "b:enter");
  for (const UINodeFlag flag : {UINodeShown, UINodeEnabled, UINodePointerInput, UINodeReceivesEvents}) {
    b.node->SetFlag(flag, false);
    // Taking any one of the four flags away lets the pointer through to a. It is told Over rather
    // than Entered, and b hears no Left.
    EXPECT_EQ(Frame(kOnA, kUp), "a:over");
    b.node->SetFlag(flag, true);
  }
}

TEST_F(UIPointer, ADestroyedNodeLosesItsCaptureAndItsPendingEvents) {
  a.node->captures = true;
  a.destroysItsNode = true;
  // The press of this frame was still to come when Entered destroyed the node, and it must be
  // dropped. The capture goes as well, or b could not be entered in the next frame.
  EXPECT_EQ(Frame(kOnA, kDown), "a:enter");
  EXPECT_EQ(Frame(kOnB, kUp), "b:enter");
  EXPECT_EQ(Frame(kOnNothing, kUp), "b:leave");
}

}  // namespace
}  // namespace Tresk
