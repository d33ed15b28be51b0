#pragma once

#include <span>

#include "engine/core/containers/array.h"
#include "engine/core/math/vector.h"

namespace Menu {
class CItem;
}

/// Flies the vireon and its shadow across the world map.
class VireonFlight {
 public:
  struct Waypoint {
    Tresk::Vector2 point;  ///< In screen units.
    float heading = 0;     ///< Radians, counter-clockwise from the right.
  };

  /// Hides both items until a flight starts.
  void Bind(Menu::CItem& vireon, Menu::CItem& shadow);
  /// An empty route starts nothing.
  void Start(std::span<const Waypoint> route);
  void Update(float step);
  bool IsUnderWay() const { return state_ != State::Idle && state_ != State::Arrived; }

 private:
  enum class State { Idle, Wait, FadeIn, Fly, Arrived };

  void Enter(State state);
  float Length() const { return distances_.Back(); }
  float DistanceAt(float seconds) const;
  float LiftAt(float distance) const;
  Waypoint PoseAt(float distance) const;
  void Place(float distance);

  Menu::CItem* vireon_ = nullptr;
  Menu::CItem* shadow_ = nullptr;
  State state_ = State::Idle;
  float timer_ = 0;
  Tresk::Array<Waypoint> route_;
  Tresk::Array<float> distances_;  ///< From the start to each waypoint, in screen heights.
};
