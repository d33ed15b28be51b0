#include "host/video/stream_decoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <optional>

namespace Host {
namespace {

constexpr size_t kIdSize = 16;
/// An ASF file is a row of objects, each an identifier and then its whole size, 64 bits little-endian.
constexpr size_t kObjectHeadSize = kIdSize + 8;
/// The first object, which describes the streams. The data object follows it.
constexpr uint8_t kHeaderObjectId[kIdSize] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                              0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};

/// The size of the object whose head starts there; nothing when the file ends before its head does.
std::optional<uint64_t> ObjectSizeAt(std::ifstream& file, uint64_t offset) {
  std::array<uint8_t, kObjectHeadSize> head{};
  file.clear();
  if (!file.seekg(static_cast<std::streamoff>(offset)) ||
      !file.read(reinterpret_cast<char*>(head.data()), head.size()))
    return std::nullopt;
  uint64_t size = 0;
  for (size_t i = kObjectHeadSize; i-- > kIdSize;) size = size << 8 | head[i];
  return size;
}

/// Whether the file ends before the two first objects do.
bool EndsEarly(std::ifstream& file, uint64_t fileSize) {
  const std::optional<uint64_t> header = ObjectSizeAt(file, 0);
  if (!header || *header > fileSize) return true;
  const std::optional<uint64_t> data = ObjectSizeAt(file, *header);
  return !data || *data > fileSize - *header;
}

/// Why a file that the demuxer refused could not be read.
StreamProblem ProblemOfUnreadable(const std::string& path) {
  using enum StreamProblem;
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return NotAsf;
  const auto fileSize = static_cast<uint64_t>(file.tellg());
  std::array<uint8_t, kIdSize> id{};
  file.seekg(0);
  file.read(reinterpret_cast<char*>(id.data()), id.size());
  const auto idBytes = static_cast<size_t>(file.gcount());
  // Also a file that ends inside the identifier may have been cut from an ASF file.
  if (idBytes == 0 || std::memcmp(id.data(), kHeaderObjectId, idBytes) != 0) return NotAsf;
  return EndsEarly(file, fileSize) ? CutShort : Damaged;
}

}  // namespace

bool IsCutShortAsf(const std::string& path) { return ProblemOfUnreadable(path) == StreamProblem::CutShort; }

StreamProblem StreamDecoder::Open(const std::string& path, AVMediaType type) {
  using enum StreamProblem;
  av_log_set_level(AV_LOG_FATAL);

  // Protocol and format are fixed, so that neither a name nor a file's contents can have others opened.
  AVFormatContext* file = nullptr;
  if (avformat_open_input(&file, ("file:" + path).c_str(), av_find_input_format("asf"), nullptr) < 0)
    return ProblemOfUnreadable(path);
  file_.reset(file);

  const AVCodec* decoder = nullptr;
  const int index = av_find_best_stream(file, type, -1, -1, &decoder, 0);
  if (index == AVERROR_DECODER_NOT_FOUND) return CodecRefused;
  if (index < 0) return NoStream;
  stream_ = file->streams[index];
  if (std::max(stream_->codecpar->width, stream_->codecpar->height) > kLargestPictureSide) return TooLarge;

  codec_.reset(avcodec_alloc_context3(decoder));
  if (!codec_ || !packet_ || avcodec_parameters_to_context(codec_.get(), stream_->codecpar) < 0)
    return CodecRefused;
  codec_->max_pixels = int64_t{kLargestPictureSide} * kLargestPictureSide;
  return avcodec_open2(codec_.get(), decoder, nullptr) >= 0 ? None : CodecRefused;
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
