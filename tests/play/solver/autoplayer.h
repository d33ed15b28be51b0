#pragma once

#include <functional>
#include <span>
#include <string>

#include "tests/play/solver/aim.h"

class CEnemySpawn;
class CPlayer;

namespace Testing {

/// Plays the running level with the mouse, as a person would. It reads the game's state freely, and changes
/// it through the pointer alone. Whatever it does, it clicks dialogues and rewards away as they come.
///
/// An action returns false once the level is won or something has gone wrong, which Failure then tells.
class Autoplayer {
 public:
  /// `runFrame` advances the game by `step` seconds.
  Autoplayer(std::function<void()> runFrame, double step) : runFrame_(std::move(runFrame)), step_(step) {}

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
  static bool HasWon();
  static CPlayer& Hero();

 private:
  using Aim = std::function<ScreenSpot()>;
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

  std::function<void()> runFrame_;
  double step_ = 0;
  /// Seconds of play since the start.
  double time_ = 0;
  /// How often a hero has reached what they were sent to, and acted on it.
  int ordersCarriedOut_ = 0;
  std::string failure_;
};

}  // namespace Testing
