/*
 * Turns the presence of a hero inside a polygon into the mechanism's output. Update compares what
 * it finds with zoneState_: Idle while off, Armed while on and empty, Occupied with a fitting hero
 * inside. Entering or leaving must be accepted by TryStartChain before the zone state changes, so
 * a refused chain is tried again on the next Update.
 */
#include "game/actors/mechanisms/script/mechanism_trigger.h"

#include "game/actors/heroes/player.h"
#include "game/actors/mechanisms/controls/mechanism_switch.h"
#include "game/actors/mechanisms/surroundings.h"
#include "game/framework/data/tagged_stream.h"

using namespace MechanismFormat;

namespace {

/// By ZoneState.
constexpr Tresk::Color kMarkerColours[] = {{0.4f, 0, 0.2f, 1}, {1, 0, 0.5f, 1}, {1, 0.9f, 0.8f, 1}};

}  // namespace

CMechanismTrigger::CMechanismTrigger(int id) : CScriptMechanism(id, kKind) { options.InitialState = true; }

bool CMechanismTrigger::LoadExtra(CTaggedStream& stream) {
  // Reads follow the order of SaveExtra. A field newer than the stream's version is skipped and
  // keeps its default, so that the polygon is read from the right place.
  if (stream.Version() >= kHeroFilterVersion) heroFilter_ = stream.ReadU8();
  if (stream.Version() >= kCurrentHeroOnlyVersion) currentHeroOnly_ = stream.ReadU8() != 0;
  if (stream.Version() >= kTimerConditionVersion) timerCondition_ = stream.ReadU8();
  return polygon_.Load(stream);
}

void CMechanismTrigger::SaveExtra(CTaggedStream& stream) const {
  stream.WriteU8(heroFilter_);
  stream.WriteU8(currentHeroOnly_);
  stream.WriteU8(timerCondition_);
  polygon_.Save(stream);
}

void CMechanismTrigger::MoveBy(int dx, int dz, bool wholeLevel) {
  // dx and dz count ground cells here, while the base class and the polygon take cells.
  CMechanism::MoveBy(dx * kCellsPerGroundCell, dz * kCellsPerGroundCell, wholeLevel);
  polygon_.MoveBy(dx * kCellsPerGroundCell, dz * kCellsPerGroundCell, true);
}

std::optional<float> CMechanismTrigger::RayTest(const Tresk::Vector3& origin,
                                                const Tresk::Vector3& direction) {
  if (const auto distance = polygon_.RayTestPoints(origin, direction)) return distance;
  // Missing every point drops the selection, even if the ray then hits the marker.
  polygon_.selected = CZonePolygon::kNoSelection;
  return CMechanism::RayTest(origin, direction);
}

void CMechanismTrigger::CreateVisuals() {
  if (!NeedsMarkers()) return;
  CreateMarker(CElementVisual::kMainSlot, kMarkerLift, {0.2f, 2, 0.2f});
  SetZoneState(zoneState_);
}

void CMechanismTrigger::ApplyState() { SetZoneState(IsOn() ? ZoneState::Armed : ZoneState::Idle); }

void CMechanismTrigger::Update() {
  // A zone just switched on is still Idle here and becomes Armed first; a hero already inside is
  // noticed on the next Update.
  const bool occupied = zoneState_ != ZoneState::Idle && IsOn() && IsHeroInZone();
  if (occupied != (zoneState_ == ZoneState::Occupied) && !TryStartChain(occupied)) return;
  if (!occupied) WithdrawOutput();
  SetZoneState(occupied ? ZoneState::Occupied : IsOn() ? ZoneState::Armed : ZoneState::Idle);
}

bool CMechanismTrigger::Activate(bool value) {
  state.Activated = value;
  return true;
}

bool CMechanismTrigger::IsHeroInZone() const {
  const bool filtered = heroFilter_ >= 1 && heroFilter_ <= Hero::kCount;
  for (int index = 0; index < Hero::kCount; ++index) {
    // The filter counts from 1: 2 admits only index 1, while 0 or a number above Hero::kCount
    // admits every hero.
    if (filtered && index != heroFilter_ - 1) continue;
    if (currentHeroOnly_ && index != Surroundings::CurrentHeroIndex()) continue;
    const CPlayer* hero = Surroundings::GetHero(index);
    if (hero && polygon_.Contains(hero->Position())) return CheckTimer();
  }
  return false;
}

bool CMechanismTrigger::CheckTimer() const {
  if (timerCondition_ < 1 || timerCondition_ > kLongestTimerCondition) return true;
  for (const CMechanism* input : inputs) {
    const auto* timer = input->As<CMechanismSwitch>();
    // The first timed switch among the inputs decides. With a condition of 5, a TimeLeft of 4.2
    // passes, while 6 and 0 fail. Without a timed switch the condition is never met.
    if (timer && timer->IsTimed()) return timer->TimeLeft() > 0 && timer->TimeLeft() <= timerCondition_;
  }
  return false;
}

void CMechanismTrigger::SetZoneState(ZoneState next) {
  zoneState_ = next;
  SetMarkerColour(kMarkerColours[static_cast<size_t>(next)]);
}
