/*
 * Runs the dialogue box: three text groups (left, right, centre) and a row of portraits per
 * speaker. OnShow binds both to the layout, SetLine fills one group and switches the portraits,
 * SetContinueVisible reveals the skip picture, and OnActive moves the portraits and fades that
 * picture. SetLine and the calls after it use pointers set by the binding, so the page must have
 * been shown first.
 */
#include "game/interface/hud/hud_tuto.h"

#include <algorithm>

#include "game/actors/heroes/player_manager.h"
#include "game/framework/game.h"
#include "game/framework/play/input_manager.h"
#include "game/interface/gui/text_styles.h"
#include "game/interface/hud/hud_common.h"
#include "game/interface/menu/page_toolkit.h"

using Menu::CItemNineGrid;
using Menu::CItemText;
using Tresk::UIAlignH;

namespace {

constexpr float kLetterSpacing = 0.002f;
/// Alpha per second.
constexpr float kSkipFadeSpeed = 5;
// Screen positions run from 0 to 1 across, so an x of 2 lies well beyond the right edge.
constexpr Tresk::Vector2 kOffScreen{2, 0};

// Takes channels from 0 to 255: (255, 108, 39) becomes about (1, 0.42, 0.15), opaque.
constexpr Tresk::Color Rgb(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }

struct SpeakerStyle {
  std::string_view nameId;
  Tresk::Color colour;
};

/// By DialogueSpeaker.
constexpr std::array<SpeakerStyle, 5> kSpeakers = {{
    {"NAME_AVERAN", Rgb(235, 235, 235)},
    {"NAME_ORU", Rgb(255, 108, 39)},
    {"NAME_VEK", Rgb(237, 194, 10)},
    {"NAME_QUOLO", Rgb(147, 242, 163)},
    {"NAME_HARVANE", Rgb(255, 225, 115)},
}};

/// The speakers who have three expressions come first.
constexpr std::array kExpressionNames = {"AVERAN_%d", "ORU_%d", "VEK_%d", "QUOLO_%d"};

/// The heroes' indices are their numbers as speakers.
DialogueSpeaker WhoSpeaks(DialogueSpeaker speaker) {
  // CurrentHero becomes the hero being played; if there is no valid one it is passed on unchanged,
  // and SetLine then falls back to Averan's portrait.
  const int hero = Hud::Players().CurrentHeroIndex();
  return speaker == DialogueSpeaker::CurrentHero && Hero::IsValid(hero) ? DialogueSpeaker{hero} : speaker;
}

void ShowName(CItemText& name, DialogueSpeaker speaker) {
  const auto index = static_cast<size_t>(speaker);
  // A negative speaker turns into a huge size_t, so this one comparison rejects it as well. The
  // name then stays empty, as Clear left it.
  if (index >= kSpeakers.size()) return;
  name.SetTextId(kSpeakers[index].nameId);
  // Its own colour and not its world colour, which would make up for the fade of the page for good.
  name.Node().SetColor(kSpeakers[index].colour);
}

}  // namespace

void CHUDTuto::DialogueTextGroup::Bind(Menu::CItem& item) {
  group = &item;
  Menu::CItem* nameItem = item.Find("TEXT_TUTO_NAMES");
  // The name is optional and may be null, unlike the line, which the layout must have.
  name = nameItem ? nameItem->As<CItemText>() : nullptr;
  line = &item.Require<CItemText>("TEXT_TUTO");

  auto& forMouse = item.Require<CItemNineGrid>("PICTO_SKIP");
  auto& forPad = item.Require<CItemNineGrid>("PICTO_SKIP_GAMEPAD");
  skip = Game::Input().UsesGamepad() ? &forPad : &forMouse;
  // Hiding it would not do: it is shown again with its group.
  (Game::Input().UsesGamepad() ? forMouse : forPad).SetScreenPosition(kOffScreen);
  // Comes last because Clear uses the group, name and line set above.
  Clear();
}

void CHUDTuto::DialogueTextGroup::Clear() {
  group->SetVisible(false);
  if (name) name->SetTextEntry(nullptr);
  line->SetTextEntry(nullptr);
  // Drops the pointers to the previous line's parameters, which the next line might not replace.
  line->Text().parameters = {};
  hasText = false;
}

void CHUDTuto::DialogueTextGroup::MirrorForRightToLeft() {
  line->Text().alignH = UIAlignH::Right;
  const HudRect box = HudRect::Of(*group);
  const HudRect picto = HudRect::Of(*skip);
  // Reflects the picture within its group: in a box from 0.1 to 0.5, a picture from 0.42 to 0.48
  // moves to 0.12, keeping its gap of 0.02 to the edge. A second pass would move it back, so it
  // must run once per binding.
  skip->SetScreenPosition({box.min.x + box.max.x - picto.max.x, picto.min.y});
  skip->Sprite().flipU = true;
}

CHUDTuto::CHUDTuto(const Menu::PageSetup& setup) : CPage(setup) {
  tracksScreenSize = true;
  instance_ = this;
}

CHUDTuto::~CHUDTuto() {
  if (instance_ == this) instance_ = nullptr;
}

