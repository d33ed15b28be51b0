/*
 * Presents a won level's result as a sequence of states and saves it. OnShow notes what is new
 * about the result, hides the awards and saves before the first state has run, so skipping or
 * leaving loses nothing. OnActive then drives the sequence: UpdateState tells when a state is
 * over, and EnterState moves to the next that has something to show. The states share one clock
 * and one counter, and the buttons respond only in the last state.
 */
#include "game/interface/pages/campaign/menu_score.h"

#include <algorithm>

#include "engine/core/memory/heap_memory_pool.h"
#include "game/framework/flow/flow_manager.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/progress/profile_manager.h"
#include "game/framework/view/game_renderer.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/menu/items.h"
#include "game/interface/menu/page_toolkit.h"
#include "game/interface/menu/pointer_queries.h"
#include "game/interface/presentation/level_facts.h"

using Menu::CItemText;

namespace {

struct Pop {
  float peak = 1;
  float duration = 0;
};
constexpr Pop kObjectivePop{2, 0.5f}, kSealPop{1, 0.25f}, kBookPop{1.5f, 0.5f}, kRecordPop{1.5f, 0.75f};

constexpr float kOpeningPause = 0.75f;
constexpr float kSealPause = 1.5f;
constexpr float kBookPause = 1.5f;

/// How a figure counts up: after a delay, at a rate per second, and showing only multiples of a stride.
struct Tally {
  /// Advances `counter`, and returns the value to show.
  float Advance(float& counter, float step, float total) const {
    // The counter itself advances smoothly and stops at the total; only the shown value jumps. At
    // 480 per second and 60 frames per second it gains 8 a frame, so after 10 frames it holds 80
    // and shows 54, the highest multiple of 27 below it. With a total of 100, the 13th frame
    // reaches the cap and shows exactly 100.
    counter = std::min(counter + step * rate, total);
    return counter < total ? Tresk::FloorF(counter / stride) * stride : total;
  }

  float delay = 0;
  float rate = 0;
  float stride = 1;
};
// The counting time grows with the result: 30000 points at 6000 per second take 5 seconds after
// the delay.
constexpr Tally kTimeTally{1, 480, 27}, kScoreTally{0.5f, 6000, 770};

const LevelResult& Result() { return Game::Campaign().result; }

// Equalling the best score is no record. The answer holds only until SaveLevelResult stores the
// new best.
bool IsNewLevelRecord() {
  return Game::Profile().progress.bestScores[CampaignLevel()] < static_cast<uint32_t>(Result().Score);
}

bool PopIf(bool earned, ItemAnimator& animator, const Pop& pop) {
  if (earned) animator.StartPop(pop.peak, pop.duration);
  return earned;
}

// Hides an award by shrinking it to nothing, leaving its visibility flag alone.
void SetRevealed(const ItemAnimator& animator, bool revealed) {
  animator.item->Node().SetScale(revealed ? Tresk::Vector2{1, 1} : Tresk::Vector2{});
}

}  // namespace

void CMenuScore::OnShow() {
  CMenuPage::OnShow();
  BindItems();
  SetButtonSounds(ButtonSound::kChange, {"BUTTON_NEXT", "BUTTON_RESTART", "BUTTON_MENU"});
  SetStaticTexts();
  objectives_.ShowObjectiveStates();
  StartScene();
  // This and the record test must come before SaveLevelResult, which overwrites the best score and
  // calls UnlockNextLevel. Taken afterwards, the record test would always fail.
  firstCompletion_ = Game::Profile().progress.furthestStep == Game::Campaign().step;
  isNewRecord_ = IsNewLevelRecord();
  StartPresentation();
  SaveLevelResult();
  UpdateActive();
  BindPointer(nextButton_, nextButton_);
}

void CMenuScore::BindItems() {
  Menu::CItem& left = Root().Require("CONTAINER_LEFT");
  Menu::CItem& buttons = left.Require("CONTAINER_BUTTONS");
  nextButton_ = &buttons.Require("BUTTON_NEXT");
  restartButton_ = &buttons.Require("BUTTON_RESTART");
  menuButton_ = &buttons.Require("BUTTON_MENU");
  Menu::CItem& scores = left.Require("CONTAINER_SCORES");
  timeText_ = &scores.Require<CItemText>("TEXT_TIME");
  scoreText_ = &scores.Require<CItemText>("TEXT_SCORE");
  Menu::CItem& level = left.Require("CONTAINER_LEVEL");
  completeSeal_.Bind(&level.Require("PICTO_COMPLET"));
  recordBadge_.Bind(&level.Require("NEW_RECORDS"));
  objectives_.Bind(Root());

  // The board's edge is read in screen coordinates, so the transforms have to be current first.
  RefreshTransforms();
  const Menu::CItem& board = left.Require("CONTAINER_BOARD");
  boardRight_ = board.GetScreenPosition().x + board.size.x;
}

