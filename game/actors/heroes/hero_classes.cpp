/*
 * Gives the three heroes their own states, looks and foot bones. Averan and Vek share a scene:
 * zoom in, perform with the attachment, finish, with the camera going back at a point that differs
 * between them. Oru has a single state, the crossing. Each Handlers function turns an own-state
 * number into a row of functions, and the Update functions move the hero along the chain. The
 * scene holds orderFlags_.busy from its first state until the Exit of its last.
 */
#include "game/actors/heroes/hero_classes.h"

#include "game/actors/heroes/player_order.h"
#include "game/actors/mechanisms/controls/mechanism_clue.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/input_manager.h"
#include "game/framework/view/camera_manager.h"

namespace {

constexpr float kZoomInSeconds = 1.2f;
constexpr float kZoomOutSeconds = 1;
// How long Averan stays in the gathering state, while the camera moves back.
constexpr float kGatherSeconds = 2;
constexpr float kFinishSeconds = 0.1f;

// The medal clip is left at this phase; it is not played to its end.
constexpr float kMedalRaisedPhase = 0.75f;
constexpr float kBookStowedPhase = 0.85f;

}  // namespace

template <class Self>
void CPerformingPlayer<Self>::EnterZoomIn() {
  // Keeps ExecuteOrder from starting ordinary orders during the scene. ExitReleaseLight or
  // ExitCloseBook gives it up.
  this->orderFlags_.busy = true;
  this->Play(HeroAnimation::Idle, {.loop = true, .blend = true});
  Game::Camera().SetPreset(CameraPreset::Zoom, kZoomInSeconds);
}

template <class Self>
void CPerformingPlayer<Self>::UpdateZoomIn(float) {
  // This template serves both heroes but names the next state by Averan's name. That works for Vek
  // because both second states have the same number, which this line checks at build time.
  static_assert(PlayerState::AveranRaiseMedal == PlayerState::VekReadBook);
  if (!Game::Camera().IsBlending()) this->ChangeState(PlayerState::AveranRaiseMedal);
}

template <class Self>
void CPerformingPlayer<Self>::EnterPerformance() {
  this->Play(HeroAnimation::Special, {.blend = true});
  this->system_.StartAttachment();
}

template <class Self>
void CPerformingPlayer<Self>::ExitPerformance() {
  // Runs however the state ends, so the attachment does not stay out if a platform cuts the
  // performance short.
  this->system_.StopAttachment();
  ZoomOutIfCarriedOff();
}

template <class Self>
void CPerformingPlayer<Self>::EnterFinish() {
  this->Play(HeroAnimation::Idle, {.loop = true, .blend = true});
}

template <class Self>
void CPerformingPlayer<Self>::UpdateFinish(float) {
  if (this->TimeInState() >= kFinishSeconds) this->ChangeState(PlayerState::Idle);
}

template <class Self>
void CPerformingPlayer<Self>::ZoomOut() {
  // Touches the camera only while it still has the zoom preset, so a second call, or a preset set
  // by something else, is left as it is.
  if (Game::Camera().CurrentPreset() == CameraPreset::Zoom)
    Game::Camera().SetPreset(CameraPreset::Play, kZoomOutSeconds);
}

template <class Self>
void CPerformingPlayer<Self>::ZoomOutIfCarriedOff() {
  // Called from Exit functions, so it relies on State() already giving the state being entered. On
  // the normal way through the scene the zoom is kept.
  if (this->State() == PlayerState::OnPlatform) ZoomOut();
}

ActorStateHandlers<CPlayerAveran> CPlayerAveran::Handlers(int ownState) {
  using A = CPlayerAveran;
  // The rows follow the order of Averan's states in PlayerState, from AveranZoomIn on; a new state
  // needs its row at the same place. Gathering has no Exit, since its Enter has already zoomed
  // out.
  static constexpr ActorStateHandlers<A> kTable[] = {
      {&A::EnterZoomIn, &A::UpdateZoomIn, &A::ZoomOutIfCarriedOff},
      {&A::EnterPerformance, &A::UpdateRaiseMedal, &A::ExitPerformance},
      {&A::ZoomOut, &A::UpdateGatherLight},
      {&A::EnterFinish, &A::UpdateFinish, &A::ExitReleaseLight},
  };
  return StateRow(kTable, ownState);
}

