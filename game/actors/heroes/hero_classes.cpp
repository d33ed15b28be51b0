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
constexpr float kGatherSeconds = 2;
constexpr float kFinishSeconds = 0.1f;

constexpr float kMedalRaisedPhase = 0.75f;
constexpr float kBookStowedPhase = 0.85f;

}  // namespace

template <class Self>
void CPerformingPlayer<Self>::EnterZoomIn() {
  this->orderFlags.busy = true;
  this->Play(HeroAnimation::Idle, {.loop = true, .blend = true});
  Game::Camera().SetPreset(CameraPreset::Zoom, kZoomInSeconds);
}

template <class Self>
void CPerformingPlayer<Self>::UpdateZoomIn(float) {
  static_assert(PlayerState::AveranRaiseMedal == PlayerState::VekReadBook);
  if (!Game::Camera().IsBlending()) this->ChangeState(PlayerState::AveranRaiseMedal);
}

template <class Self>
void CPerformingPlayer<Self>::EnterPerformance() {
  this->Play(HeroAnimation::Special, {.blend = true});
  this->system.StartAttachment();
}

template <class Self>
void CPerformingPlayer<Self>::ExitPerformance() {
  this->system.StopAttachment();
  ZoomOutIfCarriedOff();
}

template <class Self>
void CPerformingPlayer<Self>::EnterFinish() {
  this->Play(HeroAnimation::Idle, {.loop = true, .blend = true});
}

template <class Self>
void CPerformingPlayer<Self>::UpdateFinish(float) {
  if (this->timeInState >= kFinishSeconds) this->ChangeState(PlayerState::Idle);
}

template <class Self>
void CPerformingPlayer<Self>::ZoomOut() {
  if (Game::Camera().CurrentPreset() == CameraPreset::Zoom)
    Game::Camera().SetPreset(CameraPreset::Play, kZoomOutSeconds);
}

template <class Self>
void CPerformingPlayer<Self>::ZoomOutIfCarriedOff() {
  if (this->state == PlayerState::OnPlatform) ZoomOut();
}

ActorStateHandlers<CPlayerAveran> CPlayerAveran::Handlers(int ownState) {
  using A = CPlayerAveran;
  static constexpr ActorStateHandlers<A> kTable[] = {
      {&A::EnterZoomIn, &A::UpdateZoomIn, &A::ZoomOutIfCarriedOff},
      {&A::EnterPerformance, &A::UpdateRaiseMedal, &A::ExitPerformance},
      {&A::ZoomOut, &A::UpdateGatherLight},
      {&A::EnterFinish, &A::UpdateFinish, &A::ExitReleaseLight},
  };
  return StateRow(kTable, ownState);
}

void CPlayerAveran::Dress() {
  flags.costume = Hero::IsCostumeLevel(Game::Manager().World, Game::Manager().Level);
  system.bodyAsset = flags.costume ? Asset::kAveranCostume : Asset::kAveran;
  system.attachmentAsset = Asset::kSunPower;
  system.attachmentBone = StartupName::AveranMedal;
}

StartupName CPlayerAveran::GetFootBoneId(bool left) const {
  return left ? StartupName::AveranLeftFoot : StartupName::AveranRightFoot;
}

void CPlayerAveran::UpdateRaiseMedal(float) {
  if (system.GetAnimationProgress() >= kMedalRaisedPhase) ChangeState(PlayerState::AveranGatherLight);
}

void CPlayerAveran::UpdateGatherLight(float) {
  if (timeInState >= kGatherSeconds) ChangeState(PlayerState::AveranReleaseLight);
}

void CPlayerAveran::ExitReleaseLight() { orderFlags.busy = false; }

ActorStateHandlers<CPlayerOru> CPlayerOru::Handlers(int ownState) {
  static constexpr ActorStateHandlers<CPlayerOru> kTable[] = {
      {&CPlayerOru::EnterCrossing, &CPlayerOru::UpdateCrossing, &CPlayerOru::ExitCrossing},
  };
  return StateRow(kTable, ownState);
}

void CPlayerOru::Dress() { system.bodyAsset = Asset::kOru; }

StartupName CPlayerOru::GetFootBoneId(bool left) const {
  return left ? StartupName::OruLeftFoot : StartupName::OruRightFoot;
}

void CPlayerOru::EnterCrossing() {
  flags.hidden = true;
  Play(HeroAnimation::Special, {.blend = true});
}

void CPlayerOru::UpdateCrossing(float dt) {
  RotateTowardsTarget(turnRate, dt);
  StepTowardsMoveTarget();
  if (!system.IsAnimationFinished()) return;
  if (!Game::Input().UsesGamepad()) return ChangeState(PlayerState::Move);
  Order().Clear();
  ChangeState(PlayerState::Idle);
}

void CPlayerOru::ExitCrossing() { flags.hidden = false; }

ActorStateHandlers<CPlayerVek> CPlayerVek::Handlers(int ownState) {
  using V = CPlayerVek;
  static constexpr ActorStateHandlers<V> kTable[] = {
      {&V::EnterZoomIn, &V::UpdateZoomIn, &V::ZoomOutIfCarriedOff},
      {&V::EnterPerformance, &V::UpdateReadBook, &V::ExitPerformance},
      {&V::EnterFinish, &V::UpdateFinish, &V::ExitCloseBook},
  };
  return StateRow(kTable, ownState);
}

void CPlayerVek::Dress() {
  system.bodyAsset = Asset::kVek;
  system.attachmentAsset = Asset::kVekBook;
  system.attachmentBone = StartupName::DockBook;
}

StartupName CPlayerVek::GetFootBoneId(bool left) const {
  return left ? StartupName::VekLeftFoot : StartupName::VekRightFoot;
}

void CPlayerVek::UpdateReadBook(float) {
  if (system.GetAnimationProgress() > kBookStowedPhase) system.ShowAttachment(false);
  if (!system.IsAnimationFinished()) return;
  if (readClue && readClue->ShowText()) readClue = nullptr;
  if (!readClue) ChangeState(PlayerState::VekCloseBook);
}

void CPlayerVek::ExitCloseBook() {
  orderFlags.busy = false;
  ZoomOut();
}
