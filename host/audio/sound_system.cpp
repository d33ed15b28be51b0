/*
 * Builds the sound system in memory from the application's hooks and returns it through them.
 */
#include "host/audio/sound_system.h"

#include <new>

namespace Host {

SoundSystem::Ptr SoundSystem::Create(const AudioHooks& hooks, uint32_t /*channelCount*/) {
  void* memory = hooks.allocate(sizeof(SoundSystem));
  return Ptr(memory ? new (memory) SoundSystem(hooks) : nullptr);
}

void SoundSystem::Release::operator()(SoundSystem* system) const {
  // Copied out first, because the destructor ends the life of hooks_.
  const auto free = system->hooks_.free;
  system->~SoundSystem();
  free(system);
}

}  // namespace Host
