#pragma once

#include <array>

#include "engine/core/memory/pool_ptr.h"
#include "game/interface/menu/item_animator.h"

namespace Menu {
class CItemText;
}
namespace Tresk {
struct TextEntry;
}

/// The three objectives of the level just won, and the book that shows when its artwork was found.
class ResultObjectivesPanel {
 public:
  enum Row : size_t { kDefeats, kTime, kCollectibles, kRowCount };

  struct ResultObjectiveRow {
    Menu::CItem* basePicto = nullptr;
    ItemAnimator completePicto;
    /// The layout may lack these two.
    Menu::CItem* button = nullptr;
    Menu::CItem* buttonPicto = nullptr;
  };

  static bool IsMet(size_t row);

  void Bind(Menu::CItem& root);
  /// Makes the ticks of the objectives that were missed transparent.
  void ShowObjectiveStates();
  void Release();
  void Update(float step);

  /// Buttons take the place of the plain pictograms, and a hint invites to press them.
  void SetButtonsActive(bool active);
  /// Explains the objective under a point of the screen, if there is one.
  void ShowDetailAt(const Tresk::Vector2& point);
  Menu::CItemText& Detail() const { return *detail_; }

  std::array<ResultObjectiveRow, kRowCount> rows;
  ItemAnimator bookPicto;

 private:
  void ShowDetail(size_t row);

  Menu::CItemText* detail_ = nullptr;
  Tresk::PoolPtr<Tresk::TextEntry> argument_;
};

bool AllObjectivesMet();
