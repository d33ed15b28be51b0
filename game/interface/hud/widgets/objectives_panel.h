#pragma once

#include <cstdint>
#include <optional>

#include "game/interface/hud/hud_common.h"

struct LevelResult;

enum class ObjectiveState { InProgress, Failed, Done };

/// How one of a level's objectives stands.
struct ObjectiveStatus {
  ObjectiveState state = ObjectiveState::InProgress;
  /// A row of the COMMON bank, and its parameter if it takes one.
  std::string_view textId;
  std::string argument{};

  bool operator==(const ObjectiveStatus&) const = default;
};

/// `levelIndex` counts through the whole campaign, from 0.
ObjectiveStatus DefeatsObjective(const LevelResult& result, int levelIndex);
ObjectiveStatus TimeObjective(const LevelResult& result);
ObjectiveStatus CollectiblesObjective(const LevelResult& result);

/// The pause menu's list of the level's three objectives and of its artwork.
class ObjectivesPanel {
 public:
  explicit ObjectivesPanel(Menu::CItem& container);

  void Update();

 private:
  struct ObjectiveRow {
    void Bind(Menu::CItem& group);
    void Show(const ObjectiveStatus& status);

    Menu::CItem* base = nullptr;
    Menu::CItem* complete = nullptr;
    Menu::CItem* unreachable = nullptr;
    Menu::CItemText* detail = nullptr;
    Tresk::PoolPtr<Tresk::TextEntry> argument;
  };

  std::array<ObjectiveRow, 3> rows_;
  Menu::CItem* book_ = nullptr;
  Menu::CItem* grayBook_ = nullptr;
  Menu::CItemText* bookText_ = nullptr;
};