void CPlayerAveran::Dress() {
  // The costume flag decides the body on the next line, so it has to be worked out first.
  flags_.costume = Hero::IsCostumeLevel(Game::Manager().World, Game::Manager().Level);
  system_.bodyAsset = flags_.costume ? Asset::kAveranCostume : Asset::kAveran;
  system_.attachmentAsset = Asset::kSunPower;
  system_.attachmentBone = StartupName::AveranMedal;
}

StartupName CPlayerAveran::GetFootBoneId(bool left) const {
  return left ? StartupName::AveranLeftFoot : StartupName::AveranRightFoot;
}

void CPlayerAveran::UpdateRaiseMedal(float) {
  if (system_.GetAnimationProgress() >= kMedalRaisedPhase) ChangeState(PlayerState::AveranGatherLight);
}

void CPlayerAveran::UpdateGatherLight(float) {
  if (TimeInState() >= kGatherSeconds) ChangeState(PlayerState::AveranReleaseLight);
}

// The camera went back on entering AveranGatherLight, so only the busy flag is left to release.
void CPlayerAveran::ExitReleaseLight() { orderFlags_.busy = false; }

ActorStateHandlers<CPlayerOru> CPlayerOru::Handlers(int ownState) {
  // One row, because OruCrossing is Oru's only own state.
  static constexpr ActorStateHandlers<CPlayerOru> kTable[] = {
      {&CPlayerOru::EnterCrossing, &CPlayerOru::UpdateCrossing, &CPlayerOru::ExitCrossing},
  };
  return StateRow(kTable, ownState);
}

void CPlayerOru::Dress() { system_.bodyAsset = Asset::kOru; }

StartupName CPlayerOru::GetFootBoneId(bool left) const {
  return left ? StartupName::OruLeftFoot : StartupName::OruRightFoot;
}

void CPlayerOru::EnterCrossing() {
  // Covers the whole crossing; ExitCrossing clears it, also when the crossing is cut short.
  flags_.hidden = true;
  Play(HeroAnimation::Special, {.blend = true});
}

void CPlayerOru::UpdateCrossing(float dt) {
  RotateTowardsTarget(turnRate_, dt);
  StepTowardsMoveTarget();
  if (!system_.IsAnimationFinished()) return;
  // Without a gamepad the hero goes on walking to his order's target. With one, the order is
  // dropped and he stops at the far end.
  if (!Game::Input().UsesGamepad()) return ChangeState(PlayerState::Move);
  MutableOrder().Clear();
  ChangeState(PlayerState::Idle);
}

void CPlayerOru::ExitCrossing() { flags_.hidden = false; }

ActorStateHandlers<CPlayerVek> CPlayerVek::Handlers(int ownState) {
  using V = CPlayerVek;
  // Vek's rows in the order of PlayerState: VekZoomIn, VekReadBook, VekCloseBook.
  static constexpr ActorStateHandlers<V> kTable[] = {
      {&V::EnterZoomIn, &V::UpdateZoomIn, &V::ZoomOutIfCarriedOff},
      {&V::EnterPerformance, &V::UpdateReadBook, &V::ExitPerformance},
      {&V::EnterFinish, &V::UpdateFinish, &V::ExitCloseBook},
  };
  return StateRow(kTable, ownState);
}

void CPlayerVek::Dress() {
  system_.bodyAsset = Asset::kVek;
  system_.attachmentAsset = Asset::kVekBook;
  system_.attachmentBone = StartupName::DockBook;
}

StartupName CPlayerVek::GetFootBoneId(bool left) const {
  return left ? StartupName::VekLeftFoot : StartupName::VekRightFoot;
}

void CPlayerVek::UpdateReadBook(float) {
  // The book is put away before the clip ends, from 0.85 of its length.
  if (system_.GetAnimationProgress() > kBookStowedPhase) system_.ShowAttachment(false);
  if (!system_.IsAnimationFinished()) return;
  // The clue is let go only when ShowText succeeds. Until then the hero stays in this state and
  // tries again on each update.
  if (readClue_ && readClue_->ShowText()) readClue_ = nullptr;
  if (!readClue_) ChangeState(PlayerState::VekCloseBook);
}

void CPlayerVek::ExitCloseBook() {
  orderFlags_.busy = false;
  // Vek keeps the zoom until the scene is over, while Averan gives it up halfway.
  ZoomOut();
}
