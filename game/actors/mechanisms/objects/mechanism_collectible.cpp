/*
 * Runs a pick-up through two phases: it waits while On is false and flies to its taker once On is
 * true. While it waits, each Update spins it, dims it for a hero who may not take it and tests how
 * near the current hero is. Taking it sets On, records the taker and tells the game manager. The
 * flight then fades the model out and hides it.
 */
#include "game/actors/mechanisms/objects/mechanism_collectible.h"

#include <algorithm>

#include "engine/scene/scene_node.h"
#include "game/actors/heroes/player.h"
#include "game/actors/mechanisms/mechanism_assets.h"
#include "game/actors/mechanisms/surroundings.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/world/visuals/common_game_object.h"

namespace {

/// In radians a second.
constexpr float kSpinRate = Tresk::TwoPi * 0.25f;
/// Collectibles this many cells apart spin in step.
constexpr int kSpinWavelength = 80;
constexpr float kHoverHeight = 0.01f;
constexpr float kForbiddenAlpha = 0.2f;
/// Flights a second.
constexpr float kFlyRate = 5;
/// The part of the way to the hero that it flies.
constexpr float kFlyShare = 0.7f;

}  // namespace

void CMechanismCollectible::CreateVisuals() {
  CMechanism::CreateVisuals();
  Visual.SetAlpha(Alpha());
}

void CMechanismCollectible::ApplyState() {
  shownFull_ = flying_ = false;
  // The angle depends on the cell's x alone: x = 20 gives a quarter turn, and so does x = 100,
  // since 100 % 80 is 20.
  spinAngle_ = Tresk::TwoPi / kSpinWavelength * static_cast<float>(Cell.x % kSpinWavelength);
  Visual.SetShown(!IsOn());
  Visual.SetAlpha(Alpha());
}

void CMechanismCollectible::Update() {
  if (!IsOn()) {
    WaitForHero();
  } else if (flying_) {
    FlyToTaker();
  }
}

MechanismForce CMechanismCollectible::GetForce() const {
  return {static_cast<ForceMode>(taker_), spinAngle_ != 0};
}

void CMechanismCollectible::WaitForHero() {
  Spin();
  PlaceModel({});
  shownFull_ = IsMeantFor(Surroundings::CurrentHeroIndex());
  Visual.SetAlpha(Alpha());
  if (!shownFull_ || !IsInReach()) return;

  // On closes the waiting branch of Update, so it can't be taken twice; flying_ opens the other
  // branch from the next Update on.
  state.On = flying_ = true;
  taker_ = Surroundings::CurrentHeroIndex();
  flyProgress_ = 0;
  Game::Manager().OnCollectibleTaken();
}

void CMechanismCollectible::FlyToTaker() {
  // At 5 flights a second the flight lasts 0.2 seconds. The cap at 1 keeps the alpha below from
  // going negative after a long frame.
  flyProgress_ = std::min(flyProgress_ + Game::FrameTime() * kFlyRate, 1.0f);
  flying_ = flyProgress_ < 1;
  if (!flying_) Visual.Hide();

  Visual.SetAlpha((1 - flyProgress_) * Alpha());
  Spin();
  // Measured from the hero's present position each time, so the flight follows a hero who walks
  // on.
  if (const CPlayer* hero = Surroundings::GetHero(taker_))
    PlaceModel((hero->Position() - GetPosition()) * (kFlyShare * flyProgress_));
}

bool CMechanismCollectible::IsMeantFor(int hero) const {
  const int asset = GetFirstResourceId();
  // Relies on the assets for single heroes being numbered in hero order from
  // kCollectibleForAveran.
  return hero >= 0 && (asset == MechanismAsset::kCollectibleForAll ||
                       asset == MechanismAsset::kCollectibleForAveran + hero);
}

bool CMechanismCollectible::IsInReach() const {
  const CPlayer* hero = Surroundings::CurrentHero();
  return hero &&
         LengthSquared(Flattened(hero->Position() - GetPosition())) < Tuning().CollectibleSnapDistanceSq;
}

float CMechanismCollectible::Alpha() const { return shownFull_ ? 1 : kForbiddenAlpha; }

void CMechanismCollectible::Spin() {
  spinAngle_ += Game::FrameTime() * kSpinRate;
  if (spinAngle_ >= Tresk::TwoPi) spinAngle_ -= Tresk::TwoPi;
}

void CMechanismCollectible::PlaceModel(const Tresk::Vector3& offset) {
  if (!Visual.Model()) return;
  Visual.Model()->node->SetLocalTransform(
      {{offset.x, kHoverHeight, offset.z},
       Tresk::Quaternion::FromAxisAngle(Tresk::Vector3::UnitY, spinAngle_)});
}
