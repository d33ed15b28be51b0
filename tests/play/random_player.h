#pragma once

#include <deque>
#include <functional>
#include <random>

#include "engine/core/math/vector.h"
#include "engine/platform/input/keys.h"

namespace Testing {

class TestGame;

/// Works the mouse, the keyboard and the pad at random while it lives, in videos too, and varies the frame
/// step from 0 to 0.25 s. It prefers buttons and a level's things to bare ground, so that it gets somewhere.
class RandomPlayer {
 public:
  RandomPlayer(TestGame& game, uint32_t seed);
  /// Lets go of everything.
  ~RandomPlayer();

 private:
  int Below(size_t limit) { return static_cast<int>(random_() % limit); }
  bool OneIn(size_t count) { return Below(count) == 0; }
  float Fraction() { return static_cast<float>(Below(1001)) / 1000; }

  void OnPoll();
  /// Adds one poll's action to the present gesture.
  void Then(std::function<void()> action) { gesture_.push_back(std::move(action)); }
  void Pause(int polls) {
    gesture_.insert(gesture_.end(), static_cast<size_t>(polls), [] {});
  }

  void PlanGesture();
  void Click();
  void Drag();
  void PressKey();
  void PressPadButton();
  void PushStick();
  void ChangeStep();
  void Disturb();

  Tresk::Vector2 AnyPoint();
  Tresk::Vector2 PointOnPage();
  Tresk::Vector2 PointInLevel();

  TestGame& game_;
  std::mt19937 random_;
  std::deque<std::function<void()>> gesture_;
};

}  // namespace Testing
