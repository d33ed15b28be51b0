#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/memory/pool_registry.h"
#include "game/interface/menu/item.h"

class PageLayer;

namespace Menu {

class CItemButton;
class CItemTab;

/// What a page is made with.
struct PageSetup {
  std::string_view name;
  PageLayer& layer;
  const LayoutSection& section;  ///< Outlives the page.
  std::string_view layoutPath;   ///< Of the file that holds the section, for messages; outlives the page.
};

/// A button, and where the pointer was on the screen.
struct SelectionCell {
  CItemButton* item = nullptr;
  Tresk::Vector2 position;
};

/// What the pointer has done to a page since its last OnActive.
struct PointerResults {
  SelectionCell clicked;
  SelectionCell held;
  CItemTab* pressedTab = nullptr;
  CItemTab* heldTab = nullptr;
};

/// A screen of the interface. It lives as long as its layout is loaded, but its items are built anew each
/// time it enters one of its layer's lists: look them up in OnShow, and do not use them after OnHide.
class CPage {
 public:
  explicit CPage(const PageSetup& setup);
  CPage(const CPage&) = delete;
  CPage& operator=(const CPage&) = delete;
  virtual ~CPage();

  /// After each build of the items, before they are scaled and anchored.
  virtual void OnCreate() { anchored_ = false; }
  /// Whenever it is shown, even if it already was. The base resets, enables, shows and anchors every item.
  virtual void OnShow();
  /// Every frame while it is the active page. An override calls UpdateActive itself.
  virtual void OnActive() { UpdateActive(); }
  /// Every frame while it is listed, after OnActive.
  virtual void Update() {}
  /// As it leaves its list, just before its items go. The base hides and disables them.
  virtual void OnHide();

  /// Makes the buttons show their state, and tends the focus.
  void UpdateActive();
  /// Fits the items to the screen, once for each build, if `tracksScreenSize` is set.
  void RefreshScreen();

  std::string_view Name() const { return name_.Text(); }
  std::string_view LayoutPath() const { return layoutPath_; }
  uint32_t NameHash() const { return nameHash_; }
  PageLayer& Layer() const { return layer_; }
  Tresk::HeapMemoryPool& Heap() const { return *heap_; }
  /// In pixels.
  Tresk::Vector2 DesignSize() const;
  Tresk::Vector2 FromDesignUnits(const Tresk::Vector2& pixels) const;
  /// The design's aspect over the screen's: above 1 on a narrower screen.
  float AspectRatioToScreen() const;
  /// This frame's step of the interface clock, in seconds.
  float FrameTime() const;

  /// Whether it has items, which is whether it is listed.
  bool IsBuilt() const { return !items_.Empty(); }
  /// Only while it is built.
  CItem& Root() const { return *items_.Front(); }
  std::span<const Tresk::PoolPtr<CItem>> Items() const { return items_; }

  /// The button that was clicked, or is held, in this frame; null for none.
  CItemButton* ClickedItem() const { return pointerResults.clicked.item; }
  CItemButton* HeldItem() const { return pointerResults.held.item; }
  bool WasClicked(const CItem* item) const;

  /// Whether a press on its items is its own: from the first frame in which it runs as the active page, or
  /// a double-click's span after it appears if it still fades in then, until it is shown anew or loses the
  /// input. A press that began before then belongs to the page that was there.
  bool TakesPresses() const { return takesPresses_; }
  /// The same for a press at `pointer`, which a page that fades in also takes before then where it cannot
  /// be the second click of a double-click: away from where the pointer was as the page appeared.
  bool TakesPressAt(const Tresk::Vector2& pointer) const;

  CItem* FocusedItem() const { return focusedItem_; }
  void SetFocusedItem(CItem* item);
  void SetAlpha(float alpha) { Root().SetAlpha(alpha); }
  void SetInputActive(bool active) { Root().SetInputActive(active); }

  /// For buttons: resets the sibling that was clicked before, and returns it (it may be `button` itself).
  CItemButton* RegisterSelection(CItemButton& button, const Tresk::Vector2& pointer);
  void RecordClick(CItemButton& button, const Tresk::Vector2& pointer);
  /// The same for tabs.
  void RegisterTab(CItemTab& tab);
  void RecordTabPress(CItemTab& tab);

  /// For the layer.
  void BuildItems();
  void DestroyItems();
  void SetUILayer(int uiLayer);
  void DetachRoot();
  void SetTakesPresses(bool takes) {
    takesPresses_ = takes;
    heldBackAround_.reset();
  }
  /// Until SetTakesPresses, only a press near `pointer`, where the click that showed it was, is held back.
  void HoldPressesBackAround(const Tresk::Vector2& pointer) { heldBackAround_ = pointer; }
  /// Forgets the pointer results, and which buttons and tabs were selected.
  void ClearPointerState();

  PointerResults pointerResults;
  /// It gets OnActive even under other pages.
  bool keepActive = false;

 protected:
  /// Set it in the constructor to have the anchors applied. Other pages are stretched over the screen.
  bool tracksScreenSize = false;

 private:
  void BuildItem(const LayoutItem& layout);
  void PulseHighlight();

  Tresk::OwnedPool heap_;
  PageLayer& layer_;
  const LayoutSection& section_;
  std::string_view layoutPath_;
  Tresk::InternedString name_;
  uint32_t nameHash_ = 0;
  Tresk::Array<Tresk::PoolPtr<CItem>> items_;
  /// At most one for each parent.
  Tresk::Array<SelectionCell> selectionCells_;
  Tresk::Array<CItemTab*> tabCells_;
  CItem* focusedItem_ = nullptr;
  float pulseTime_ = 0;
  bool anchored_ = false;
  bool takesPresses_ = false;
  std::optional<Tresk::Vector2> heldBackAround_;
};

}  // namespace Menu
