#include "host/video/stream_decoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>

namespace Host {
namespace {

constexpr size_t kIdSize = 16;
/// An ASF file is a row of objects, each an identifier and then its whole size, 64 bits little-endian.
constexpr size_t kObjectHeadSize = kIdSize + 8;
/// The first object, which describes the streams. The data object follows it.
constexpr uint8_t kHeaderObjectId[kIdSize] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                              0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};

/// The demuxer reads this much at a time.
constexpr int kReadSize = 32 * 1024;

/// The size of the object whose head starts there; nothing when the file ends before its head does.
std::optional<uint64_t> ObjectSizeAt(const InputFile& file, uint64_t offset) {
  std::array<uint8_t, kObjectHeadSize> head{};
  if (offset > file.Size() || file.Size() - offset < head.size() || !file.ReadAt(offset, head))
    return std::nullopt;
  uint64_t size = 0;
  for (size_t i = kObjectHeadSize; i-- > kIdSize;) size = size << 8 | head[i];
  return size;
}

/// Whether the file ends before the two first objects do.
bool EndsEarly(const InputFile& file) {
  const std::optional<uint64_t> header = ObjectSizeAt(file, 0);
  if (!header || *header > file.Size()) return true;
  const std::optional<uint64_t> data = ObjectSizeAt(file, *header);
  return !data || *data > file.Size() - *header;
}

/// Why a file that the demuxer refused could not be read.
StreamProblem ProblemOfUnreadable(const InputFile& file) {
  using enum StreamProblem;
  // Also a file that ends inside the identifier may have been cut from an ASF file.
  const auto idBytes = static_cast<size_t>(std::min<uint64_t>(file.Size(), kIdSize));
  std::array<uint8_t, kIdSize> id{};
  if (idBytes == 0 || !file.ReadAt(0, std::span(id).first(idBytes)) ||
      std::memcmp(id.data(), kHeaderObjectId, idBytes) != 0)
    return NotAsf;
  return EndsEarly(file) ? CutShort : Damaged;
}

/// Lets nothing that the demuxer reads have another file or address opened.
int RefuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

}  // namespace

bool IsCutShortAsf(const InputFile& file) { return ProblemOfUnreadable(file) == StreamProblem::CutShort; }

StreamProblem StreamDecoder::Open(const InputFile& file, AVMediaType type) {
  using enum StreamProblem;
  av_log_set_level(AV_LOG_FATAL);

  // The demuxer reads the file that was opened and checked, so that nothing can take its name meanwhile. The
  // format is fixed, so that a file's contents cannot have another demuxer read it.
  source_ = &file;
  auto* buffer = static_cast<uint8_t*>(av_malloc(kReadSize));
  reader_.reset(buffer ? avio_alloc_context(buffer, kReadSize, 0, this, ReadPacket, nullptr, Seek) : nullptr);
  AVFormatContext* context = reader_ ? avformat_alloc_context() : nullptr;
  if (!context) {
    if (!reader_) av_free(buffer);
    return ProblemOfUnreadable(file);
  }
  context->pb = reader_.get();
  context->io_open = RefuseToOpen;
  // On failure it frees the context.
  if (avformat_open_input(&context, "", av_find_input_format("asf"), nullptr) < 0)
    return ProblemOfUnreadable(file);
  file_.reset(context);

  const AVCodec* decoder = nullptr;
  const int index = av_find_best_stream(context, type, -1, -1, &decoder, 0);
  if (index == AVERROR_DECODER_NOT_FOUND) return CodecRefused;
  if (index < 0) return NoStream;
  stream_ = context->streams[index];
  if (std::max(stream_->codecpar->width, stream_->codecpar->height) > kLargestPictureSide) return TooLarge;

  codec_.reset(avcodec_alloc_context3(decoder));
  if (!codec_ || !packet_ || avcodec_parameters_to_context(codec_.get(), stream_->codecpar) < 0)
    return CodecRefused;
  codec_->max_pixels = int64_t{kLargestPictureSide} * kLargestPictureSide;
  return avcodec_open2(codec_.get(), decoder, nullptr) >= 0 ? None : CodecRefused;
}

int StreamDecoder::ReadPacket(void* decoder, uint8_t* destination, int size) {
  auto& self = *static_cast<StreamDecoder*>(decoder);
  const uint64_t fileSize = self.source_->Size();
  if (self.position_ >= fileSize || size <= 0) return AVERROR_EOF;
  const auto count = static_cast<size_t>(std::min<uint64_t>(fileSize - self.position_, size));
  // A file that has shrunk since it was opened reads as damaged.
  if (!self.source_->ReadAt(self.position_, {destination, count})) return AVERROR(EIO);
  self.position_ += count;
  return static_cast<int>(count);
}

int64_t StreamDecoder::Seek(void* decoder, int64_t offset, int whence) {
  auto& self = *static_cast<StreamDecoder*>(decoder);
  const auto fileSize = static_cast<int64_t>(self.source_->Size());
  int64_t position = offset;
  switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE: return fileSize;
    case SEEK_SET: break;
    case SEEK_CUR: position += static_cast<int64_t>(self.position_); break;
    case SEEK_END: position += fileSize; break;
    default: return AVERROR(EINVAL);
  }
  if (position < 0) return AVERROR(EINVAL);
  self.position_ = static_cast<uint64_t>(position);
  return position;
}

AvPtr<AVFrame> StreamDecoder::Next() {
  AvPtr<AVFrame> frame(av_frame_alloc());
  while (frame && !failed_) {
    const int result = avcodec_receive_frame(codec_.get(), frame.get());
    if (result >= 0) return frame;
    if (result == AVERROR_EOF) break;
    failed_ = result != AVERROR(EAGAIN) || !SendNextPacket();
  }
  return nullptr;
}

bool StreamDecoder::SendNextPacket() {
  do {
    av_packet_unref(packet_.get());
    if (av_read_frame(file_.get(), packet_.get()) < 0) return avcodec_send_packet(codec_.get(), nullptr) >= 0;
  } while (packet_->stream_index != stream_->index);
  return avcodec_send_packet(codec_.get(), packet_.get()) >= 0;
}

double StreamDecoder::FileDuration() const {
  return stream_->duration > 0 ? static_cast<double>(stream_->duration) * av_q2d(stream_->time_base) : 0;
}

double StreamDecoder::StartOf(const AVFrame& frame) const {
  return static_cast<double>(std::max<int64_t>(frame.best_effort_timestamp, 0)) * av_q2d(stream_->time_base);
}

}  // namespace Host
