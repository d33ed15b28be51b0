#include "host/video/stream_decoder.h"

#include <algorithm>

namespace Host {

StreamProblem StreamDecoder::Open(const std::string& path, AVMediaType type) {
  using enum StreamProblem;
  av_log_set_level(AV_LOG_FATAL);

  // Protocol and format are fixed, so that neither a name nor a file's contents can have others opened.
  AVFormatContext* file = nullptr;
  if (avformat_open_input(&file, ("file:" + path).c_str(), av_find_input_format("asf"), nullptr) < 0)
    return NotAsf;
  file_.reset(file);

  const AVCodec* decoder = nullptr;
  const int index = av_find_best_stream(file, type, -1, -1, &decoder, 0);
  if (index == AVERROR_DECODER_NOT_FOUND) return CodecRefused;
  if (index < 0) return NoStream;
  stream_ = file->streams[index];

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
