#pragma once

#include <functional>
#include <span>

#include "authoring/byte_writer.h"

namespace Authoring {

inline constexpr int kVideoSampleRate = 44100;

struct VideoSource {
  int width = 640;  ///< Both even.
  int height = 480;
  int framesPerSecond = 15;
  int frameCount = 0;
  int quantizer = 3;  ///< From 2, the finest, to 31.

  /// Called for each frame in order. `rgba` has four bytes a pixel, top row first, and holds the frame
  /// before; alpha is ignored.
  std::function<void(int frame, std::span<std::uint8_t> rgba)> drawFrame = {};
  /// Mono sound from -1 to 1, asked for sample by sample, in order. Without it there is no soundtrack.
  std::function<float(double seconds)> sound = {};
  /// Makes the soundtrack the file's first stream.
  bool soundFirst = false;
};

/// A Windows Media file (WMV 8 pictures, WMA 2 sound): the same bytes for the same source. Any thread may
/// call it. A failure is fatal.
Bytes EncodeVideo(const VideoSource& source);

}  // namespace Authoring