void CHUDTuto::OnShow() {
  CPage::OnShow();
  // One dialogue may follow another before the box has gone, with the portraits far from their homes.
  if (bound_) Root().ApplyAnchors();
  UpdateActive();
  // Has to precede BindTextGroups, which replaces the letter spacing set here for the dialogue
  // lines.
  ApplyFontMetrics(*this);
  BindPortraits();
  BindTextGroups();
  bound_ = true;
}

void CHUDTuto::OnHide() {
  // With this cleared, the next OnShow takes the layout as fresh and does not reapply the anchors.
  bound_ = false;
  CPage::OnHide();
}

void CHUDTuto::BindPortraits() {
  Menu::CItem& left = Hud::Container(*this, "CONTAINER_DOWN_LEFT");
  for (size_t i = 0; i < kExpressionNames.size(); ++i) {
    // Rows are stored by speaker number, which SwitchPortraits uses as the index; the names must
    // keep that order.
    portraits_[i].Bind(RequireNumbered<3, CItemNineGrid>(left, kExpressionNames[i]));
  }
  // The last row has a single picture, so this speaker has no other expressions to switch to.
  portraits_.back().Bind(
      {&Hud::Container(*this, "CONTAINER_DOWN_RIGHT").Require<CItemNineGrid>("HARVANE_01")});
}

void CHUDTuto::BindTextGroups() {
  Menu::CItem& container = Hud::Container(*this, "CONTAINER_DOWN_PROPORTIONAL");
  textGroups_[kLeftGroup].Bind(container.Require("GROUP_L"));
  textGroups_[kRightGroup].Bind(container.Require("GROUP_R"));
  textGroups_[kCentreGroup].Bind(container.Require("GROUP_C"));
  if (CItemText* name = textGroups_[kLeftGroup].name) name->Text().alignH = UIAlignH::Left;
  if (CItemText* name = textGroups_[kRightGroup].name) name->Text().alignH = UIAlignH::Right;

  for (DialogueTextGroup& group : textGroups_) {
    group.line->Text().letterSpacing = kLetterSpacing;
    if (ReadsRightToLeft()) group.MirrorForRightToLeft();
  }
}

// Starts a new line: every group is emptied first, so at most one holds text. A line spoken by
// Nobody goes to the centre whatever `left` says.
void CHUDTuto::SetLine(const Tresk::TextEntry* parameter, const Tresk::TextEntry* text,
                       DialogueSpeaker speaker, DialogueMood mood, bool left) {
  speaker = WhoSpeaks(speaker);
  for (DialogueTextGroup& group : textGroups_) group.Clear();

  const GroupIndex side = left ? kLeftGroup : kRightGroup;
  DialogueTextGroup& group = textGroups_[speaker == DialogueSpeaker::Nobody ? kCentreGroup : side];
  group.group->SetVisible(true);
  // Must follow the showing of the group, which would make the picture visible again. It stays
  // hidden until SetContinueVisible.
  group.skip->SetVisible(false);
  group.line->SetTextEntry(text);
  group.line->Text().parameters[0] = parameter;
  group.hasText = true;
  if (group.name) ShowName(*group.name, speaker);

  SwitchPortraits(speaker == DialogueSpeaker::CurrentHero ? DialogueSpeaker::Averan : speaker, mood, left);
}

void CHUDTuto::SwitchPortraits(DialogueSpeaker speaker, DialogueMood mood, bool left) {
  const auto index = static_cast<size_t>(speaker);
  PortraitRow* row = index < portraits_.size() ? &portraits_[index] : nullptr;
  // A speaker already on screen only changes expression and keeps the side he is on, even if
  // `left` now differs.
  if (row && row->GetState() != PortraitRow::State::Hidden) {
    row->ChangeExpression(mood);
    return;
  }
  // With no row for the speaker, all portraits leave and none takes their place.
  for (PortraitRow& other : portraits_) other.Disappear();
  if (row) row->Appear(mood, left);
}

void CHUDTuto::SetContinueVisible(bool visible) {
  // Groups without text are left out, so asking for the picture shows it only beside the current
  // line.
  for (const DialogueTextGroup& group : textGroups_) group.skip->SetVisible(visible && group.hasText);
}

bool CHUDTuto::IsIdle() const { return std::ranges::all_of(portraits_, &PortraitRow::IsIdle); }

bool CHUDTuto::Covers(const Tresk::Vector2& point) const {
  return std::ranges::any_of(textGroups_, [&](const DialogueTextGroup& group) {
    return group.hasText && HudRect::Of(*group.group).Contains(point);
  });
}

void CHUDTuto::OnActive() {
  const float step = Game::InterfaceFrameTime();
  for (PortraitRow& row : portraits_) row.Update(step);
  for (const DialogueTextGroup& group : textGroups_) {
    if (group.skip->IsVisible()) {
      // At 5 per second a full fade takes 0.2 seconds: frames of 0.05 seconds add 0.25 each. A
      // step of 0 goes straight to full alpha.
      Hud::FadeTowards(*group.skip, 1, kSkipFadeSpeed * step);
    } else {
      // Reset while hidden, so that the next fade starts from nothing.
      group.skip->SetAlpha(0);
    }
  }
  UpdateActive();
}
