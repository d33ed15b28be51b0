/*
 * Encodes drawn pictures and optional generated sound into an ASF file held in memory. EncodeVideo
 * checks the source, then alternates between one picture and the sound up to that picture's end,
 * so that neither track runs far ahead. VideoWriter owns the container and one encoder per track:
 * its constructor adds the tracks and writes the header, and Finish drains the encoders and
 * returns the bytes. FFmpeg failures that go through Check are fatal, so no error is passed back
 * to the caller.
 */
#include "authoring/video/video_encoder.h"

#include <algorithm>
#include <mutex>

#include "host/system/fatal_error.h"
#include "host/video/av_handles.h"

extern "C" {
#include <libavutil/cpu.h>
}

namespace Authoring {
namespace {

using Host::AvPtr;

constexpr int kSoundBitRate = 64000;
constexpr int kSecondsBetweenKeyFrames = 4;
constexpr int kBytesPerPixel = 4;

// FFmpeg reports errors as negative numbers. Other results are handed back, so a call can be
// wrapped without losing its value.
int Check(int result, const char* doing) {
  if (result >= 0) return result;
  char reason[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(result, reason, sizeof reason);
  Host::FatalError("Cannot encode a video, while %s: %s", doing, reason);
}

AvPtr<AVCodecContext> NewEncoder(AVCodecID id) {
  const AVCodec* codec = avcodec_find_encoder(id);
  Check(codec ? 0 : AVERROR_ENCODER_NOT_FOUND, avcodec_get_name(id));
  AvPtr<AVCodecContext> encoder(avcodec_alloc_context3(codec));
  // Both flags have to be set before the encoder is opened. The second puts the codec's setup data
  // in the context, from where AddTrack copies it to the stream, instead of into the key frames.
  encoder->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_GLOBAL_HEADER;
  return encoder;
}

/// An encoder picks its routines as it opens, and those for vector units round differently on each processor.
void OpenEncoder(AVCodecContext& encoder, bool useVectorUnits) {
  // The forced CPU flags apply to the whole process, so without the lock one thread could open its
  // encoder under another's setting.
  static std::mutex lock;
  const std::lock_guard guard(lock);
  if (!useVectorUnits) av_force_cpu_flags(0);
  Check(avcodec_open2(&encoder, nullptr, nullptr), "opening an encoder");
  // -1 lifts the override, and the processor's real features are detected again.
  av_force_cpu_flags(-1);
}

AvPtr<AVCodecContext> OpenPictureEncoder(const VideoSource& source) {
  auto encoder = NewEncoder(AV_CODEC_ID_WMV2);
  encoder->width = source.width;
  encoder->height = source.height;
  encoder->pix_fmt = AV_PIX_FMT_YUV420P;
  // One tick is one picture, so a picture's index serves as its time.
  encoder->time_base = {1, source.framesPerSecond};
  // At 30 pictures a second this allows 120 pictures from one key frame to the next.
  encoder->gop_size = kSecondsBetweenKeyFrames * source.framesPerSecond;
  encoder->flags |= AV_CODEC_FLAG_QSCALE;
  encoder->global_quality = source.quantizer * FF_QP2LAMBDA;
  // With this transform, whole numbers make the picture encoder exact everywhere.
  encoder->dct_algo = FF_DCT_INT;
  OpenEncoder(*encoder, true);
  return encoder;
}

AvPtr<AVCodecContext> OpenSoundEncoder() {
  auto encoder = NewEncoder(AV_CODEC_ID_WMAV2);
  // Planar floats with a single channel: all samples of a frame lie in its first plane.
  encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
  encoder->sample_rate = kVideoSampleRate;
  encoder->time_base = {1, kVideoSampleRate};
  encoder->bit_rate = kSoundBitRate;
  av_channel_layout_default(&encoder->ch_layout, 1);
  OpenEncoder(*encoder, false);
  return encoder;
}

/// To BT.601 at studio range, with one colour for each square of four pixels.
void ConvertToYuv(std::span<const uint8_t> rgba, AVFrame& frame) {
  for (int y = 0; y < frame.height; y += 2) {
    for (int x = 0; x < frame.width; x += 2) {
      int red = 0, green = 0, blue = 0;
      for (int corner = 0; corner < 4; ++corner) {
        const int column = x + corner % 2;
        const int row = y + corner / 2;
        const uint8_t* pixel = &rgba[(row * frame.width + column) * kBytesPerPixel];
        // Rows are stepped by linesize, which can be larger than the width. White gives (220 * 255
        // + 128) >> 8 = 219, plus 16 is 235; black gives 16.
        frame.data[0][row * frame.linesize[0] + column] =
            16 + ((66 * pixel[0] + 129 * pixel[1] + 25 * pixel[2] + 128) >> 8);
        red += pixel[0];
        green += pixel[1];
        blue += pixel[2];
      }
      // The sums cover four pixels, so the shift is 10 and not 8, which also divides by four. For
      // four pure red pixels, red is 1020: this plane gets 128 - 38 = 90 and the next one 128 +
      // 112 = 240.
      frame.data[1][y / 2 * frame.linesize[1] + x / 2] =
          128 + ((-38 * red - 74 * green + 112 * blue + 512) >> 10);
      frame.data[2][y / 2 * frame.linesize[2] + x / 2] =
          128 + ((112 * red - 94 * green - 18 * blue + 512) >> 10);
    }
  }
}

// Keeps a reference to the source, which has to outlive it. Call Finish once and last, since it
// closes the output buffer.
class VideoWriter {
 public:
  explicit VideoWriter(const VideoSource& source)
      : source_(source), rgba_(size_t{kBytesPerPixel} * source.width * source.height) {
    Check(avformat_alloc_output_context2(&file_, nullptr, "asf", nullptr), "starting the file");
    Check(avio_open_dyn_buf(&file_->pb), "starting the file");
    file_->flags |= AVFMT_FLAG_BITEXACT;
    // The sound encoder's lead-in would otherwise delay every picture.
    file_->avoid_negative_ts = AVFMT_AVOID_NEG_TS_DISABLED;

    // Tracks are numbered in the order they are added, and all of them must exist before the
    // header is written. Without sound, `sound_` keeps a null encoder, which the other methods
    // test for.
    if (source.sound && source.soundFirst) sound_ = AddTrack(OpenSoundEncoder());
    pictures_ = AddTrack(OpenPictureEncoder(source));
    if (source.sound && !source.soundFirst) sound_ = AddTrack(OpenSoundEncoder());
    Check(avformat_write_header(file_, nullptr), "writing the header");
  }

  VideoWriter(const VideoWriter&) = delete;
  VideoWriter& operator=(const VideoWriter&) = delete;
  ~VideoWriter() { avformat_free_context(file_); }

  void WritePicture(int index) {
    const AvPtr<AVFrame> frame(av_frame_alloc());
    frame->format = pictures_.encoder->pix_fmt;
    frame->width = source_.width;
    frame->height = source_.height;
    // With a fixed quantizer, the encoder takes the value from each frame, so setting it on the
    // context alone is not enough.
    frame->quality = pictures_.encoder->global_quality;
    frame->pts = index;
    Check(av_frame_get_buffer(frame.get(), 0), "making a picture");
    source_.drawFrame(index, rgba_);
    ConvertToYuv(rgba_, *frame);
    Encode(pictures_, frame.get());
  }

  // Sound goes out in whole encoder frames, so a call may run past `endSample`, and the next one
  // then writes less or nothing. With frames of 2048 samples, a target of 1470 writes 2048, and a
  // target of 2940 brings the total to 4096.
  void WriteSoundUpTo(int64_t endSample) {
    while (sound_.encoder && samplesWritten_ < endSample) {
      const AvPtr<AVFrame> frame(av_frame_alloc());
      frame->format = sound_.encoder->sample_fmt;
      frame->nb_samples = sound_.encoder->frame_size;
      // Has to be read before the loop below, which advances `samplesWritten_` with each sample.
      frame->pts = samplesWritten_ + sound_.encoder->initial_padding;
      Check(av_channel_layout_copy(&frame->ch_layout, &sound_.encoder->ch_layout), "making sound");
      Check(av_frame_get_buffer(frame.get(), 0), "making sound");
      for (float& sample : std::span(reinterpret_cast<float*>(frame->data[0]), frame->nb_samples)) {
        sample =
            std::clamp(source_.sound(static_cast<double>(samplesWritten_++) / kVideoSampleRate), -1.0f, 1.0f);
      }
      Encode(sound_, frame.get());
    }
  }

  Bytes Finish() {
    // Both encoders may still hold data, which has to reach the file before the trailer.
    Encode(pictures_, nullptr);
    if (sound_.encoder) Encode(sound_, nullptr);
    Check(av_write_trailer(file_), "ending the file");

    uint8_t* contents = nullptr;
    // Copied first: closing pads the buffer where writing stopped, which is after the rewritten header.
    const int size = avio_get_dyn_buf(file_->pb, &contents);
    Bytes bytes(contents, contents + size);
    // Closing hands the buffer over to the caller, who has to free it; the pointer used for the
    // copy still belonged to the stream.
    avio_close_dyn_buf(file_->pb, &contents);
    av_free(contents);
    return bytes;
  }

 private:
  struct Track {
    AvPtr<AVCodecContext> encoder;
    AVStream* stream = nullptr;
  };

  // Expects an encoder that is already open, as its parameters are complete only then.
  Track AddTrack(AvPtr<AVCodecContext> encoder) {
    AVStream* stream = avformat_new_stream(file_, nullptr);
    stream->time_base = encoder->time_base;
    Check(avcodec_parameters_from_context(stream->codecpar, encoder.get()), "adding a stream");
    return {std::move(encoder), stream};
  }

  /// A null frame flushes the encoder.
  void Encode(const Track& track, const AVFrame* frame) {
    Check(avcodec_send_frame(track.encoder.get(), frame), "encoding");
    const AvPtr<AVPacket> packet(av_packet_alloc());
    while (true) {
      const int result = avcodec_receive_packet(track.encoder.get(), packet.get());
      // The encoder wants another frame, or it is fully flushed. Reading until then also leaves it
      // ready to accept the next frame.
      if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
      Check(result, "encoding");
      // Writing the header may change a stream's time base. At 25 pictures a second and a stream
      // base of 1/1000, picture 5 gets the time 200.
      av_packet_rescale_ts(packet.get(), track.encoder->time_base, track.stream->time_base);
      packet->stream_index = track.stream->index;
      // Takes over the packet's data and leaves the packet blank, so the loop can use it again.
      Check(av_interleaved_write_frame(file_, packet.get()), "writing a packet");
    }
  }

  const VideoSource& source_;
  Bytes rgba_;
  AVFormatContext* file_ = nullptr;
  Track pictures_;
  Track sound_;
  int64_t samplesWritten_ = 0;
};

}  // namespace

Bytes EncodeVideo(const VideoSource& source) {
  // ConvertToYuv works on squares of two by two pixels, and an odd size would take it past the
  // last column or row.
  const bool evenSize =
      source.width > 0 && source.height > 0 && source.width % 2 == 0 && source.height % 2 == 0;
  if (!evenSize || source.framesPerSecond <= 0)
    Host::FatalError("A video needs an even size and a frame rate.");

  VideoWriter writer(source);
  for (int frame = 0; frame < source.frameCount; ++frame) {
    writer.WritePicture(frame);
    // Counted from the start each time, so rounding does not add up. At 30 pictures a second and
    // 44,100 samples, the first picture asks for 1470 samples and the second for 2940.
    writer.WriteSoundUpTo(int64_t{frame + 1} * kVideoSampleRate / source.framesPerSecond);
  }
  return writer.Finish();
}

}  // namespace Authoring
