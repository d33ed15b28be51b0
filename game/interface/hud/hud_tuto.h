#pragma once

#include "game/interface/hud/portrait_row.h"
#include "game/interface/menu/item_text.h"
#include "game/interface/menu/page.h"

/// The box in which dialogues are shown. It only animates: DialogueSequencer says what is in it.
class CHUDTuto : public Menu::CPage {
 public:
  explicit CHUDTuto(const Menu::PageSetup& setup);
  ~CHUDTuto() override;

  /// Null unless the box is shown.
  static CHUDTuto* Shown() { return instance_ && instance_->bound_ ? instance_ : nullptr; }

  /// `parameter` is that of the text, and may be null. Both rows must last while they are shown.
  void SetLine(const Tresk::TextEntry* parameter, const Tresk::TextEntry* text, DialogueSpeaker speaker,
               DialogueMood mood, bool left);
  /// The picture that invites the player to go on.
  void SetContinueVisible(bool visible);
  /// Whether no portrait is moving or changing.
  bool IsIdle() const;
  /// Whether the point, in screen units, lies on a text that the box shows, even as it fades out.
  bool Covers(const Tresk::Vector2& point) const;

  void OnShow() override;
  void OnActive() override;
  void OnHide() override;

 private:
  struct DialogueTextGroup {
    void Bind(Menu::CItem& item);
    void Clear();
    void MirrorForRightToLeft();

    Menu::CItem* group = nullptr;
    /// Null in a group that names nobody.
    Menu::CItemText* name = nullptr;
    Menu::CItemText* line = nullptr;
    /// The one for the player's input device.
    Menu::CItemNineGrid* skip = nullptr;
    bool hasText = false;
  };
  enum GroupIndex { kLeftGroup, kRightGroup, kCentreGroup, kGroupCount };

  void BindPortraits();
  void BindTextGroups();
  void SwitchPortraits(DialogueSpeaker speaker, DialogueMood mood, bool left);

  /// By DialogueSpeaker.
  std::array<PortraitRow, 5> portraits_;
  std::array<DialogueTextGroup, kGroupCount> textGroups_;
  bool bound_ = false;

  static inline CHUDTuto* instance_ = nullptr;
};
