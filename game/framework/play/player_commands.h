#pragma once

#include "engine/core/math/vector.h"

class CPlayer;
class CPlayerOrder;

/// Turns the input manager's intents into orders for the current hero.
class PlayerCommands {
 public:
  /// Carries out the first command that applies; false when none does.
  bool Handle();
  /// For a frame without a command: a hero who followed the pointer walks on to where it was last, and one
  /// who followed the stick stops.
  static void EndFollowing();
  /// Call it first in every frame of play. Once the pad has gone, the walk that its stick led ends as letting
  /// go of the stick ends it: walked on, it would aim for a point that the stick may have set against a wall.
  void NoticePadGoing();
  /// Whether another hero, or a support for what the current one carries, is at that point of the screen.
  static bool CanDropAt(const Tresk::Vector2& screen);

 private:
  bool HandlePadAct(CPlayer& hero, CPlayerOrder& order);
  bool HandlePadWalk(const CPlayer& hero, CPlayerOrder& order);
  bool IsStickEngaged();

  /// Seconds for which the stick has been held in its walking range.
  float stickHoldTime_ = 0;
  /// The stick, held while the player pressed the action button, must not cancel that order.
  bool padActRunning_ = false;
  /// Whether the pad played in the last frame of play.
  bool padInUse_ = false;
};
