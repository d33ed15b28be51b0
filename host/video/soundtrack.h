#pragma once

#include <vector>

#include "host/video/stream_decoder.h"

namespace Host {

/// A video's sound, kept in step with a position that its owner gives. It is decoded even where nothing can
/// play it, so that a video is equally long everywhere.
class Soundtrack {
 public:
  Soundtrack() = default;
  Soundtrack(const Soundtrack&) = delete;
  Soundtrack& operator=(const Soundtrack&) = delete;
  ~Soundtrack() { CloseDevice(); }

  /// A file without usable sound gives a soundtrack that has already ended. The file must outlive it.
  void Open(const InputFile& file);
  /// Without a device the soundtrack is silent.
  void OpenDevice();
  void CloseDevice();

  /// Keeps the device supplied from `position`, in seconds, to a little beyond it.
  void Advance(double position);
  bool HasEndedBy(double position) const;

 private:
  struct Sample {
    int16_t left = 0;
    int16_t right = 0;
  };

  int64_t DecodedEnd() const { return firstSample_ + static_cast<int64_t>(samples_.size()); }
  void DecodeUpTo(int64_t end);
  bool Append(AVFrame& frame);
  void Queue(int64_t now);

  StreamDecoder decoder_;
  AvPtr<SwrContext> resampler_;
  bool exhausted_ = true;

  std::vector<Sample> samples_;  ///< From `firstSample_` on; those in the past are dropped.
  int64_t firstSample_ = 0;
  int64_t queuedEnd_ = 0;
  bool audioStarted_ = false;
  uint32_t device_ = 0;
};

}  // namespace Host
