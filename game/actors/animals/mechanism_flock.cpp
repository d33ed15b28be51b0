/*
 * Keeps a flock of chickens within a circle and decides where each one goes. Update scares those
 * near the hero, parts those that touch, now and then sends a free one wandering, and moves them
 * all last, so that new targets count in the same frame. The flock gives out the Wander and Flee
 * modes through SetTarget, and the animals return to Free by themselves. In the editor a marker is
 * built in their place.
 */
#include "game/actors/animals/mechanism_flock.h"

#include <bit>

#include "engine/core/math/game_random.h"
#include "game/actors/characters/facing.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/framework/data/tagged_stream.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/world/level/game_world.h"
#include "game/world/library/library_object.h"

using Tresk::Square;
using Tresk::Vector3;

namespace {

/// A hero this far outside the circle is near the flock.
constexpr float kAlertMargin = 2;
// The square of 0.4; it serves for animals that touch and for targets that are too close together.
constexpr float kTouchDistanceSq = 0.16f;
// Closer than this, animals that touch are pushed as well as sent elsewhere.
constexpr float kPushDistance = 0.3f;
constexpr float kFleeSpread = 30 * Tresk::DegToRad;

constexpr int kDiscSlot = 0;
constexpr int kFigureSlot = 1;

/// From `least` to `least` + `span`.
float Draw(float least, float span) { return RandomFloat01(Game::Random()) * span + least; }

Vector3 Turned(const Vector3& v, float angle) { return Rotate(YawRotation(angle), v); }

}  // namespace

CMechanismFlock::CMechanismFlock(int id) : CMechanism(id, kKind), animals_(LevelPool()) {}

bool CMechanismFlock::LoadExtra(CTaggedStream& stream) {
  // The order and widths have to match SaveExtra: four bytes of radius, then one of count.
  radius_ = stream.ReadF32();
  animalCount_ = stream.ReadU8();
  return true;
}

void CMechanismFlock::SaveExtra(CTaggedStream& stream) const {
  stream.WriteF32(radius_);
  stream.WriteU8(animalCount_);
}

MechanismForce CMechanismFlock::GetForce() const {
  // The mode field carries the bits of the float unchanged, not a converted number, so a reader
  // has to cast them back.
  return {std::bit_cast<ForceMode>(AlertRadiusSq()), animalCount_ != 0};
}

// For a radius of 3 this is 25.
float CMechanismFlock::AlertRadiusSq() const { return Square(radius_ + kAlertMargin); }

void CMechanismFlock::CreateVisuals() {
  if (Game::Manager().LevelMode == PlayMode::Editor) return CreateMarker();
  SpawnAnimals();
}

void CMechanismFlock::CreateMarker() {
  // A marker that is already there is kept.
  if (!LibraryObject || Visual.Slot(kDiscSlot)) return;
  Visual.AttachObject(LibraryObject->CreateInstance(Variant), kDiscSlot);
  Visual.SetSlotPosition(Vector3::Zero, kDiscSlot);
  Visual.SetSlotScale({1, 0.05f, 1}, kDiscSlot);
  Visual.SetSlotColour({0, 1, 0, 1}, kDiscSlot);
  Visual.InstantiateSlot(Asset::kChicken, kFigureSlot);
  Visual.SetSlotPosition({0, 0.05f, 0}, kFigureSlot);
  Visual.SetSlotScale({3, 3, 3}, kFigureSlot);
  Visual.PlayAnimLayer(kFigureSlot);
  Visual.PlayAnimEntry(kFigureSlot, static_cast<int>(AnimalClip::IdleAlt), true);
}

void CMechanismFlock::SpawnAnimals() {
  for (int i = 0; i < animalCount_; ++i) {
    Tresk::PoolPtr<FlockAnimal> animal = Tresk::MakePooled<FlockAnimal>(LevelPool());
    // A failed allocation only makes the flock smaller.
    if (!animal) continue;
    const float step = Tresk::TwoPi / animalCount_;
    // Four animals stand 90 degrees apart, give or take 22.5, so neighbours keep at least 45
    // between them. A single one may stand at any angle.
    const float jitter = animalCount_ == 1 ? Tresk::Pi : step * 0.25f;
    const float distance = Draw(0.3f, 0.6f) * radius_;
    const float angle = static_cast<float>(i) * step + Draw(-1, 2) * jitter;
    animal->Spawn(GetPosition() + Turned({distance, 0, 0}, angle));
    // Between 0.3 and 0.6 of the radius, drawn for each animal, so that they don't all start at
    // the same distance. With a radius of 5 that is 1.5 to 3.
    animal->fleeRadiusSq = Square(Draw(0.3f, 0.3f) * radius_);
    animals_.PushBack(std::move(animal));
  }
}

void CMechanismFlock::ReleaseVisuals() {
  CMechanism::ReleaseVisuals();
  // Otherwise the next SpawnAnimals would add its flock to this one.
  animals_.Clear();
}

