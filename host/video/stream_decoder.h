#pragma once

#include <string>

#include "host/video/av_handles.h"

namespace Host {

/// What keeps a file's stream from being decoded.
enum class StreamProblem { None, NotAsf, CutShort, Damaged, NoStream, CodecRefused, TooLarge };

/// Whether the file begins as an ASF file but ends before its header and its data do.
bool IsCutShortAsf(const std::string& path);

/// Reads one stream of a file, frame by frame. Each stream has its own, so none has to hold packets back for
/// another.
class StreamDecoder {
 public:
  /// Pixels; a larger picture is refused before its decoder sees it.
  static constexpr int kLargestPictureSide = 8192;

  /// None when the file has such a stream and its decoder has accepted it.
  StreamProblem Open(const std::string& path, AVMediaType type);

  /// Null at the end of the stream and from the first error on.
  AvPtr<AVFrame> Next();
  bool Failed() const { return failed_; }

  /// All in seconds; 0 where the file does not say.
  double FileDuration() const;
  double StartOf(const AVFrame& frame) const;

 private:
  bool SendNextPacket();

  AvPtr<AVFormatContext> file_;
  AvPtr<AVCodecContext> codec_;
  AvPtr<AVPacket> packet_{av_packet_alloc()};
  const AVStream* stream_ = nullptr;
  bool failed_ = false;
};

}  // namespace Host
