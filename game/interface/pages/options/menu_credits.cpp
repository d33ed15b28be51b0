/*
 * Rolls the credits by reusing sixteen line slots over a map of the whole roll. OnShow builds that
 * map, in which an entry is a row index or a blank, then binds the scroller and starts the scene
 * behind it. Each active frame AutoScroll moves the scroller, and LayOutLines derives from its
 * position which lines the slots carry. The page leaves at the end of the roll or on a click on
 * the back button. In right-to-left languages it switches the global text direction while it runs
 * and must restore it on the way out.
 */
#include "game/interface/pages/options/menu_credits.h"

#include <algorithm>

#include "engine/core/text_format.h"
#include "game/framework/progress/campaign_state.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/menu/items.h"
#include "game/interface/menu/numbered_items.h"
#include "game/interface/menu/page_toolkit.h"
#include "game/interface/menu/pointer_queries.h"
#include "game/interface/text/text_manager.h"

using Menu::CItem;
using Menu::CItemText;

namespace {

// Lengths are in heights of the screen.
constexpr float kLineHeight = 0.0833333f;
// Raises each slot by one and a half lines.
constexpr float kLineLift = 0.125f;
constexpr float kLinesPerSecond = 1.5f;
// Twelve lines fill the height of a screen, so fourteen blank ones at either end are more than a
// screenful, and the roll starts and ends empty.
constexpr size_t kMarginLines = 14;
/// The first and the last slot fade within this share of a line.
constexpr float kEdgeFade = 1.0f / 3;
constexpr float kIdleBeforeRolling = 3;
constexpr float kDamping = 0.9f;
constexpr float kNarrowTextScale = 0.85f;

constexpr float kBackingTilt = -2.28f * Tresk::DegToRad;
constexpr float kSunSpeed = Tresk::TwoPi / 32;
constexpr float kLayerSpeeds[] = {-0.07f, -0.04f, -0.03f, -0.02f, -0.01f, -0.005f, -0.0025f, -0.00125f};

constexpr std::string_view kLeftText = "TEXT_L", kCentreText = "TEXT_C", kRightText = "TEXT_R";

/// What a key says after its "#": a letter for the alignment, then a digit for the blank lines that follow.
struct LineStyle {
  // A key ending in "#R2" gives right-aligned text with two blank lines after it. Without a mark,
  // or with another letter, the text stays centred. Only one digit is read, so "#L12" means one
  // blank line.
  explicit LineStyle(std::string_view key) {
    const size_t mark = key.find('#');
    const std::string_view code = mark == key.npos ? std::string_view() : key.substr(mark + 1);
    if (!code.empty() && Tresk::ToLowerAscii(code[0]) == 'l') text = kLeftText;
    if (!code.empty() && Tresk::ToLowerAscii(code[0]) == 'r') text = kRightText;
    if (code.size() > 1 && code[1] >= '0' && code[1] <= '9') blankLines = static_cast<size_t>(code[1] - '0');
  }

  std::string_view text = kCentreText;
  size_t blankLines = 0;
};

const Tresk::TextTable& Credits() { return Game::Text().Bank(TextBank::Credits); }

// Writes all three texts each time, because a reused slot may still hold its former row under
// another alignment. A null row empties the slot.
void ShowRow(CItem& slot, const Tresk::TextEntry* row) {
  for (const std::string_view name : {kLeftText, kCentreText, kRightText}) {
    slot.Require<CItemText>(name).SetTextEntry(row && LineStyle(row->key).text == name ? row : nullptr);
  }
}

}  // namespace

void CMenuCredits::OnShow() {
  CMenuPage::OnShow();
  backButton_ = &Root().RequireChild("BUTTON_BACK");
  CItem& container = Root().RequireChild("CONTAINER_CREDITS_PROPORTIONAL");
  container.Require("CACHE").Node().SetRotation(kBackingTilt);
  roll_ = &container.Require("CONTAINER_TEXTS");
  slots_ = RequireNumbered<std::tuple_size_v<decltype(slots_)>>(*roll_, "LINE_%02d");
  RefreshTransforms();
  BuildRoll();
  FitTextsToScreen();
  StartScene();
  LayOutLines();
  UpdateActive();
  BindPointer(backButton_, backButton_);
}

// If the first row asks for two blank lines, the map reads fourteen blanks, 0, two blanks, 1 and
// so on. The height of the roll follows from the map: 120 lines make it 10 screens high. The idle
// time starts full, so the roll moves at once instead of waiting three seconds.
void CMenuCredits::BuildRoll() {
  lineMap_.Clear();
  lineMap_.InsertN(0, kMarginLines, Tresk::kNoIndex);
  int index = 0;
  for (const Tresk::TextEntry& row : Credits().Rows()) {
    lineMap_.PushBack(index++);
    lineMap_.InsertN(lineMap_.Size(), LineStyle(row.key).blankLines, Tresk::kNoIndex);
  }
  lineMap_.InsertN(lineMap_.Size(), kMarginLines, Tresk::kNoIndex);
  roll_->SetSize({roll_->size.x, static_cast<float>(lineMap_.Size()) * kLineHeight});
  scroller_.Bind(*roll_, *roll_);
  scroller_.damping = {kDamping, kDamping};
  idleTime_ = kIdleBeforeRolling;
}

