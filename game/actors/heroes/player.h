#pragma once

#include <array>
#include <optional>

#include "game/actors/characters/height_trigger.h"
#include "game/actors/heroes/hero_types.h"
#include "game/actors/heroes/player_system.h"
#include "game/world/grid/cell_flags.h"
#include "game/world/grid/path_finder.h"

class CMechanism;
class CMechanismChest;
class CMechanismClue;
class CMechanismHideout;
class CMechanismStand;
class CMechanismStatue;
class CMechanismTreasure;
class CPlayerOrder;
class CVoxel;

struct PlayerFlags {
  bool selected = false;
  bool shown = false;
  bool running = false;
  /// The hero's cell lies in a danger zone.
  bool inDanger = false;
  bool stealth = false;
  /// Guards cannot see the hero.
  bool hidden = false;
  /// Oru began this move outside a restricted crossing.
  bool unrestricted = false;
  bool costume = false;
  /// Which of the two kinds of idle break comes next.
  bool idleAlternate = false;
  /// The stick push that led into the hideout has not ended yet.
  bool padRelease = false;
  /// The hideout has yet to stir in the present jump.
  bool hideoutEffectPending = false;
};

struct PlayerOrderFlags {
  /// The state takes no orders; they wait.
  bool busy = false;
  /// A route exists for the order's target cell. Clear it to have the route planned again.
  bool routed = false;
  bool following = false;
  /// No route was found, and the hero walks straight on as far as possible.
  bool partialRoute = false;
  /// A pad order on the hero's own cell only turns the hero.
  bool stayInPlace = false;
};

enum class RouteState { None = -1, Idle, Walking, Arrived, SteppingAside };

/// The hero's state, how long it has lasted, and the state before it. Only CPlayer::ChangeState moves it on,
/// so that every change runs the handlers of the state left and of the state entered.
class PlayerStateRecord {
 public:
  PlayerState State() const { return state_; }
  /// Seconds.
  float TimeInState() const { return timeInState_; }
  PlayerState PreviousState() const { return previousState_; }

 private:
  friend class CPlayer;

  // Private, so that no one else can overwrite the record either.
  PlayerStateRecord& operator=(const PlayerStateRecord&) = default;

  void MoveTo(PlayerState next) {
    previousState_ = state_;
    previousTimeInState_ = timeInState_;
    state_ = next;
    timeInState_ = 0;
  }
  void Advance(float dt) { timeInState_ += dt; }
  void Clear() { *this = {}; }

  PlayerState state_ = PlayerState::None;
  float timeInState_ = 0;
  PlayerState previousState_ = PlayerState::None;
  float previousTimeInState_ = 0;
};

/// One of the three heroes. The player manager owns them, and their orders.
class CPlayer {
 public:
  /// Values of CarriedVariant() beside the statues' variants, 0 to 3.
  static constexpr int kNothingCarried = -1;
  static constexpr int kOtherCarried = 4;
  /// World units ahead, for GetPointAhead.
  static constexpr float kDefaultDistanceAhead = 0.75f;

  virtual ~CPlayer() = default;

  /// Level start: Reset, then Show, then PlaceAt.
  void Reset();
  void Show();
  void PlaceAt(const Tresk::Vector3& newPosition, const Tresk::Quaternion& rotation);
  void Update(float dt);
  /// Marks the cells around a hero who is not the current one.
  void StampOccupancy(CVoxel& grid) const;

  /// Whether the hero is safe and free enough for a checkpoint.
  bool CanAct() const;
  void SaveCheckpoint();
  /// Nothing when none was saved.
  void RestoreCheckpoint();

  /// Whether the hero stands still, so that a dialogue may start.
  bool IsSettled() const;
  /// Also while jumping in or out.
  bool IsInHideout() const;
  bool IsUsingAbility() const { return State() >= PlayerState::Ability; }
  /// Whether this is Oru, in the middle of a restricted crossing.
  bool IsCrossing() const { return heroIndex_ == Hero::kOru && IsUsingAbility(); }
  bool IsOnScreen() const { return system_.IsOnScreen(); }
  /// Whether the hero should be sneaking now.
  bool ComputeStealth() const;
  /// `distance` world units along `direction`; a negative distance asks for kDefaultDistanceAhead.
  Tresk::Vector3 GetPointAhead(const Tresk::Vector3& direction, float distance) const;
  const CPlayerOrder& Order() const { return order_; }

  /// Has the hero ride on a rotating platform, until it calls LeavePlatform.
  void EnterPlatform(CMechanism& newPlatform);
  void LeavePlatform(const CMechanism& oldPlatform);

  int HeroIndex() const { return heroIndex_; }
  const PlayerFlags& Flags() const { return flags_; }
  const PlayerOrderFlags& OrderFlags() const { return orderFlags_; }
  const CPlayerSystem& System() const { return system_; }
  /// On the ground.
  const Tresk::Vector3& Position() const { return position_; }
  GridCell Cell() const { return cell_; }
  const Tresk::Quaternion& Orientation() const { return orientation_; }
  PlayerState State() const { return state_.State(); }
  /// Seconds.
  float TimeInState() const { return state_.TimeInState(); }
  PlayerState PreviousState() const { return state_.PreviousState(); }
  RouteState GetRouteState() const { return routeState_; }
  /// Seconds for which the hero runs, having been spotted.
  float RunTimer() const { return runTimer_; }
  CMechanismStatue* CarriedStatue() const { return carriedStatue_; }
  /// A statue's variant, kOtherCarried or kNothingCarried.
  int CarriedVariant() const { return carriedVariant_; }