void CMechanismFlock::Update() {
  const float dt = Game::FrameTime();
  const CPlayer* hero = Game::World().Players().GetCurrentHero();
  if (hero && DistanceSquared(hero->Position(), GetPosition()) < AlertRadiusSq()) Flee(*hero);
  Separate();
  UpdateWander(dt);
  for (const auto& animal : animals_) animal->Update(dt);
}

void CMechanismFlock::Flee(const CPlayer& hero) {
  for (const auto& animal : animals_) {
    // A fleeing animal keeps its target until it arrives; drawing another in each frame would make
    // it waver.
    if (animal->mode != AnimalMode::Flee &&
        DistanceSquared(animal->position, hero.Position()) < animal->fleeRadiusSq) {
      animal->SetTarget(FleeTarget(*animal, hero.Position()), AnimalMode::Flee);
    }
  }
}

// An animal farther out than the hero runs to the rim on its own side, any other across the centre.
Vector3 CMechanismFlock::FleeTarget(const FlockAnimal& animal, const Vector3& threat) const {
  const Vector3 centre = GetPosition();
  const Vector3 toThreat = Flattened(threat - centre);
  const Vector3 toAnimal = Flattened(animal.position - centre);
  if (LengthSquared(toAnimal) >= LengthSquared(toThreat)) {
    // The sign tells on which side of the line from the centre to the hero the animal is, and it
    // runs at a right angle to that line, towards its own side.
    const float angle = Cross(toThreat, toAnimal).y > 0 ? Tresk::HalfPi : -Tresk::HalfPi;
    return centre + Turned(Normalized(toThreat), angle) * (Draw(0.5f, 0.4f) * radius_);
  }
  const float angle = Draw(-1, 2) * kFleeSpread;
  // Up to 30 degrees to either side of the point opposite the hero; with a radius of 4, between 1
  // and 3 from the centre.
  return centre + Turned(Normalized(-toThreat), angle) * (Draw(0.25f, 0.5f) * radius_);
}

void CMechanismFlock::Separate() {
  for (size_t i = 0; i < animals_.Size(); ++i) {
    // Starting at i + 1 visits each pair once and never pairs an animal with itself.
    for (size_t j = i + 1; j < animals_.Size(); ++j) {
      if (DistanceSquared(animals_[i]->position, animals_[j]->position) < kTouchDistanceSq) {
        SeparatePair(*animals_[i], *animals_[j]);
      }
    }
  }
}

void CMechanismFlock::SeparatePair(FlockAnimal& first, FlockAnimal& second) const {
  if (Dot(first.Facing(), second.Facing()) > 0) {
    const Vector3 gap = second.position - first.position;
    // Nothing from 0.3 on, and the full half of the gap up to 0.15, which doubles the distance:
    // 0.1 becomes 0.2. At 0.225 each moves by a quarter of the gap.
    const Vector3 push = gap * (Tresk::Saturate((1 - Length(gap) / kPushDistance) * 2) * 0.5f);
    first.position -= push;
    // The target moves along, so the push changes neither the direction nor the length of the way
    // left.
    first.target -= push;
    second.position += push;
    second.target += push;
  }
  if (first.mode == AnimalMode::Free) NewWanderTarget(first);
  // Compared after the first may have got a new target, so that the second doesn't turn away from
  // one that was just given up.
  const bool sameGoal = DistanceSquared(first.target, second.target) < kTouchDistanceSq;
  if (second.mode == AnimalMode::Free || (second.mode == AnimalMode::Wander && sameGoal))
    NewWanderTarget(second);
}

void CMechanismFlock::UpdateWander(float dt) {
  wanderTimer_ -= dt;
  if (wanderTimer_ > 0) return;
  // From 3 to 10 seconds, drawn anew even when no animal is free.
  wanderTimer_ = Draw(3, 7);

  FlockAnimal* chosen = nullptr;
  float bestLot = 0;
  for (const auto& animal : animals_) {
    if (animal->mode != AnimalMode::Free) continue;
    const float lot = Draw(0, 1);
    // The highest lot wins, which gives each free animal the same chance in one pass without
    // counting them first. The first is taken whatever its lot.
    if (chosen && lot <= bestLot) continue;
    chosen = animal.get();
    bestLot = lot;
  }
  if (chosen) NewWanderTarget(*chosen);
}

void CMechanismFlock::NewWanderTarget(FlockAnimal& animal) const {
  const float distance = Draw(0.25f, 0.25f);
  const float angle = Draw(0, Tresk::TwoPi);
  Vector3 target = animal.position + Turned({distance, 0, 0}, angle);
  if (LengthSquared(Flattened(target - GetPosition())) >= Square(radius_)) {
    // A step that would leave the circle isn't shortened but replaced by a point 0.25 to 0.75 of
    // the radius from the centre, which may be a longer walk.
    target = GetPosition() + Turned({Draw(0.25f, 0.5f) * radius_, 0, 0}, angle);
  }
  animal.SetTarget(target, AnimalMode::Wander);
}
