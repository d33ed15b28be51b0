/*
 * Builds small trees of UI groups under the manager's layers and checks the world values that come
 * out of them. Local position, scale, rotation and colour are set first, then ui.Update() or
 * UpdateWorldRecursive() carries them down to the children, and only then are the world values
 * read. The last test follows the links between nodes when a parent is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_globals.h"
#include "engine/ui/ui_manager.h"
#include "tests/support/test_engine.h"

namespace Tresk {
namespace {

class UITree : public testing::Test {
 protected:
  // The caller owns the node: it leaves the tree when the returned pointer goes, so the tests keep
  // the pointer or release it on purpose.
  static PoolPtr<UIGroup> Group(UINode& parent, const Vector2& position) {
    PoolPtr<UIGroup> node = MakeUINode<UIGroup>();
    node->LinkAsLastChild(&parent);
    node->SetPosition(position);
    return node;
  }

  Testing::TestEngine engine;
  UIManager& ui = *UIGlobals::manager;
};

TEST_F(UITree, ANodeScalesAndTurnsAboutItsPivotAndCarriesItsChildren) {
  // The pivot lies at (0.5, 0.45) on the screen. The top left corner is (-0.1, -0.05) from it,
  // doubled to (-0.2, -0.1), and the quarter turn takes (x, y) to (y, -x), which gives (-0.1, 0.2)
  // and so (0.4, 0.65).
  const auto panel = Group(ui.Layer(0), {0.4f, 0.4f});
  panel->SetSize(0.2f, 0.1f);
  panel->SetPivot({0.1f, 0.05f});
  panel->SetScale({2, 2});
  panel->SetRotation(HalfPi);
  const auto centre = Group(*panel, {0.1f, 0.05f});
  ui.Update();

  EXPECT_LT(Distance(centre->worldPosition, {0.5f, 0.45f}), 1e-6f);
  EXPECT_LT(Distance(panel->GetCorners().topLeft, {0.4f, 0.65f}), 1e-6f);
  EXPECT_LT(Distance(panel->GetCorners().bottomRight, {0.6f, 0.25f}), 1e-6f);
  // Without the turn the panel would cover x 0.3 to 0.7 and y 0.35 to 0.55, and both of these
  // answers would be reversed.
  EXPECT_TRUE(panel->HitTest({0.5f, 0.27f}));
  EXPECT_FALSE(panel->HitTest({0.62f, 0.45f}));

  panel->margins.right = 0.1f;
  EXPECT_FALSE(panel->HitTest({0.5f, 0.27f}));
  panel->SetScale({0, 2});
  ui.Update();
  EXPECT_FALSE(panel->HitTest(panel->worldPosition));
}

TEST_F(UITree, WorldScaleAndColourCanBeAskedForDirectly) {
  const auto panel = Group(ui.Layer(0), {});
  panel->SetScale({2, 0});
  panel->SetColor({0.5f, 1, 0, 0.25f});
  const auto child = Group(*panel, {});
  child->SetWorldScale({3, 3});
  child->SetWorldColor({1, 1, 1, 1});
  child->UpdateWorldRecursive();
  // Across, 3 / 2 gives 1.5. Down, the parent's scale is 0 and cannot be divided by, so the wanted
  // 3 is kept as it is.
  EXPECT_EQ(child->scale, (Vector2{1.5f, 3}));
  // Red and alpha need local values of 2 and 4 to make up for the parent, so they must not be cut
  // at 1. No local blue can undo a parent's 0.
  EXPECT_EQ(child->worldColor, (Color{1, 1, 0, 1}));
}

TEST_F(UITree, ChildrenFollowAParentThatWasBroughtUpToDateEarly) {
  const auto panel = Group(ui.Layer(0), {});
  const auto child = Group(*panel, {0.25f, 0});
  ui.Update();
  panel->SetPosition({0.5f, 0});
  // The early call settles the panel, yet the next Update must still reach the child: 0.5 + 0.25
  // is 0.75.
  panel->UpdateWorldRecursive();
  ui.Update();
  EXPECT_EQ(child->worldPosition.x, 0.75f);
}

TEST_F(UITree, OrphansMoveUpInOrderAndWhatIsLeftGoesWithTheManager) {
  auto panel = Group(ui.Layer(3), {});
  // After release() no pointer in the test frees these nodes; they are left to the manager.
  UINode* first = Group(*panel, {}).release();
  UINode* second = Group(*panel, {}).release();
  static_cast<void>(Group(*first, {}).release());
  panel.reset();
  EXPECT_EQ(ui.Layer(3).FirstChild(), first);
  EXPECT_EQ(first->NextSibling(), second);
}

}  // namespace
}  // namespace Tresk
