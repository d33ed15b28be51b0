/*
 * Checks how scene nodes combine local and world transforms, which writes mark a node as changed,
 * and what reparenting or destroying a node does to its children. The tests build small trees with
 * Add() and write to some of the nodes. Reading a world transform or matrix afterwards must give a
 * value that already includes those writes.
 */
#include "tests/engine/scene/scene_fixture.h"

namespace Tresk {
namespace {

using namespace Testing;

class SceneNodeTest : public SceneFixture {
 protected:
  SceneNode& Add(SceneNode* parent, const Transform& local) {
    SceneNode& node = *scene->CreateNode("node", &local);
    node.AttachTo(parent);
    return node;
  }
  static Vector3 PositionOf(SceneNode& node) { return node.GetWorldTransform().position; }
};

// The point (1, 0, 0) of `leaf` is (2, 1, 0) under `top`, then (4, 2, 0) scaled, (0, 2, -4) turned
// and (1, 4, -1) moved.
TEST_F(SceneNodeTest, DescendantsFollowEveryMoveOfAnAncestor) {
  SceneNode& top = Add(nullptr, {{1, 2, 3}, kQuarterTurn, {2, 2, 2}});
  SceneNode& leaf = Add(&Add(&top, At(1, 0, 0)), At(0, 1, 0));
  EXPECT_TRUE(IsNear(TransformPoint(leaf.GetWorldMatrix(), {1, 0, 0}), {1, 4, -1}));

  top.SetLocalTransform(At(10, 0, 0));
  // Nothing is read between the two moves, so this one meets descendants that have not caught up
  // with the first.
  top.SetLocalTransform(At(20, 0, 0));
  EXPECT_TRUE(IsNear(PositionOf(leaf), {21, 1, 0}));
  EXPECT_TRUE(IsNear(TransformPoint(leaf.GetWorldMatrix(), {}), {21, 1, 0}));
}

TEST_F(SceneNodeTest, AWorldTransformIsTurnedIntoALocalOne) {
  SceneNode& child = Add(&Add(nullptr, {{1, 2, 3}, kQuarterTurn, {2, 2, 2}}), {});
  // The target is (0, 0, -2) from the parent; turned back that is (2, 0, 0), and halved by the
  // scale (1, 0, 0).
  child.SetWorldTransform({{1, 2, 1}, kQuarterTurn, {1, 1, 1}});
  const Transform& local = child.GetLocalTransform();
  EXPECT_TRUE(IsNear(local.position, {1, 0, 0}));
  EXPECT_TRUE(IsNear(local.scale, {0.5f, 0.5f, 0.5f}));
  EXPECT_NEAR(local.rotation.w, 1, 1e-6);
}

TEST_F(SceneNodeTest, OnlyAChangedWriteMarksAnything) {
  SceneNode& node = Add(nullptr, At(1, 0, 0));
  node.GetWorldMatrix();
  const uint32_t clean = node.flags;
  node.SetLocalTransform(At(1, 0, 0));
  node.SetWorldTransform(At(1, 0, 0));
  EXPECT_EQ(node.flags, clean);

  node.SetLocalTransform({.rotation = {0, 0, 0, 4}});
  EXPECT_EQ(node.local.rotation.w, 1);
  EXPECT_NE(node.flags, clean);
}

TEST_F(SceneNodeTest, AWorldWriteIsNotComparedWithAStaleTransform) {
  SceneNode& parent = Add(nullptr, At(5, 0, 0));
  SceneNode& child = Add(&parent, {});
  child.SetWorldTransform({});
  EXPECT_TRUE(IsNear(PositionOf(child), {}));

  parent.SetLocalTransform(At(9, 0, 0));
  // This equals the child's previous world write, but the parent has moved since. Skipping it as
  // unchanged would leave the child at 9 - 5 = 4.
  child.SetWorldTransform({});
  EXPECT_TRUE(IsNear(PositionOf(child), {}));
}

// The world write wins when it comes first, and also when it comes last on a node that does not
// inherit.
TEST_F(SceneNodeTest, TheWorldTransformWinsWhenBothWereWritten) {
  SceneNode& node = Add(scene->root.get(), {});
  node.SetWorldTransform(At(1, 0, 0));
  node.SetLocalTransform(At(2, 0, 0));
  EXPECT_TRUE(IsNear(PositionOf(node), {1, 0, 0}));

  node.SetInheritTransform(false);
  node.SetLocalTransform(At(3, 0, 0));
  node.SetWorldTransform(At(4, 0, 0));
  EXPECT_TRUE(IsNear(PositionOf(node), {4, 0, 0}));
}

TEST_F(SceneNodeTest, StaysInPlaceWhileItDoesNotInherit) {
  SceneNode& parent = Add(nullptr, At(5, 0, 0));
  SceneNode& other = Add(nullptr, At(0, 7, 0));
  SceneNode& child = Add(&parent, At(1, 0, 0));
  child.SetInheritTransform(false);
  parent.SetLocalTransform({});
  child.AttachTo(&other);
  // To stay at (6, 0, 0) below `other`, the node needs the local position (6, -7, 0), which the
  // next attachment then exposes.
  child.SetInheritTransform(true);
  EXPECT_TRUE(IsNear(PositionOf(child), {6, 0, 0}));

  child.AttachTo(nullptr);
  EXPECT_TRUE(IsNear(PositionOf(child), {6, -7, 0}));
}

TEST_F(SceneNodeTest, OrphansMoveBehindTheirGrandparentsChildren) {
  SceneNode& top = Add(nullptr, {});
  SceneNode& uncle = Add(&top, {});
  SceneNode& middle = Add(&top, At(5, 0, 0));
  SceneNode& second = Add(&middle, {});
  SceneNode& first = Add(&middle, At(1, 0, 0));
  EXPECT_TRUE(IsNear(PositionOf(first), {6, 0, 0}));

  // The orphans end up in the reverse of the order in which they were attached, and keep their
  // local transforms, so `first` drops from 5 + 1 to 1.
  scene->DestroyNode(&middle);
  EXPECT_EQ(uncle.NextSibling(), &first);
  EXPECT_EQ(first.NextSibling(), &second);
  EXPECT_TRUE(IsNear(PositionOf(first), {1, 0, 0}));
}

}  // namespace
}  // namespace Tresk
