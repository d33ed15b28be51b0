#pragma once

#include <cstdint>

#include "host/system/files.h"
#include "host/video/av_handles.h"

namespace Host {

/// What keeps a file's stream from being decoded.
enum class StreamProblem { None, NotAsf, CutShort, Damaged, NoStream, CodecRefused, TooLarge };

/// Whether the file begins as an ASF file but ends before its header and its data do.
bool IsCutShortAsf(const InputFile& file);

/// Reads one stream of a file, frame by frame. Each stream has its own, so none has to hold packets back for
/// another. It reads through the file that it is given, which several may share, and opens nothing itself.
class StreamDecoder {
 public:
  /// Pixels; a larger picture is refused before its decoder sees it.
  static constexpr int kLargestPictureSide = 8192;

  StreamDecoder() = default;
  /// The demuxer keeps a pointer to it.
  StreamDecoder(const StreamDecoder&) = delete;
  StreamDecoder& operator=(const StreamDecoder&) = delete;

  /// None when the file has such a stream and its decoder has accepted it. The file must outlive the decoder.
  StreamProblem Open(const InputFile& file, AVMediaType type);

  /// Null at the end of the stream and from the first error on.
  AvPtr<AVFrame> Next();
  bool Failed() const { return failed_; }

  /// All in seconds; 0 where the file does not say.
  double FileDuration() const;
  double StartOf(const AVFrame& frame) const;

 private:
  bool SendNextPacket();
  static int ReadPacket(void* decoder, uint8_t* destination, int size);
  static int64_t Seek(void* decoder, int64_t offset, int whence);

  const InputFile* source_ = nullptr;
  uint64_t position_ = 0;  ///< Of the demuxer's next read in the file.
  AvPtr<AVIOContext> reader_;
  AvPtr<AVFormatContext> file_;
  AvPtr<AVCodecContext> codec_;
  AvPtr<AVPacket> packet_{av_packet_alloc()};
  const AVStream* stream_ = nullptr;
  bool failed_ = false;
};

}  // namespace Host
