#pragma once

#include <array>

#include "game/framework/progress/campaign_sequence.h"
#include "game/interface/menu/menu_page.h"
#include "game/interface/pages/campaign/vireon_flight.h"

/// The world map. The player chooses a region; or, when the campaign has just entered one, the vireon flies
/// there and the campaign goes on by itself.
class CMenuLevel : public CMenuPage {
 public:
  using CMenuPage::CMenuPage;

  void OnShow() override;
  void OnActive() override;
  void Update() override;

 private:
  enum class Mode { Idle, Travel, Arrival, Launch };

  void BindMap(Menu::CItem& movable);
  void BindFixedItems(Menu::CItem& fixed);
  void ShowCompletion(int region);
  /// Moves each mask's grey and alpha by at most `stride`.
  void HighlightSelection(float stride);
  void PlaceVireonIn(int region);

  void EnterMode(Mode mode);
  void UpdateMode();
  void OnStageClicked(int region);
  void OpenLevelSelect();

  Mode mode_ = Mode::Idle;
  float modeTimer_ = 0;
  int selectedRegion_ = 0;
  int vireonRegion_ = 0;
  std::array<Menu::CItem*, kRegionCount> stageButtons_{};
  std::array<Menu::CItem*, kRegionCount> underMasks_{};
  std::array<Menu::CItem*, kRegionCount> overMasks_{};
  Menu::CItem* paths_ = nullptr;
  Menu::CItem* backButton_ = nullptr;
  VireonFlight flight_;
};
