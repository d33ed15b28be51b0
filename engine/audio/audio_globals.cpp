/*
 * Owns the one sound system and serialises the calls to it, from Init until Shutdown, behind a
 * single lock.
 */
#include "engine/audio/audio_globals.h"

#include <atomic>
#include <mutex>

#include "engine/audio/audio_hooks.h"
#include "engine/core/math/matrix.h"

namespace Tresk {
namespace {

// Recursive because Init calls SetListener while it holds the lock.
std::recursive_mutex audioLock;
// Changed only under the lock, and true only while soundSystem is set. Being atomic, it lets
// IsEnabled read it without waiting for a running update.
std::atomic<bool> enabled = false;
Host::SoundSystem::Ptr soundSystem;

Host::AudioVector ToAudio(const Vector3& v) { return {v.x, v.y, v.z}; }

}  // namespace

bool AudioGlobals::Init(uint32_t channelCount) {
  const std::lock_guard lock(audioLock);
  soundSystem = Host::SoundSystem::Create(EngineAudioHooks(), channelCount);
  enabled = soundSystem != nullptr;
  // If creation failed, `enabled` is false, so this returns at once and Init reports false.
  SetListener(Matrix34::Identity, Vector3::Zero);
  return enabled;
}

void AudioGlobals::Shutdown() {
  const std::lock_guard lock(audioLock);
  enabled = false;
  soundSystem.reset();
}

bool AudioGlobals::IsEnabled() { return enabled; }

void AudioGlobals::Update() {
  const std::lock_guard lock(audioLock);
  if (enabled) soundSystem->Update();
}

void AudioGlobals::SetListener(const Matrix34& transform, const Vector3& velocity) {
  const std::lock_guard lock(audioLock);
  if (!enabled) return;
  soundSystem->SetListener({.position = ToAudio(transform.Translation()),
                            .velocity = ToAudio(velocity),
                            .forward = ToAudio(-transform.Column(2)),
                            .up = ToAudio(transform.Column(1))});
}

Host::AudioListener AudioGlobals::Listener() {
  const std::lock_guard lock(audioLock);
  return enabled ? soundSystem->Listener() : Host::AudioListener{};
}

}  // namespace Tresk
