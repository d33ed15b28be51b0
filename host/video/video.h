#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "host/window/window.h"

namespace Host {

/// A Windows Media file that plays by the host's counter, so at the same pace with or without a sound device,
/// and by the fixed step when headless. Main thread only.
class Video {
 public:
  /// Null, with the name and the reason in the log, when the name resolves to no regular file that can be
  /// opened, or the file holds no pictures that can be decoded. The name is opened once, and checked as it
  /// is.
  static std::unique_ptr<Video> Open(std::string_view name);

  virtual ~Video() = default;

  virtual Size FrameSize() const = 0;
  /// In seconds, as the file states it; a damaged file ends sooner.
  virtual double Duration() const = 0;
  /// In seconds, as of the last Update.
  virtual double Position() const = 0;

  /// Starts it. A video plays once.
  virtual void Play() = 0;
  virtual void Stop() = 0;
  /// From Play until Stop, the end of the file or the first thing in it that cannot be decoded.
  virtual bool IsPlaying() const = 0;

  /// Brings picture and sound up to the present. True when the picture has changed.
  virtual bool Update() = 0;
  /// The present picture as PixelFormat::Rgb565, top row first; black before the first.
  virtual std::span<const uint8_t> Frame() const = 0;
};

}  // namespace Host
