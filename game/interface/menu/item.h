#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/containers/array.h"
#include "engine/core/names/interned_string.h"
#include "engine/ui/ui_node.h"
#include "game/interface/gui/hash_name.h"
#include "game/interface/gui/layout_format.h"
#include "game/interface/menu/anchors.h"

namespace Menu {

class CPage;

/// An element of a page, bound to one node of the engine's UI. The page owns it, from being shown until it
/// leaves its list. Lengths are in screen units: 0 to 1 across the screen, on either axis.
class CItem {
 public:
  CItem(const CItem&) = delete;
  CItem& operator=(const CItem&) = delete;
  virtual ~CItem() = default;

  CPage& Page() const { return page_; }
  Tresk::UINode& Node() const { return *node_; }
  ItemKind Kind() const { return kind_; }
  std::string_view Name() const { return name_.Text(); }
  uint32_t NameHash() const { return nameHash_; }
  void SetName(std::string_view name);

  CItem* Parent() const { return parent_; }
  /// Only groups, buttons and tabs have any.
  std::span<CItem* const> Children() const { return children_; }
  CItem* GetChild(size_t index) const { return index < children_.Size() ? children_[index] : nullptr; }
  /// Also links the child's node under this one.
  void AddChild(CItem& child);

  /// This item, else a direct child or, with `recurse`, the first descendant depth first.
  CItem* FindByHash(uint32_t hash, bool recurse);
  /// The first match that a depth-first walk meets after `start`; pass `passedStart` as false.
  CItem* FindNextByHash(uint32_t hash, const CItem& start, bool& passedStart);
  /// At any depth, or among the direct children; null when there is none. Case is ignored.
  CItem* Find(std::string_view name) { return FindByHash(HashName(name), true); }
  CItem* FindChild(std::string_view name) { return FindByHash(HashName(name), false); }

  /// As Find and FindChild, but an item that is missing, or not an `Item`, is a fatal data error that names
  /// it and its page: `box.Require<CItemText>("TEXT")`.
  template <class Item = CItem>
  Item& Require(std::string_view name) {
    return Required<Item>(Find(name), name);
  }
  template <class Item = CItem>
  Item& RequireChild(std::string_view name) {
    return Required<Item>(FindChild(name), name);
  }
  /// Null when it is of another kind.
  template <class Item>
  Item* As() {
    return dynamic_cast<Item*>(this);
  }

  /// These pass down to all descendants. A button that is shown shows all its visuals until its next Update.
  virtual void SetVisible(bool visible);
  virtual void SetEnabled(bool enabled);
  void SetInputActive(bool active);
  void SetDepth(float depth);
  /// Shows that COMMON row in every text, or in those whose name has that hash.
  virtual void SetTextId(std::string_view key);
  virtual void SetTextByHash(uint32_t hash, std::string_view key);
  /// Puts buttons and tabs back to their normal state.
  virtual void Reset();
  /// Makes buttons and tabs show their state.
  virtual void Update();

  bool IsVisible() const { return visible_; }
  bool IsEnabled() const { return enabled_; }
  /// Both enabled and input-active.
  bool TakesInput() const { return node_->Has(Tresk::UINodeEnabled | Tresk::UINodePointerInput); }

  /// From the parent's top left corner.
  void SetPosition(const Tresk::Vector2& local);
  Tresk::Vector2 GetPosition() const;
  /// Takes no account of the ancestors' scale and rotation.
  void SetScreenPosition(const Tresk::Vector2& point);
  /// Where the node was last laid out: call RefreshTransform to see a move of this frame.
  Tresk::Vector2 GetScreenPosition() const;
  Tresk::Vector2 GetScreenCentre() const { return GetScreenPosition() + size * 0.5f; }
  void RefreshTransform() { node_->UpdateWorldRecursive(); }
  void SetPivot(const Tresk::Vector2& value);
  void SetSize(const Tresk::Vector2& value);
  /// Hands `size` to the node.
  void ApplySize();
  bool HitTest(const Tresk::Vector2& screenPoint) const;
  /// A height in screen units is this many times that in the node's units.
  float AspectFactor() const;

  /// Of the node, which passes it on to those below.
  float Alpha() const { return node_->color.a; }
  void SetAlpha(float alpha) { node_->color.a = alpha; }

  /// Takes the place and size that the layout gives it, and leaves it hidden and disabled.
  void ApplyRect(const LayoutItem& layout);
  /// Hands the fields below to the nodes of this item and its descendants.
  virtual void ApplyLayout();

  /// These three walk the tree from this item down. BakeScale folds scales into positions and sizes.
  void BakeScale(const Tresk::Vector2& parentScale = {1, 1});
  void CaptureAnchors();
  /// Fits what CaptureAnchors saw to the shape of the screen.
  void ApplyAnchors();

  Tresk::Vector2 size;
  /// As the layout gives them; moving or tinting the node does not change them.
  Tresk::Vector2 position;
  Tresk::Vector2 scale{1, 1};
  Tresk::Color color = Tresk::Color::White;
  float rotation = 0;
  Tresk::Vector2 pivot;
  uint32_t anchorFlags = 0;

  /// The first that is set takes the focus when this item is hidden or disabled.
  std::array<CItem*, 4> neighbours{};
  /// The page's to use. A button or a tab with 0 has no sound.
  int userValue = 1;

 protected:
  CItem(CPage& page, ItemKind kind, Tresk::PoolPtr<Tresk::UINode> node);

  virtual void EnablePointerInput() {}

 private:
  template <class Item>
  Item& Required(CItem* found, std::string_view name) const {
    Item* item = dynamic_cast<Item*>(found);
    if (!item) FailRequired(name, found != nullptr);
    return *item;
  }
  [[noreturn]] void FailRequired(std::string_view name, bool wrongKind) const;
  void ApplyGeometry();
  /// The rectangle that it is anchored in.
  ScreenRect AnchorFrame() const;
  void FitToScreen();

  CPage& page_;
  ItemKind kind_ = ItemKind::Group;
  Tresk::PoolPtr<Tresk::UINode> node_;
  Tresk::InternedString name_;
  uint32_t nameHash_ = 0;
  CItem* parent_ = nullptr;
  Tresk::Array<CItem*> children_;
  std::optional<AnchorRecord> anchorRecord_;
  bool enabled_ = false;
  bool visible_ = false;
};

/// Only places and tints its children.
class CItemGroup : public CItem {
 public:
  explicit CItemGroup(CPage& page);
};

}  // namespace Menu
