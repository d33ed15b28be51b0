#pragma once

class CPlayerOrder;

/// Turns the input manager's intents into orders for the current hero.
class PlayerCommands {
 public:
  /// Carries out the first command that applies; false when none does.
  bool Handle();
  /// For a frame without a command: a hero who followed the pointer walks on to where it was last, and one
  /// who followed the stick stops.
  static void EndFollowing();

 private:
  bool HandlePadAct(CPlayerOrder& order);
  bool HandlePadWalk(CPlayerOrder& order);
  bool IsStickEngaged();

  /// Seconds for which the stick has been held in its walking range.
  float stickHoldTime_ = 0;
  /// The stick, held while the player pressed the action button, must not cancel that order.
  bool padActRunning_ = false;
};