// The scale is 0.85 at 4:3 and 1 from 16:9 on; halfway between the two it is 0.925.
void CMenuCredits::FitTextsToScreen() {
  const float scale = Tresk::Lerp(kNarrowTextScale, 1, ScreenWideness());
  for (CItem* slot : slots_) {
    for (const std::string_view name : {kLeftText, kCentreText, kRightText}) {
      auto& text = slot->Require<CItemText>(name);
      text.SetTextSize(text.textSize * scale);
    }
  }
}

void CMenuCredits::StartScene() {
  CItem& stage = Root().RequireChild("CONTAINER_SCENE_PROPORTIONAL");
  CItem& anchor = stage.Require("DUMMY_PERSOS");
  anchor.SetVisible(false);
  scene_.Start({.fov = 7.2f * Tresk::DegToRad,
                .cameraAngles = {0, -90 * Tresk::DegToRad, 0},
                .cameraPosition = {-47.419f, 2.468f, 0},
                .cameraNear = 10,
                .cameraFar = 100,
                .anchorItem = &anchor,
                .anchorBone = "oru r foot"});
  scene_.PlayAnimation(MenuSceneAnimations::kCredits);
  landscape_.Build(Root().RequireChild("BG_LAYOUTS"), kLayerSpeeds);
  landscape_.Update(FrameTime());

  sun_ = &stage.Require("SUN");
  float turn = 0;
  for (CItem* quarter : RequireNumbered<4>(*sun_, "SUN_%d")) {
    // The exchange hands out the old angle and stores the next, so the quarters stand at 0, 90,
    // 180 and 270 degrees.
    quarter->Node().SetRotation(std::exchange(turn, turn + Tresk::HalfPi));
    quarter->SetPivot(quarter->size);
  }
}

// The text direction is switched off again every frame; Leave and OnHide switch it back on.
void CMenuCredits::OnActive() {
  const bool ended = AutoScroll(FrameTime());
  LayOutLines();
  // Names are written from left to right in every language.
  if (ReadsRightToLeft()) Tresk::TextRightToLeft = false;
  scroller_.Update();
  if (ended || WasClicked(backButton_)) Leave();
  UpdateActive();
}

// Holding the pointer resets the idle time, and rolling resumes three seconds after release. Until
// then the result is false, so dragging the roll to its end does not close the page by itself.
bool CMenuCredits::AutoScroll(float step) {
  idleTime_ = PointerHeld() ? 0 : std::min(idleTime_ + step, kIdleBeforeRolling);
  if (idleTime_ < kIdleBeforeRolling) return false;
  scroller_.MoveTo(scroller_.position - Tresk::Vector2{0, step * kLinesPerSecond * kLineHeight});
  return scroller_.position.y <= scroller_.minimum.y;
}

void CMenuCredits::LayOutLines() {
  const float linesGone = -scroller_.position.y / kLineHeight;
  int line = Tresk::FloorToInt(linesGone);
  const float fraction = linesGone - static_cast<float>(line);
  for (CItem* slot : slots_) {
    slot->SetPosition({slot->GetPosition().x, static_cast<float>(line) * kLineHeight - kLineLift});
    const int row =
        line >= 0 && static_cast<size_t>(line) < lineMap_.Size() ? lineMap_[line] : Tresk::kNoIndex;
    ShowRow(*slot, row != Tresk::kNoIndex ? &Credits().Rows()[row] : nullptr);
    ++line;
  }
  slots_.front()->Node().SetColor(Tresk::Color::White * Tresk::Saturate((1 - fraction) / kEdgeFade));
  slots_.back()->Node().SetColor(Tresk::Color::White * Tresk::Saturate(fraction / kEdgeFade));
}

// The roll is hidden as the direction is restored, since its names would otherwise be laid out
// from right to left while still visible.
void CMenuCredits::Leave() {
  if (ReadsRightToLeft()) {
    Tresk::TextRightToLeft = true;
    roll_->SetVisible(false);
  }
  // The exchange clears the flag as it is read, so the next visit from the options returns there.
  GoTo(std::exchange(Game::Campaign().creditsAfterEnding, false) ? PageName::kTitle : PageName::kOptions);
}

void CMenuCredits::Update() {
  landscape_.Update(FrameTime());
  // Wrapping at a full turn keeps the angle small, so that adding tiny steps to it does not lose
  // precision.
  sun_->Node().SetRotation(Tresk::FmodF(sun_->Node().rotation + FrameTime() * kSunSpeed, Tresk::TwoPi));
  scene_.Update(Layer().IsPageClosing(Name()));
}

// Restores the direction here too, for a page hidden without passing through Leave.
void CMenuCredits::OnHide() {
  if (ReadsRightToLeft()) Tresk::TextRightToLeft = true;
  lineMap_.ClearAndShrink();
  landscape_.Clear();
  scene_.Stop();
  CMenuPage::OnHide();
}