  /// The player manager selects one hero at a time.
  void Select(bool selected) { flags_.selected = selected; }
  /// Has the route of the present order planned again, as when the grid has changed.
  void ForgetRoute() { orderFlags_.routed = false; }
  /// The next gait is chosen afresh.
  void StopRunning() { flags_.running = false; }
  /// A spotted hero runs for at least that many seconds.
  void RunFor(float seconds);
  /// A hero in costume sneaks for that many seconds from now.
  void SneakFor(float seconds) { cautionTimer_ = seconds; }

 protected:
  /// The order and the pool must outlive the hero.
  CPlayer(int index, CPlayerOrder& order, Tresk::ContainerAllocator& pool);

  /// The hero's own states change its order through this; everyone else asks the player manager.
  CPlayerOrder& MutableOrder() { return order_; }

  /// Chooses the body and the attachment for the present level.
  virtual void Dress() = 0;
  virtual StartupName GetFootBoneId(bool left) const = 0;
  /// These run the hero's own states, counted from PlayerState::Ability.
  virtual void EnterState(int ownState) = 0;
  virtual void UpdateState(int ownState, float dt) = 0;
  virtual void ExitState(int ownState) = 0;

  /// Nothing when it is the present state.
  void ChangeState(PlayerState newState);
  void Play(HeroAnimation animation, const PlayOptions& options);
  /// Sets `targetOrientation_`, and a turn rate to suit the angle.
  void TurnTowards(const Tresk::Vector3& direction);
  void FaceMoveTarget();
  void RotateTowardsTarget(float rate, float dt);
  /// Moves towards `moveTarget_` by the last root motion. True when the hero is on it.
  bool StepTowardsMoveTarget();
  /// Darkens the body: 0 not at all, 1 nearly to black.
  void SetShade(float amount);
  /// Puts the statue in the hero's hands, or none, and sets CarriedVariant() to match.
  void Carry(CMechanismStatue* statue);

  // What the heroes' own states use.
  PlayerFlags flags_;
  PlayerOrderFlags orderFlags_;
  CPlayerSystem system_;
  float turnRate_ = 0;
  CMechanismClue* readClue_ = nullptr;

 private:
  // The states that every hero shares are the hero's own code, kept in a class of their own for length.
  // Only CPlayer can make one, and the state record still moves on only through ChangeState.
  friend class CommonStates;

  struct Checkpoint {
    PlayerState state = PlayerState::Idle;
    Tresk::Vector3 position;
    Tresk::Quaternion orientation;
    CMechanismHideout* hideout = nullptr;
    CMechanismStatue* carried = nullptr;
  };

  void ResetMotion();
  void InitFootTriggers();
  void UpdateFootTriggers();
  static void OnFootstep(uint32_t gait, const Tresk::Transform& foot);
  void CheckLevelEnd();
  void LeaveBlockedCell();
  void ApplyTransform();
  void SetAlwaysAnimated(bool always);
  void RunEnter(PlayerState entered);
  void RunUpdate(float dt);
  void RunExit(PlayerState left);

  void ExecuteOrder();
  void ExecuteOrderWhileBusy();
  bool HasExecutableOrder() const;
  // These two return false when the order has come to nothing or to its end.
  bool StartOrder();
  bool ContinueRoute();
  void TurnAsOrdered();
  void SetOff();
  void ActOnArrival();
  void ExchangeStatues();
  void SendBird();
  void UseOrderedMechanism();
  /// Starts a turn towards the point, unless the hero faces it exactly: then it returns true.
  bool TurnToFace(const Tresk::Vector3& point);
  void FinishOrder();
  void ComeToRest();

  bool RequestRoute();
  bool FollowRoute();
  bool StepAside();
  bool IsInTheWay() const;
  /// In cells.
  int OccupiedHalfSize() const;

  void UseMechanism(CMechanism& mechanism);
  void ReadClue(CMechanismClue& clue);
  void UseStatueOrStand(CMechanism& mechanism);
  void UseStand(CMechanism& support);
  bool TrySwapStatue();
  void PutStatueOn(const CMechanism& support);

  const int heroIndex_;
  bool created_ = false;

  /// On the ground: the models stand `height_` above it.
  Tresk::Vector3 position_;
  GridCell cell_;
  float height_ = 0;
  /// What the hero walks to or turns to face.
  Tresk::Vector3 moveTarget_;
  Tresk::Quaternion orientation_;
  Tresk::Quaternion targetOrientation_;

  PlayerStateRecord state_;
  /// The time until the next idle break, or the length of the present one.
  float idleDelay_ = 0;
  /// Stretches a jump's root motion to the distance that it has to cover.
  float jumpScale_ = 1;
  float runTimer_ = 0;
  float cautionTimer_ = 0;

  CMechanismChest* usedChest_ = nullptr;
  CMechanismTreasure* usedTreasure_ = nullptr;
  CMechanismHideout* hideout_ = nullptr;
  CMechanism* platform_ = nullptr;
  CMechanismStatue* targetStatue_ = nullptr;
  CMechanismStatue* carriedStatue_ = nullptr;
  int carriedVariant_ = kNothingCarried;

  RouteState routeState_ = RouteState::None;

  CPlayerOrder& order_;
  std::array<HeightTrigger, 2> footTriggers_;
  std::optional<Checkpoint> checkpoint_;

  CRoute route_;
  int routeIndex_ = 0;
  /// Where the route leads.
  Tresk::Vector3 routePoint_;
  GridCell routeCell_;
  GridCell waypointCell_;
};
