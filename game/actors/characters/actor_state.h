#pragma once

/// One row of an actor's table of states. An empty cell does nothing.
template <class Actor>
struct ActorStateHandlers {
  void Enter(Actor& actor) const {
    if (enter) (actor.*enter)();
  }
  void Update(Actor& actor, float dt) const {
    if (update) (actor.*update)(dt);
  }
  void Exit(Actor& actor) const {
    if (exit) (actor.*exit)();
  }

  void (Actor::*enter)() = nullptr;
  void (Actor::*update)(float dt) = nullptr;
  void (Actor::*exit)() = nullptr;
};

/// The row of a state in a table that starts with state 0; an empty row for a state outside the table.
template <class Actor, class State, int Count>
constexpr ActorStateHandlers<Actor> StateRow(const ActorStateHandlers<Actor> (&table)[Count], State state) {
  const int row = static_cast<int>(state);
  return row >= 0 && row < Count ? table[row] : ActorStateHandlers<Actor>{};
}
