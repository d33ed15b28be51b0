/*
 * Decodes a file's sound to 48 kHz stereo and feeds it to an SDL device in step with the position
 * given to Advance. Places are counted in samples from the start of the sound: the buffer runs
 * from firstSample_ to DecodedEnd(), and queuedEnd_ is where the sound handed to the device ends.
 * Advance decodes half a second ahead, queues what the device lacks and then drops the past.
 */
#include "host/video/soundtrack.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "host/system/quit_requests.h"

namespace Host {
namespace {

constexpr int kSampleRate = 48000;
constexpr int kDeviceBufferSamples = 1024;
/// Enough to carry the sound over a slow frame.
constexpr int64_t kLookAhead = kSampleRate / 2;
/// Sound that is further than this from the picture is cut back to it.
constexpr int64_t kLargestDrift = kSampleRate / 8;

int64_t ToSamples(double seconds) { return static_cast<int64_t>(seconds * kSampleRate); }

}  // namespace

void Soundtrack::Open(const InputFile& file) {
  resampler_.reset(swr_alloc());
  exhausted_ = !resampler_ || decoder_.Open(file, AVMEDIA_TYPE_AUDIO) != StreamProblem::None;
}

void Soundtrack::OpenDevice() {
  if (exhausted_ || audioStarted_) return;
  KeepQuitSignalsFromTheWindowSystem();
  audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!audioStarted_) return;

  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = kDeviceBufferSamples;
  // With no callback SDL plays what SDL_QueueAudio gives it, and with no changes allowed it
  // converts to the hardware's format itself.
  device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
  if (device_) SDL_PauseAudioDevice(device_, SDL_FALSE);
}

void Soundtrack::CloseDevice() {
  // The exchanges make a second call harmless, as when the destructor follows an explicit close.
  if (device_) SDL_CloseAudioDevice(std::exchange(device_, 0));
  if (std::exchange(audioStarted_, false)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Soundtrack::Advance(double position) {
  const int64_t now = ToSamples(position);
  DecodeUpTo(now + kLookAhead);
  if (device_) Queue(now);

  // The clamp keeps the count between nothing and the whole buffer: with firstSample_ at 47000 and
  // now at 48000, 1000 samples go.
  const int64_t past = std::clamp(now, firstSample_, DecodedEnd()) - firstSample_;
  samples_.erase(samples_.begin(), samples_.begin() + past);
  firstSample_ += past;
}

bool Soundtrack::HasEndedBy(double position) const {
  return exhausted_ && ToSamples(position) >= DecodedEnd();
}

void Soundtrack::DecodeUpTo(int64_t end) {
  while (!exhausted_ && DecodedEnd() < end) {
    const AvPtr<AVFrame> frame = decoder_.Next();
    exhausted_ = !frame || !Append(*frame);
  }
}

bool Soundtrack::Append(AVFrame& frame) {
  if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
    av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
  }
  const AvPtr<AVFrame> converted(av_frame_alloc());
  if (!converted) return false;
  converted->format = AV_SAMPLE_FMT_S16;
  converted->sample_rate = kSampleRate;
  av_channel_layout_default(&converted->ch_layout, 2);
  // The first call sets the resampler up from both frames; a later frame in another format fails,
  // which ends the decoding.
  if (swr_convert_frame(resampler_.get(), converted.get(), &frame) < 0) return false;

  const auto* first = reinterpret_cast<const Sample*>(converted->data[0]);
  samples_.insert(samples_.end(), first, first + converted->nb_samples);
  return true;
}

void Soundtrack::Queue(int64_t now) {
  // With queuedEnd_ at 72000 and 96000 bytes waiting, 24000 samples are unplayed, so the device is
  // at 48000.
  const int64_t playing = queuedEnd_ - static_cast<int64_t>(SDL_GetQueuedAudioSize(device_) / sizeof(Sample));
  if (std::abs(playing - now) > kLargestDrift) {
    SDL_ClearQueuedAudio(device_);
    queuedEnd_ = now;
  }

  // Skips what the device already has and what the buffer has dropped.
  const int64_t from = std::max(queuedEnd_, firstSample_);
  if (from >= DecodedEnd()) return;
  SDL_QueueAudio(device_, &samples_[from - firstSample_], (DecodedEnd() - from) * sizeof(Sample));
  queuedEnd_ = DecodedEnd();
}

}  // namespace Host
