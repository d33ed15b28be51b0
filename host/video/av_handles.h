#pragma once

// Owning pointers to FFmpeg's objects, for the few source files that use its libraries.

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Host {

struct AvDeleter {
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVFormatContext* file) const { avformat_close_input(&file); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVIOContext* reader) const {
    // The reader may have put a buffer of its own in the place of the one it was given.
    av_freep(&reader->buffer);
    avio_context_free(&reader);
  }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <class T>
using AvPtr = std::unique_ptr<T, AvDeleter>;

}  // namespace Host
