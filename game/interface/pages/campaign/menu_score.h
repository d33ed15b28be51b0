#pragma once

#include "game/interface/menu/item_text.h"
#include "game/interface/menu/menu_page.h"
#include "game/interface/pages/campaign/result_objectives_panel.h"
#include "game/interface/pages/menu_scene_3d.h"

/// Presents the result of the level just won, one thing after another, and stores it in the profile.
class CMenuScore : public CMenuPage {
 public:
  using CMenuPage::CMenuPage;

  void OnShow() override;
  void OnActive() override;
  void Update() override;
  void OnHide() override;

 private:
  /// In the order in which they run.
  enum class State { Pause, Defeats, Time, Collectibles, Seal, CountTime, CountScore, Artwork, Record, Done };

  void BindItems();
  void SetStaticTexts();
  void StartScene();
  static void SaveLevelResult();

  void StartPresentation();
  void EnterState(State state);
  /// False when the state has nothing to show.
  bool StartState();
  /// False once the state has run its course.
  bool UpdateState(float step);
  bool CountTime(float step);
  bool CountScore(float step);
  void SkipToEnd();
  void SetButtonsActive(bool active);
  void HandleButtons();
  size_t CurrentRow() const { return static_cast<size_t>(state_) - static_cast<size_t>(State::Defeats); }

  State state_ = State::Pause;
  float stateTime_ = 0;
  float counter_ = 0;  ///< The seconds or the points counted up so far.
  bool firstCompletion_ = false;
  bool isNewRecord_ = false;

  Menu::CItem* nextButton_ = nullptr;
  Menu::CItem* restartButton_ = nullptr;
  Menu::CItem* menuButton_ = nullptr;
  Menu::CItemText* timeText_ = nullptr;
  Menu::CItemText* scoreText_ = nullptr;
  float boardRight_ = 0;
  ResultObjectivesPanel objectives_;
  ItemAnimator completeSeal_;
  ItemAnimator recordBadge_;
  Tresk::PoolPtr<Tresk::TextEntry> levelNumberText_;
  MenuScene3D scene_;
};
