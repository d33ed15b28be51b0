#pragma once

#include "game/actors/characters/actor_state.h"
#include "game/actors/heroes/player.h"

/// Runs the own states of the hero class `Self` from its table, `Self::Handlers(ownState)`.
template <class Self>
class CPlayerWithStates : public CPlayer {
 protected:
  using CPlayer::CPlayer;

 private:
  void EnterState(int ownState) final { Self::Handlers(ownState).Enter(static_cast<Self&>(*this)); }
  void UpdateState(int ownState, float dt) final {
    Self::Handlers(ownState).Update(static_cast<Self&>(*this), dt);
  }
  void ExitState(int ownState) final { Self::Handlers(ownState).Exit(static_cast<Self&>(*this)); }
};

/// A hero whose ability is a little scene: the camera closes in, and the attachment appears.
template <class Self>
class CPerformingPlayer : public CPlayerWithStates<Self> {
 protected:
  using CPlayerWithStates<Self>::CPlayerWithStates;

  void EnterZoomIn();
  /// Goes on to the second own state once the camera has arrived.
  void UpdateZoomIn(float dt);
  void EnterPerformance();
  void ExitPerformance();
  void EnterFinish();
  void UpdateFinish(float dt);
  void ZoomOut();
  /// A platform that starts to turn ends the scene wherever it is.
  void ZoomOutIfCarriedOff();
};

/// Raises the sun medal to sun triggers.
class CPlayerAveran final : public CPerformingPlayer<CPlayerAveran> {
 public:
  CPlayerAveran(CPlayerOrder& order, Tresk::ContainerAllocator& pool)
      : CPerformingPlayer(Hero::kAveran, order, pool) {}

  static ActorStateHandlers<CPlayerAveran> Handlers(int ownState);

 private:
  void Dress() override;
  StartupName GetFootBoneId(bool left) const override;
  void UpdateRaiseMedal(float dt);
  void UpdateGatherLight(float dt);
  void ExitReleaseLight();
};

/// Crawls through restricted crossings, unseen.
class CPlayerOru final : public CPlayerWithStates<CPlayerOru> {
 public:
  CPlayerOru(CPlayerOrder& order, Tresk::ContainerAllocator& pool)
      : CPlayerWithStates(Hero::kOru, order, pool) {}

  static ActorStateHandlers<CPlayerOru> Handlers(int ownState);

 private:
  void Dress() override;
  StartupName GetFootBoneId(bool left) const override;
  void EnterCrossing();
  void UpdateCrossing(float dt);
  void ExitCrossing();
};

/// Deciphers enigmas with his book.
class CPlayerVek final : public CPerformingPlayer<CPlayerVek> {
 public:
  CPlayerVek(CPlayerOrder& order, Tresk::ContainerAllocator& pool)
      : CPerformingPlayer(Hero::kVek, order, pool) {}

  static ActorStateHandlers<CPlayerVek> Handlers(int ownState);

 private:
  void Dress() override;
  StartupName GetFootBoneId(bool left) const override;
  void UpdateReadBook(float dt);
  void ExitCloseBook();
};
