/*
 * Checks the order in which a PageLayer shows, activates, updates and hides its pages. Pages of
 * one recording class append their calls to a shared string, which the fixture's Calls hands over
 * and empties after running some frames.
 */
#include "tests/game/interface/page_fixture.h"

namespace {

using namespace Testing;

/// Writes down its calls as "a.show ", and runs the test's action when it is active.
class RecordingPage : public Menu::CPage {
 public:
  using CPage::CPage;

  void OnShow() override {
    CPage::OnShow();
    Record("show");
  }
  void OnActive() override {
    Record("active");
    // The action is taken out before it runs, so it runs once and outlives the page if it destroys
    // it. Nothing may touch the page afterwards.
    if (action) std::exchange(action, nullptr)();
  }
  void Update() override { Record("update"); }
  void OnHide() override { Record("hide"); }

  static inline std::string calls;
  static inline std::function<void()> action;

 private:
  void Record(const char* call) const { calls.append(Name()).append(".").append(call).append(" "); }
};

class Layer : public testing::Test {
 protected:
  Layer() {
    for (const char* name : {"a", "b", "c"}) Game::Gui().RegisterPage(name, MakePage<RecordingPage>);
    game.Load("page a\npage b\npage c");
    RecordingPage::calls.clear();
  }

  /// The calls since it was last asked.
  std::string Calls(int frames = 0) {
    game.Step(frames);
    return std::exchange(RecordingPage::calls, {});
  }

  PageStage game{{.step = 0.125}};
  PageLayer& layer = MainLayer();
};

TEST_F(Layer, OnlyTheTopShownPageIsActiveUnlessOthersAreKeptSo) {
  Menu::CPage& a = *layer.ShowPage("a", 0, /*keepActive=*/true);
  Menu::CPage& b = *layer.ShowPage("b", 0);
  layer.ShowPage("c", 0.3f);
  // While c fades in, b stays active but no longer takes input. The fade of 0.3 seconds ends in
  // the third frame of 0.125.
  EXPECT_EQ(Calls(1), "a.show b.show c.show c.update b.active b.update a.active a.update ");
  EXPECT_FALSE(b.Root().TakesInput());
  Calls(2);
  EXPECT_EQ(Calls(1), "c.active c.update b.update a.active a.update ");

  layer.HidePage("c", 0);
  EXPECT_EQ(Calls(), "c.hide ");
  EXPECT_TRUE(b.Root().TakesInput());
  layer.ShowPage("a", 0);
  EXPECT_EQ(layer.GetTopPage(), &a);
  EXPECT_TRUE(a.Root().TakesInput());
  EXPECT_FALSE(b.Root().TakesInput());
}

TEST_F(Layer, APageThatFadesOutComesBackFromItsPresentAlpha) {
  Menu::CPage& a = *layer.ShowPage("a", 0);
  layer.HidePage(a, 0.5f);
  game.Step(2);
  EXPECT_TRUE(layer.IsPageClosing("a"));
  layer.ShowPage("a", 1);
  game.Step();
  // Two frames of a fade over 0.5 seconds leave 0.5, and one frame of a fade over 1 second adds
  // 0.125.
  EXPECT_NEAR(a.Root().Alpha(), 0.625f, 0.001f);

  layer.HidePage(a, 0);
  EXPECT_FALSE(a.IsBuilt());
  EXPECT_EQ(layer.GetTopPage(), nullptr);
}

TEST_F(Layer, ClosedPagesLeaveFromTheTopOnePerFrame) {
  for (const char* name : {"a", "b"}) layer.HidePage(*layer.ShowPage(name, 0), 0.1f);
  Calls(1);
  EXPECT_EQ(Calls(1), "b.hide a.update ");
  EXPECT_EQ(Calls(1), "a.hide ");
}

TEST_F(Layer, ClearingSparesNamedPagesAndOtherLists) {
  for (const char* name : {"a", "b", "c"}) layer.ShowPage(name, 0);
  Calls();
  layer.ClearPages(PageLists::kStack | PageLists::kRefresh, {"B"});
  // No frame has run here, so the update of b comes from ClearPages itself. B spares b, as case
  // does not count.
  EXPECT_EQ(Calls(), "a.hide c.hide b.update ");
  EXPECT_TRUE(layer.IsPageShown(PageName::kMainFade));
}

TEST_F(Layer, PagesMayBeDestroyedInAnyStateEvenByThemselves) {
  layer.ShowPage("a", 0);
  layer.ShowPage("b", 0);
  layer.HidePage(*layer.ShowPage("c", 0), 0.1f);
  Calls();
  RecordingPage::action = [this] { layer.UnloadLayout(PageStage::kPackage); };
  // Neither b nor a is updated once b has unloaded the layout from its own OnActive.
  EXPECT_EQ(Calls(2), "c.update b.active c.hide b.hide a.hide ");
  EXPECT_EQ(layer.GetTopPage(), nullptr);
}

}  // namespace
