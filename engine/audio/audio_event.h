#pragma once

#include <cstdint>

#include "host/audio/sound_system.h"

namespace Tresk {

struct Vector3;

/// A handle of a sound, empty at first. Its operations do nothing unless it is valid, and after one of them
/// has failed it never is again.
struct AudioEvent {
  /// Whether audio is up, the owner is still there and the event answers without an error.
  bool IsValid();
  /// Valid, and playing at this moment.
  bool IsSounding();

  void SetPosition(const Vector3& position);
  void SetPitch(float octaves);
  void Stop(bool immediately);

  /// Points to a word that is not 0 for as long as the sound's owner is valid.
  const uint32_t* owner = nullptr;
  Host::AudioResult lastResult = Host::AudioResult::InvalidHandle;
  Host::SoundEvent* event = nullptr;
};

}  // namespace Tresk