void CMenuScore::SetStaticTexts() {
  levelNumberText_ = Tresk::TextEntry::Create(Heap(), kTextArgumentLength);
  levelNumberText_->Shown().SetNumber2(CampaignLevel() + 1);
  auto& heading = Root().Require<CItemText>("TEXT_LEVEL");
  heading.SetTextId("LEVEL_DONE");
  // The heading keeps a plain pointer to the entry, which this page owns until OnHide resets it.
  heading.Text().parameters = {levelNumberText_.get()};
  Root().Require("TIME").SetTextId("TIME");
  Root().Require("SCORE").SetTextId("SCORE");
  Root().Require("TEXT_NEW_RECORDS").SetTextId("RECORD");
}

void CMenuScore::StartScene() {
  ShowLevelPicture();
  scene_.Start({.fov = 7.8f * Tresk::DegToRad,
                .cameraAngles = {-1.69000244f * Tresk::DegToRad, 0, 0},
                .cameraPosition = {0, 1.578f, 19.479f},
                .cameraNear = 15,
                .cameraFar = 25,
                .costumeCheck = true,
                .withShadows = true,
                .victory = AllObjectivesMet(),
                .narrowOffset = 0.425f,
                .narrowScale = 0.8f,
                .colourMode = MenuScene3DConfig::ColourMode::Brightness,
                .followFade = true});
}

void CMenuScore::SaveLevelResult() {
  CProfileManager& profile = Game::Profile();
  // A full copy, so that one comparison below detects a change in either the score or the marks.
  const ProfileProgress before = profile.progress;
  const LevelResult& result = Result();
  if (IsNewLevelRecord()) profile.progress.bestScores[CampaignLevel()] = static_cast<uint32_t>(result.Score);
  // Marks add up over several plays: if an earlier play earned the time mark and this one only the
  // bonus, both are stored. A worse result takes nothing away.
  profile.progress.objectives[CampaignLevel()] |=
      (result.DefeatsWithinPar ? Objective::kDefeatsWithinPar : 0) |
      (result.TimeWithinPar ? Objective::kTimeWithinPar : 0) |
      (result.AllCollectibles ? Objective::kAllCollectibles : 0) |
      (result.BonusFound ? Objective::kBonusFound : 0);
  if (profile.progress != before) profile.changed = true;
  Game::Flow().UnlockNextLevel(false);
  // Tested after UnlockNextLevel, and on the profile's own flag, so changes flagged earlier or
  // during that call go into the same save.
  if (profile.changed) profile.Save();
}

void CMenuScore::OnActive() {
  const float step = FrameTime();
  stateTime_ += step;
  // Stepping by number relies on the order of the enumerators. It cannot run past Done, for which
  // UpdateState returns true every time.
  if (!UpdateState(step)) EnterState(static_cast<State>(static_cast<int>(state_) + 1));
  if (state_ == State::Done) {
    HandleButtons();
  } else if (PointerReleased()) {
    // A release of the pointer anywhere ends the presentation early.
    SkipToEnd();
  }
  objectives_.Update(step);
  completeSeal_.Update(step);
  recordBadge_.Update(step);
  if (PointerPressed()) objectives_.ShowDetailAt(PointerPosition());
  UpdateActive();
}

void CMenuScore::Update() { scene_.Update(Layer().IsPageClosing(Name())); }

void CMenuScore::OnHide() {
  objectives_.Release();
  levelNumberText_.reset();
  scene_.Stop();
  Game::Renderer().SetScreenTexture(nullptr);
  CMenuPage::OnHide();
}

void CMenuScore::StartPresentation() {
  for (const auto& row : objectives_.rows) SetRevealed(row.completePicto, false);
  for (const ItemAnimator* picto : {&objectives_.bookPicto, &completeSeal_, &recordBadge_})
    SetRevealed(*picto, false);
  objectives_.Detail().SetAlpha(0);
  SetButtonsActive(false);
  EnterState(State::Pause);
}

