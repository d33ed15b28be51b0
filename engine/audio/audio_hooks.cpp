/*
 * Connects the sound system to the engine by sending its memory requests to the audio pool and its
 * file access to engine file streams. An opened stream travels through the sound system as an
 * opaque AudioFile pointer, which the other file callbacks cast back.
 */
#include "engine/audio/audio_hooks.h"

#include "engine/core/memory/module_pools.h"
#include "engine/io/file_manager.h"
#include "engine/io/file_stream.h"
#include "engine/io/io_globals.h"

namespace Tresk {
namespace {

using Host::AudioFile;
using Host::AudioResult;

constexpr uint32_t kStreamSizeRequest = 32768;

FileStream* StreamOf(AudioFile* file) { return reinterpret_cast<FileStream*>(file); }

void* AudioAllocCallback(size_t size) { return Pools::audio.Allocate(size); }
void* AudioReallocCallback(void* memory, size_t size) { return Pools::audio.Reallocate(memory, size); }
void AudioFreeCallback(void* memory) { Pools::audio.Free(memory); }

AudioResult AudioFileOpen(const char* name, uint32_t& size, AudioFile*& file) {
  FileStreamPtr stream = IOGlobals::Files().OpenStream(name, kStreamSizeRequest, Pools::audio);
  if (stream) size = static_cast<uint32_t>(stream->Size());
  // Ownership leaves the smart pointer here, so AudioFileClose must be called to end the stream.
  // When opening fails, `file` becomes null and `size` keeps its value.
  file = reinterpret_cast<AudioFile*>(stream.release());
  return file ? AudioResult::Ok : AudioResult::FileNotFound;
}

AudioResult AudioFileClose(AudioFile* file) {
  if (!file) return AudioResult::InvalidParameter;
  FileStreamCloser()(StreamOf(file));
  return AudioResult::Ok;
}

AudioResult AudioFileRead(AudioFile* file, std::span<uint8_t> buffer, size_t& bytesRead) {
  if (!file) return AudioResult::InvalidParameter;
  bytesRead = StreamOf(file)->FetchWaiting(buffer);
  // A short read still reports its count: with 1000 bytes left and 4096 asked for, bytesRead is
  // 1000 and the result EndOfFile.
  return bytesRead == buffer.size() ? AudioResult::Ok : AudioResult::EndOfFile;
}

AudioResult AudioFileSeek(AudioFile* file, uint32_t position) {
  if (!file) return AudioResult::InvalidParameter;
  StreamOf(file)->Seek(position);
  return AudioResult::Ok;
}

}  // namespace

Host::AudioHooks EngineAudioHooks() {
  return {AudioAllocCallback, AudioReallocCallback, AudioFreeCallback, AudioFileOpen,
          AudioFileClose,     AudioFileRead,        AudioFileSeek};
}

}  // namespace Tresk
