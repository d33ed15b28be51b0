/*
 * Moves an item and its shadow along a route, in a time proportional to the route's length. Update
 * runs a small state machine of wait, fade in, flight and arrival, whose timer restarts at each
 * change. In flight, time gives an eased distance, distance gives a pose between two waypoints,
 * and Place sets both items from it. Bind must come before Start.
 */
#include "game/interface/pages/campaign/vireon_flight.h"

#include <algorithm>

#include "engine/core/math/easing.h"
#include "game/interface/menu/item.h"
#include "game/interface/menu/page_toolkit.h"

using Tresk::Vector2;

namespace {

constexpr float kWaitTime = 0.2f;
constexpr float kFadeSpeed = 4;
constexpr float kMeanSpeed = 0.175f;
/// Routes are measured as on a wide screen, so that a flight takes as long on any.
constexpr Vector2 kRouteMetric{1.7777778f, 1};

// Added at every distance, so the item sits above its shadow even where LiftAt gives 0.
constexpr float kRestingLift = 0.015f;
constexpr float kCruisingLift = 0.03f;
// As shares of the route.
constexpr float kClimbEnd = 0.225f;
constexpr float kDescentStart = 0.333f;

void PlaceCentre(Menu::CItem& item, const Vector2& centre, float heading) {
  item.SetScreenPosition(centre - HalfScaledSize(item));
  item.Node().SetRotation(heading);
}

// From 3 to -3 the plain difference is -6; adding a full circle leaves a turn of about 0.28.
float ShorterTurn(float from, float to) {
  const float turn = to - from;
  return Tresk::AbsF(turn) > Tresk::Pi ? turn - std::copysign(Tresk::TwoPi, turn) : turn;
}

}  // namespace

void VireonFlight::Bind(Menu::CItem& vireon, Menu::CItem& shadow) {
  vireon_ = &vireon;
  shadow_ = &shadow;
  Enter(State::Idle);
}

void VireonFlight::Start(std::span<const Waypoint> route) {
  if (route.empty()) return;
  route_.Assign(route);
  // The leading 0 belongs to the first waypoint and keeps distances_ as long as route_, which
  // PoseAt relies on.
  distances_.Resize(1, 0.0f);
  for (size_t i = 1; i < route.size(); ++i) {
    distances_.PushBack(distances_.Back() +
                        Tresk::Length((route[i].point - route[i - 1].point) * kRouteMetric));
  }
  Place(0);
  // Enter makes both items visible, so they must be transparent before it, or they would show
  // during the wait.
  vireon_->SetAlpha(0);
  shadow_->SetAlpha(0);
  Enter(State::Wait);
}

void VireonFlight::Update(float step) {
  timer_ += step;
  if (state_ == State::Wait) {
    if (timer_ >= kWaitTime) Enter(State::FadeIn);
  } else if (state_ == State::FadeIn) {
    ApproachAlpha(*vireon_, 1, kFadeSpeed, step);
    ApproachAlpha(*shadow_, 1, kFadeSpeed, step);
    if (vireon_->Alpha() >= 1) Enter(State::Fly);
  } else if (state_ == State::Fly) {
    const float distance = DistanceAt(timer_);
    Place(distance);
    if (distance >= Length()) Enter(State::Arrived);
  }
}

void VireonFlight::Enter(State state) {
  state_ = state;
  timer_ = 0;
  vireon_->SetVisible(state != State::Idle);
  shadow_->SetVisible(state != State::Idle);
}

// A length of 0.35 takes 2 seconds. A length of 0 fails the comparison, so nothing is divided by a
// zero duration.
float VireonFlight::DistanceAt(float seconds) const {
  const float duration = Length() / kMeanSpeed;
  return seconds < duration ? Length() * Tresk::EaseInOut(seconds / duration) : Length();
}

float VireonFlight::LiftAt(float distance) const {
  const float share = Length() > 0 ? Tresk::Saturate(distance / Length()) : 0;
  const float climb = std::min(share / kClimbEnd, 1.0f);
  // The climb is complete at 0.225 of the route and the descent starts at 0.333, so the sum rests
  // at 1 in between and reaches 2 at the end, where the cosine is back down.
  const float descent = Tresk::Saturate((share - kDescentStart) / (1 - kDescentStart));
  return kCruisingLift * Tresk::EaseCosine(climb + descent);
}

VireonFlight::Waypoint VireonFlight::PoseAt(float distance) const {
  // Picks the first waypoint strictly beyond the distance, so the divisor below is positive even
  // when waypoints coincide. Distances 0, 1, 3 and a distance of 1 give the leg from 1 to 3 with t
  // = 0.
  const size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
  // At full length no waypoint lies beyond, and the flight ends exactly on the last one.
  if (next == 0 || next == route_.Size()) return route_.Back();
  const Waypoint& from = route_[next - 1];
  const Waypoint& to = route_[next];
  const float t = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
  return {Lerp(from.point, to.point, t), from.heading + ShorterTurn(from.heading, to.heading) * t};
}

void VireonFlight::Place(float distance) {
  const auto [point, heading] = PoseAt(distance);
  PlaceCentre(*shadow_, point, heading);
  PlaceCentre(*vireon_, point - Vector2{0, LiftAt(distance) + kRestingLift}, heading);
}
