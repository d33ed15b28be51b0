#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/platform/input/keys.h"
#include "tests/play/solver/aim.h"

class CEnemySpawn;
class CPlayer;
struct DialogueEntry;

namespace Testing {

enum class Controls { Mouse, Pad };

/// Plays the running level with the mouse or the pad, as a person would. It reads the game's state freely,
/// and changes it through that device alone. Whatever it does, it answers dialogues and rewards as they come.
/// With the pad it steers with the stick along the way it has worked out, acts once the target indicator
/// shows what it wants, and switches heroes with the shoulder buttons.
///
/// An action returns false once the level is won or something has gone wrong, which Failure then tells.
class Autoplayer {
 public:
  /// `runFrame` advances the game by `step` seconds.
  Autoplayer(std::function<void()> runFrame, double step, Controls controls = Controls::Mouse)
      : runFrame_(std::move(runFrame)), step_(step), controls_(controls) {}

  bool Choose(int hero);
  bool GoTo(GridCell goal);
  bool Use(const CMechanism& mechanism);
  /// These two drag what the hero carries out of the inventory.
  bool PutOn(const CMechanism& support);
  bool GiveTo(int hero);
  /// Returns when the bird has the guard's key.
  bool SendBird(const CEnemySpawn& guard);

  /// The time that dialogues take does not count.
  bool Wait(double seconds);
  bool WaitUntil(const std::function<bool()>& condition, const std::string& failure,
                 double limitSeconds = 60);
  /// Until the current hero would take an order.
  bool WaitForControl();

  /// Keeps the first reason. Always false.
  bool Fail(const std::string& reason);
  const std::string& Failure() const { return failure_; }
  /// Forgets the failure, so that the player acts again.
  void Forgive() { failure_.clear(); }
  static bool HasWon();
  static CPlayer& Hero();
  /// Whether the current hero would take an order.
  static bool HasControl();
  /// Whether the current hero has an order that is not carried out yet.
  static bool IsUnderWay();
  /// In world units, from the current hero.
  static float DistanceTo(GridCell cell);

 private:
  using Aim = std::function<ScreenSpot()>;

  // In world units.
  static constexpr float kArrivedWithin = 0.45f;
  /// Will do for a place that cannot be clicked or stood on itself.
  static constexpr float kNearEnough = 0.75f;
  static constexpr float kMechanismReach = 1.25f;
  // In seconds.
  static constexpr double kActionLimit = 90;
  static constexpr double kPatience = 8;
  static constexpr double kRetryDelay = 0.2;
  using Route = std::vector<GridCell>;

  bool Frame();
  void RawFrames(int count);
  void AnswerMessage();
  void Click(const Aim& aim);
  void DragCarried(const Aim& aim);

  /// Waits a while for a way that ends within `reach` of the goal; empty when none opens.
  Route AwaitRoute(GridCell goal, float reach);
  /// Clicks as far along as can be clicked, and follows the hero there. False when nothing can be clicked.
  bool WalkAlong(std::span<const GridCell> route);
  /// Walks towards the goal until `aim` finds it and the way there is in view, and has `act` give the order.
  bool Order(GridCell goal, const Aim& aim, const std::function<void()>& act);
  bool FinishOrder();
  bool ApproachSunTrigger(const CMechanism& mechanism);

  // With the pad; in autoplayer_pad.cpp.
  bool UsesPad() const { return controls_ == Controls::Pad; }
  void AnswerWithPad(const DialogueEntry& line);
  void PressPad(Tresk::KeyIndex button);
  /// Holds the stick towards the point; a deflection of zero lets it go.
  void Steer(const Tresk::Vector3& towards, float deflection);
  /// Steers along the way to the goal, frame by frame, until `reached` holds. False on failure.
  bool SteerTowards(GridCell goal, const std::function<bool()>& reached, const std::string& failure);
  bool PadChoose(int hero);
  bool PadGoTo(GridCell goal);
  /// Comes near enough for the indicator to show the target, then presses the button that the HUD hints.
  bool PadOrder(GridCell goal, float reach, const std::function<bool()>& isTargeted,
                const std::string& failure);
  bool PadUse(const CMechanism& mechanism);
  bool PadPutOn(const CMechanism& support);
  bool PadGiveTo(int hero);
  bool PadSendBird(const CEnemySpawn& guard);

  std::function<void()> runFrame_;
  double step_ = 0;
  Controls controls_ = Controls::Mouse;
  /// How often the pad has tried to end the line of a lesson that waits for something to be done.
  int lessonAttempts_ = 0;
  /// Seconds of play since the start.
  double time_ = 0;
  /// How often a hero has reached what they were sent to, and acted on it.
  int ordersCarriedOut_ = 0;
  std::string failure_;
};

}  // namespace Testing
