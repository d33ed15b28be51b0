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
  /// With `pullsThePad`, it also plugs the pad in and pulls it out in a level, often with the stick held.
  RandomPlayer(TestGame& game, uint32_t seed, bool pullsThePad = false);
  /// Lets go of everything.
  ~RandomPlayer();

  /// Whether it has just pulled the pad out. It has let go of everything else, and does nothing more until
  /// PlayOn, so that a test can see what the game does meanwhile.
  bool PulledThePad() const { return resting_; }
  void PlayOn() { resting_ = false; }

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
  void PlugOrPullPad();

  Tresk::Vector2 AnyPoint();
  Tresk::Vector2 PointOnPage();
  Tresk::Vector2 PointInLevel();

  TestGame& game_;
  std::mt19937 random_;
  std::deque<std::function<void()>> gesture_;
  bool pullsThePad_ = false;
  bool resting_ = false;
};

}  // namespace Testing
