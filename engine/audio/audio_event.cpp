/*
 * Puts a fresh state query before each operation on a sound and keeps the latest result in the
 * handle, where an error blocks all later calls.
 */
#include "engine/audio/audio_event.h"

#include <optional>

#include "engine/audio/audio_globals.h"
#include "engine/core/math/vector.h"

namespace Tresk {
namespace {

/// Null unless the handle is valid.
std::optional<Host::SoundEventState> QueryState(AudioEvent& handle) {
  // The owner's word is tested before `event` is called, since the event may be used only while
  // its owner is valid.
  const bool attached = handle.owner && *handle.owner != 0 && handle.event;
  if (!AudioGlobals::IsEnabled() || !attached || handle.lastResult != Host::AudioResult::Ok)
    return std::nullopt;
  Host::SoundEventState state;
  handle.lastResult = handle.event->GetState(state);
  // `state.failed` leaves lastResult at Ok, so the next query asks the event again.
  if (handle.lastResult != Host::AudioResult::Ok || state.failed) return std::nullopt;
  return state;
}

}  // namespace

bool AudioEvent::IsValid() { return QueryState(*this).has_value(); }

bool AudioEvent::IsSounding() {
  const std::optional<Host::SoundEventState> state = QueryState(*this);
  return state && state->playing;
}

void AudioEvent::SetPosition(const Vector3& position) {
  if (IsValid()) lastResult = event->SetPosition({position.x, position.y, position.z});
}

void AudioEvent::SetPitch(float octaves) {
  if (IsValid()) lastResult = event->SetPitch(octaves);
}

void AudioEvent::Stop(bool immediately) {
  if (IsValid()) lastResult = event->Stop(immediately);
}

}  // namespace Tresk
