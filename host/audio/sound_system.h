#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace Host {

enum class AudioResult { Ok, EndOfFile, FileNotFound, InvalidHandle, InvalidParameter };

/// Right-handed world coordinates.
using AudioVector = std::array<float, 3>;

struct AudioListener {
  AudioVector position{};
  AudioVector velocity{};
  AudioVector forward{};
  AudioVector up{};
};

struct SoundEventState {
  bool playing = false;
  bool failed = false;
};

/// One instance of a sound. The sound system owns it.
class SoundEvent {
 public:
  virtual AudioResult GetState(SoundEventState& state) = 0;
  virtual AudioResult SetPosition(const AudioVector& position) = 0;
  virtual AudioResult SetPitch(float octaves) = 0;
  /// Unless it stops immediately, it plays its fade-out.
  virtual AudioResult Stop(bool immediately) = 0;

 protected:
  ~SoundEvent() = default;
};

/// A file as the application's hooks know it.
struct AudioFile;

/// How the sound system gets its memory and reads its files. Any thread may call them.
struct AudioHooks {
  void* (*allocate)(size_t size) = nullptr;
  void* (*reallocate)(void* memory, size_t size) = nullptr;
  void (*free)(void* memory) = nullptr;

  AudioResult (*open)(const char* name, uint32_t& size, AudioFile*& file) = nullptr;
  AudioResult (*close)(AudioFile* file) = nullptr;
  AudioResult (*read)(AudioFile* file, std::span<uint8_t> buffer, size_t& bytesRead) = nullptr;
  AudioResult (*seek)(AudioFile* file, uint32_t position) = nullptr;
};

/// The sound-event system, with its one listener. It is silent: it loads no events and opens no sound device.
class SoundSystem {
 public:
  struct Release {
    void operator()(SoundSystem* system) const;
  };
  using Ptr = std::unique_ptr<SoundSystem, Release>;

  /// Null when the hooks give it no memory. A silent system opens no channels, so it keeps no count of them.
  static Ptr Create(const AudioHooks& hooks, uint32_t channelCount);

  /// Once per frame: what has been set since the last update takes effect.
  void Update() { listener_ = nextListener_; }
  void SetListener(const AudioListener& listener) { nextListener_ = listener; }

  const AudioListener& Listener() const { return listener_; }

 private:
  explicit SoundSystem(const AudioHooks& hooks) : hooks_(hooks) {}

  AudioHooks hooks_;
  AudioListener listener_;
  AudioListener nextListener_;
};

}  // namespace Host
