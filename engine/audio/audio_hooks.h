#pragma once

#include "host/audio/sound_system.h"

namespace Tresk {

/// Gives the sound system its memory from Pools::audio, and its files as streams of the file manager. A read
/// blocks until the stream has delivered the bytes or the file has ended.
Host::AudioHooks EngineAudioHooks();

}  // namespace Tresk