// Passes over states with nothing to show by calling itself for the next one. If only the
// collectibles objective is met, leaving Pause goes through Defeats and Time within the same call
// and stops at Collectibles. Done accepts being entered, so the chain ends there at the latest.
// Resetting the counter lets the score start from zero after the time.
void CMenuScore::EnterState(State state) {
  state_ = state;
  stateTime_ = counter_ = 0;
  if (!StartState()) EnterState(static_cast<State>(static_cast<int>(state) + 1));
}

bool CMenuScore::StartState() {
  switch (state_) {
    // CurrentRow turns these three states into rows 0, 1 and 2, so they must stay adjacent and in
    // the order of the panel's rows.
    case State::Defeats:
    case State::Time:
    case State::Collectibles:
      return PopIf(ResultObjectivesPanel::IsMet(CurrentRow()), objectives_.rows[CurrentRow()].completePicto,
                   kObjectivePop);
    // Unlike the other awards, this state runs even when the seal is not earned, which keeps the
    // pause before the figures start to count.
    case State::Seal: PopIf(AllObjectivesMet(), completeSeal_, kSealPop); return true;
    case State::Artwork: return PopIf(Result().BonusFound, objectives_.bookPicto, kBookPop);
    case State::Record: return PopIf(isNewRecord_, recordBadge_, kRecordPop);
    // The end of the sequence and SkipToEnd both pass through here, so the buttons wake up either
    // way.
    case State::Done:
      scene_.PlayOneShot();
      SetButtonsActive(true);
      return true;
    default: return true;
  }
}

bool CMenuScore::UpdateState(float step) {
  switch (state_) {
    case State::Pause: return stateTime_ <= kOpeningPause;
    case State::Defeats:
    case State::Time:
    case State::Collectibles: return objectives_.rows[CurrentRow()].completePicto.pop.active;
    // The longer of the pause and the pop decides. The pop takes 0.25 seconds, so here it is
    // normally the pause of 1.5.
    case State::Seal: return stateTime_ <= kSealPause || completeSeal_.pop.active;
    // Until the delay is over, the short circuit keeps CountTime from being called, and the
    // counter stays at zero.
    case State::CountTime: return stateTime_ <= kTimeTally.delay || CountTime(step);
    case State::CountScore: return stateTime_ <= kScoreTally.delay || CountScore(step);
    case State::Artwork: return stateTime_ <= kBookPause || objectives_.bookPicto.pop.active;
    case State::Record: return recordBadge_.pop.active;
    case State::Done: ApproachAlpha(objectives_.Detail(), 1, 1, step); break;
  }
  return true;
}

// A total of zero is reached on the first call, which shows it and ends the state.
bool CMenuScore::CountTime(float step) {
  timeText_->SetString(FormatTime(kTimeTally.Advance(counter_, step, Result().ResultPlayTime)));
  return counter_ < Result().ResultPlayTime;
}

bool CMenuScore::CountScore(float step) {
  const auto score = static_cast<float>(Result().Score);
  scoreText_->SetString(std::to_string(Tresk::TruncateToInt(kScoreTally.Advance(counter_, step, score))));
  return counter_ < score;
}

void CMenuScore::SkipToEnd() {
  for (const auto& row : objectives_.rows) SetRevealed(row.completePicto, true);
  SetRevealed(objectives_.bookPicto, Result().BonusFound);
  SetRevealed(completeSeal_, AllObjectivesMet());
  SetRevealed(recordBadge_, isNewRecord_);
  // The figures may be halfway through counting, or not yet begun, so the final values are written
  // directly.
  timeText_->SetString(FormatTime(Result().ResultPlayTime));
  scoreText_->SetString(std::to_string(Result().Score));
  EnterState(State::Done);
}

void CMenuScore::SetButtonsActive(bool active) {
  for (Menu::CItem* button : {nextButton_, restartButton_, menuButton_}) button->SetInputActive(active);
  objectives_.SetButtonsActive(active);
}

void CMenuScore::HandleButtons() {
  if (WasClicked(nextButton_)) {
    // Only a first completion lets the map treat the next region as newly entered; replaying an
    // old level leaves the flag as it was.
    if (firstCompletion_) Game::Campaign().regionChangePending = true;
    Close();
    Game::Flow().AdvanceCampaign();
  } else if (WasClicked(restartButton_)) {
    Close();
    Game::Flow().RequestState(FlowState::Restart);
  } else if (WasClicked(menuButton_)) {
    Close();
    Game::Flow().ReturnFromLevel();
  }
  // A press to the right of the board replays the animation, but not while one is still playing.
  if (!scene_.IsPlayingOneShot() && PointerPressed() && PointerPosition().x > boardRight_)
    scene_.PlayOneShot();
}
