/*
 * Fires one action, chosen by the event's type, when the mechanism is on, play is running and
 * nothing holds the action back. Firing sets both running and fired; switching off clears only
 * running, so a second switch-on alone doesn't fire it again. Dialogues and tutorial messages also
 * wait for IsQuietMoment. A tutorial message with a repeat delay has a timer that either fires it
 * again or clears fired.
 */
#include "game/actors/mechanisms/script/mechanism_event.h"

#include <array>

#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/heroes/player_order.h"
#include "game/actors/heroes/quolo_bird.h"
#include "game/actors/mechanisms/level_camera.h"
#include "game/actors/mechanisms/surroundings.h"
#include "game/framework/data/tagged_stream.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"

namespace {

// Indexed by EventType. LoadExtra rejects types beyond its size, so a new type needs its name
// here, in enum order.
constexpr std::array kEventTypeNames = {"Victory", "Dial", "Tuto", "Sound", "Player", "Fog"};

constexpr Tresk::Color kOnColour{0.4f, 1, 0.7f, 1};
constexpr Tresk::Color kWaitingColour{0, 0.4f, 0.2f, 1};
constexpr Tresk::Color kFiredColour{0, 0.2f, 0.1f, 1};

/// Whether a message would interrupt nothing that the player has set going.
bool IsQuietMoment() {
  const CPlayer* hero = Surroundings::CurrentHero();
  // Relies on the order of PlayerState: the states from Idle to OnPlatform count as quiet.
  if (!hero || hero->State() < PlayerState::Idle || hero->State() > PlayerState::OnPlatform) return false;
  if (Game::World().Players().Bird()->IsOnErrand()) return false;

  const CPlayerOrder& order = hero->Order();
  switch (order.Kind()) {
    case PlayerOrderKind::PlaceStatue:
    case PlayerOrderKind::GoToHero:
    case PlayerOrderKind::SendBird: return false;
    // A walk to a bare spot may be interrupted, a walk to a mechanism may not.
    case PlayerOrderKind::MoveTo: return !order.Mechanism();
    default: return true;
  }
}

/// `number` counts from 1; 0 stands for all of them.
void EnableHero(int number) {
  uint32_t& heroMask = Game::Manager().HeroMask;
  if (number == 0) heroMask = ~0u;
  // Hero 3 sets bit 2. The range check keeps the shift below the mask's 32 bits; other numbers
  // change nothing.
  if (number >= 1 && number <= 32) heroMask |= 1u << (number - 1);
}

}  // namespace

bool CMechanismEvent::LoadExtra(CTaggedStream& stream) {
  const uint8_t type = stream.ReadU8();
  if (type >= kEventTypeNames.size()) return false;
  eventType_ = static_cast<EventType>(type);
  param_ = stream.ReadI32();
  repeatDelay_ = stream.ReadI32();
  if (stream.Version() >= MechanismFormat::kWaitForObjectVersion) waitForObject_ = stream.ReadU8();
  return true;
}

void CMechanismEvent::SaveExtra(CTaggedStream& stream) const {
  stream.WriteU8(static_cast<uint8_t>(eventType_));
  stream.WriteI32(param_);
  stream.WriteI32(repeatDelay_);
  stream.WriteU8(waitForObject_);
}

std::string CMechanismEvent::NameStem() const {
  return std::string(GetTypeName()) + "[" + kEventTypeNames[static_cast<size_t>(eventType_)] + "]";
}

void CMechanismEvent::Update() {
  if (!progress_.running && Surroundings::IsInPlay() && IsOn() && !progress_.fired && CanFire()) {
    progress_ = {.running = true, .fired = true};
    repeatTimer_ = 0;
    ShowMarker(true);
    Fire();
  } else if (progress_.running && !IsOn()) {
    progress_.running = false;
    ShowMarker(false);
  }
  if (eventType_ == EventType::Tuto && repeatDelay_ > 0 && progress_.fired) Repeat();
}

void CMechanismEvent::Repeat() {
  // A moment that isn't quiet pauses the timer without resetting it, so the delay counts only time
  // in which the message could appear.
  if (!Game::World().LevelCamera().CanStartChain() || !CanFire()) return;
  repeatTimer_ += Game::FrameTime();
  if (repeatTimer_ < static_cast<float>(repeatDelay_)) return;
  if (IsOn()) {
    Fire();
    repeatTimer_ = 0;
  } else {
    // The delay ran out while the event was off. With fired cleared, the next switch-on fires
    // through Update, which also resets the timer.
    progress_.fired = false;
    ShowMarker(false);
  }
}

bool CMechanismEvent::CanFire() const {
  if (eventType_ != EventType::Dial && eventType_ != EventType::Tuto) return true;
  return IsQuietMoment() && (waitForObject_ != 1 || Game::Manager().FoundKeys != 0);
}

void CMechanismEvent::Fire() const {
  switch (eventType_) {
    case EventType::Victory: Game::Manager().TriggerVictory(); break;
    case EventType::Dial: Game::Manager().RequestHintDialogue(param_, false); break;
    case EventType::Tuto: Game::Manager().TriggerEventMessage(param_); break;
    case EventType::Sound: break;
    case EventType::Player: EnableHero(param_); break;
    case EventType::Fog: Game::World().Section().ClearFogAt(GetPosition()); break;
  }
}

void CMechanismEvent::SaveCheckpoint() {
  CMechanism::SaveCheckpoint();
  savedProgress_ = progress_;
}

void CMechanismEvent::RestoreCheckpoint() {
  // ShowMarker picks its colour by fired, so the progress has to be back before the base class
  // restores the state.
  progress_ = savedProgress_;
  repeatTimer_ = 0;
  CMechanism::RestoreCheckpoint();
}

void CMechanismEvent::ShowMarker(bool on) {
  SetMarkerColour(on ? kOnColour : progress_.fired ? kFiredColour : kWaitingColour);
}
