#pragma once

namespace Menu {
class CItem;
}

enum class CardState { Empty, Locked, Open };

/// What the two kinds of card of the level select share.
struct StepCard {
  bool IsOpen() const { return state == CardState::Open; }

  CardState state = CardState::Empty;
  int step = 0;  ///< Into kCampaignSteps, for an open card.
  Menu::CItem* item = nullptr;
  Menu::CItem* playButton = nullptr;
  Menu::CItem* shopButton = nullptr;
};

/// Fills in the card of a level, by its index; a negative one hides the card.
StepCard ShowLevelCard(Menu::CItem& item, int level, Menu::CItem& thumbnails);
/// Fills in the card of a cut-scene; a negative one stands for none.
StepCard ShowCutsceneCard(Menu::CItem& item, int cutscene);
