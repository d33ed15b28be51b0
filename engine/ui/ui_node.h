#pragma once

#include <cstdint>

#include "engine/core/containers/intrusive_tree.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector.h"
#include "engine/core/memory/module_pools.h"
#include "engine/core/memory/pool_ptr.h"
#include "engine/ui/ui_pointer.h"

namespace Tresk {

class UIManager;

/// UI units are fractions of the screen's width on both axes, with (0.5, 0.5) at the centre and y downwards.
/// `aspect` is the layer's factor: see UIManager::AspectOf.
constexpr float UIToScreenY(float y, float aspect) { return (y - 0.5f) * aspect + 0.5f; }
constexpr float ScreenToUIY(float y, float aspect) { return (y - 0.5f) / aspect + 0.5f; }

enum class UINodeType : uint8_t { Root = 1, Sprite = 2, Text = 3, Group = 5 };
enum class UIBlendMode : uint8_t { Alpha, Additive, Multiplicative, Subtractive };

/// Masks of UINode::flags. None of them passes down to the children: a hidden parent does not hide them.
enum UINodeFlag : uint32_t {
  UINodeShown = 0x01,
  UINodeDrawable = 0x02,
  UINodeEnabled = 0x04,
  UINodePointerInput = 0x08,
  UINodeTransformChanged = 0x10,
  UINodeSizeChanged = 0x20,
  UINodeReceivesEvents = 0x40,
};

struct UICorners {
  Vector2 topLeft;
  Vector2 topRight;
  Vector2 bottomLeft;
  Vector2 bottomRight;
};

/// A node of the 2D tree. It takes part in a frame once it is linked, at any depth, under a layer's root.
class UINode : public IntrusiveTree<UINode> {
 public:
  static constexpr int kNoLayer = -1;

  /// Hands the children to the parent, and gives up the capture and any pending events.
  virtual ~UINode();

  /// Back to how it was made: off the screen, of size (1, 1), without a callback.
  virtual void Reset();
  /// Hands the children to the parent, in order, and leaves the tree.
  void Detach() { DetachAll(); }
  bool IsRoot() const { return type == UINodeType::Root; }

  /// True when every flag of the mask is set.
  bool Has(uint32_t mask) const { return (flags & mask) == mask; }
  void SetFlag(uint32_t mask, bool on) { flags = on ? flags | mask : flags & ~mask; }
  void SetVisible(bool visible) { SetFlag(UINodeShown, visible); }
  void SetPointerEnabled(bool enabled) { SetFlag(UINodeEnabled, enabled); }
  /// Events also need UINodeReceivesEvents and, for buttons, `buttonMask`.
  void SetPointerCallback(UIPointerListener* listener) { callback = listener; }
  /// Does nothing unless this node holds the capture.
  void ReleaseCapture();

  void SetPosition(const Vector2& value) { Change(position, value); }
  void SetScale(const Vector2& value) { Change(scale, value); }
  void SetPivot(const Vector2& value) { Change(pivot, value); }
  void SetRotation(float radians) { Change(rotation, radians); }
  void SetColor(const Color& value) { color = value; }
  void SetSize(float width, float height);

  /// Choose the local value whose product with all the ancestors' is the given one. Ancestors' zeros are
  /// skipped.
  void SetWorldScale(const Vector2& value);
  void SetWorldColor(const Color& value);

  /// Composes the world fields from the parent's as they stand.
  void UpdateWorld();
  /// The same for every ancestor from the top down, and then for this node.
  void UpdateWorldRecursive();

  /// Both work in UI units, from the world fields and `rect`.
  UICorners GetCorners() const { return CornersOf(rect); }
  bool HitTest(const Vector2& point) const;

  /// Lays out this node and its descendants, raises their pointer events and, given a layer, draws them into
  /// it. Without a manager the events are not held back. True when a world transform changed.
  bool UpdateTree(UIManager* manager, bool parentChanged, float aspect, int layer = kNoLayer);

  ContainerAllocator* ownerPool = nullptr;  ///< Set by MakeUINode; null stands for Pools::ui.
  const UINodeType type = UINodeType::Group;
  const int32_t id = 0;
  uint32_t flags = 0;
  uint32_t eventState = 0;  ///< A UIEventBit for each event of the last update.
  uint32_t buttonMask = 0;  ///< Bit n: it reacts to pointer button n.
  UIPointerListener* callback = nullptr;
  bool captures = false;  ///< Takes the capture under the pointer, and stays hit while button 0 is held.

  /// Whoever writes one of these four directly sets UINodeTransformChanged.
  Vector2 position;
  Vector2 scale{1, 1};
  Vector2 pivot;       ///< The local point that scaling and rotation leave in place.
  float rotation = 0;  ///< Radians, counter-clockwise on the screen.
  Color color = Color::White;

  Vector2 worldPosition;
  Vector2 worldScale{1, 1};
  Vector2 worldPivot;
  float worldRotation = 0;
  Color worldColor = Color::White;

  Vector2 size{1, 1};
  UIRect rect{0, 0, 1, 1};  ///< Follows `size` at the next UpdateTree.
  UIRect margins;           ///< Fractions of the size by which the hit area is smaller.
  UIBlendMode blendMode = UIBlendMode::Alpha;
  float depth = -1;

 protected:
  explicit UINode(UINodeType nodeType);

  virtual void Prepare() {}
  virtual void Render(int /*layer*/) {}
  UICorners CornersOf(const UIRect& area) const;

 private:
  template <class T>
  void Change(T& field, const T& value) {
    if (field != value) flags |= UINodeTransformChanged;
    field = value;
  }
  void UpdateWorldColor();
};

/// Only places and tints its children.
class UIGroup : public UINode {
 public:
  UIGroup() : UINode(UINodeType::Group) {}
};

/// The top of a layer. The manager owns it.
class UIRootNode : public UINode {
 public:
  explicit UIRootNode(int layer);
  /// Leaves it at the origin.
  void Reset() override;

  const int layerIndex = 0;
};

/// An unlinked node. Destroy it before the UI stops, or release the pointer and leave the node in a layer:
/// the manager destroys what it finds there.
template <class Node>
PoolPtr<Node> MakeUINode(ContainerAllocator& pool = Pools::ui) {
  PoolPtr<Node> node = MakePooled<Node>(pool);
  node->ownerPool = &pool;
  return node;
}

}  // namespace Tresk
