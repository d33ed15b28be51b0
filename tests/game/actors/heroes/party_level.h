#pragma once

#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/heroes/player_order.h"
#include "game/base/input_mode.h"
#include "game/framework/play/game_manager.h"
#include "tests/support/near.h"
#include "tests/support/test_level.h"

namespace Testing {

/// A test level that is played with the mouse or with the pad, through the same few verbs.
class PartyLevel : public TestLevel {
 public:
  explicit PartyLevel(std::string_view source, InputMode mode = InputMode::MouseAndKeyboard,
                      TestLevelOptions options = {});

  static CPlayerManager& Players() { return Game::World().Players(); }
  bool UsesPad() const { return inputMode_ == InputMode::Gamepad; }

  /// Holds the stick towards a point on the ground.
  void PushStickTowards(const Tresk::Vector3& point, float deflection = 1);
  /// With the pad the way must be straight. False when the hero does not get there.
  [[nodiscard]] bool Go(std::string_view name);
  /// Gives the order to use a mechanism; with the pad, after walking straight up to it.
  void Use(std::string_view name);
  void Select(int hero);

  [[nodiscard]] bool RunUntilHeroIs(PlayerState state, double limitSeconds = 15);
  /// Until the current hero has no order left and stands idle or hidden.
  [[nodiscard]] bool RunUntilAtRest(double limitSeconds = 20);
  /// Waits for a hint dialogue, dismisses it and returns its id; -1 when none comes.
  int NextHint();

 private:
  InputMode inputMode_;
};

/// For tests that are run once with each device.
class WithEitherDevice : public testing::TestWithParam<InputMode> {
 public:
  static auto Devices() { return testing::Values(InputMode::MouseAndKeyboard, InputMode::Gamepad); }
  static std::string Name(const testing::TestParamInfo<InputMode>& info) {
    return info.param == InputMode::Gamepad ? "Pad" : "Mouse";
  }
};

}  // namespace Testing
