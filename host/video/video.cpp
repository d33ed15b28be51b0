#include "host/video/video.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "host/system/backend.h"
#include "host/system/counter.h"
#include "host/system/files.h"
#include "host/system/log.h"
#include "host/video/soundtrack.h"

extern "C" {
#include <libavutil/imgutils.h>
}

namespace Host {
namespace {

constexpr AVPixelFormat kFrameFormat = AV_PIX_FMT_RGB565LE;
constexpr size_t kBytesPerPixel = 2;
/// The last picture stays as long as the one before it did, up to this many seconds.
constexpr double kLongestLastPicture = 1;
/// A picture that is due this many seconds after the file's end has a damaged time stamp.
constexpr double kLargestOverrun = 5;

/// For the log, indexed by StreamProblem.
constexpr const char* kStreamProblems[] = {"",
                                           "it is not an ASF file",
                                           "it is cut short",
                                           "it is damaged",
                                           "it has no video stream",
                                           "its video codec is refused",
                                           "its pictures are over the size limit"};
static_assert(std::size(kStreamProblems) == static_cast<size_t>(StreamProblem::TooLarge) + 1);

/// For the log: why the name gave no file to play.
std::string DescribeFailure(const OpenFailure& failure) {
  switch (failure.kind) {
    case OpenFailure::Kind::NotFound: return "it was not found";
    case OpenFailure::Kind::NotRegular: return "it is not a regular file";
    case OpenFailure::Kind::Refused: break;
  }
  return "it cannot be opened (" + failure.reason + ")";
}

class WindowsMediaVideo final : public Video {
 public:
  /// Pictures and sound are read through this one file, so that its name is opened only once, when it was
  /// checked.
  explicit WindowsMediaVideo(InputFile file) : file_(std::move(file)) {}

  /// Null when it opens, and otherwise what is wrong with the file.
  const char* Open() {
    if (const StreamProblem problem = pictures_.Open(file_, AVMEDIA_TYPE_VIDEO);
        problem != StreamProblem::None)
      return kStreamProblems[static_cast<int>(problem)];
    DecodeUpcoming();
    if (!upcoming_ || !AllocateFrame({upcoming_->width, upcoming_->height}))
      return IsCutShortAsf(file_) ? kStreamProblems[static_cast<int>(StreamProblem::CutShort)]
                                  : "its first picture cannot be decoded";
    soundtrack_.Open(file_);
    return nullptr;
  }

  Size FrameSize() const override { return {converted_->width, converted_->height}; }
  double Duration() const override { return pictures_.FileDuration(); }
  double Position() const override { return position_; }

  void Play() override {
    if (state_ != State::Ready) return;
    if (!IsHeadless()) soundtrack_.OpenDevice();
    startCount_ = PeekCounter();
    state_ = State::Playing;
  }

  void Stop() override {
    soundtrack_.CloseDevice();
    state_ = State::Over;
  }

  bool IsPlaying() const override { return state_ == State::Playing; }

  bool Update() override {
    if (!IsPlaying()) return false;
    position_ = static_cast<double>(PeekCounter() - startCount_) / kCounterFrequency;
    soundtrack_.Advance(position_);

    const AvPtr<AVFrame> due = TakeDuePicture();
    const bool shown = due && Convert(*due);
    const bool failed = (due && !shown) || pictures_.Failed();
    if (failed || (!upcoming_ && position_ >= picturesEnd_ && soundtrack_.HasEndedBy(position_))) Stop();
    return shown;
  }

  std::span<const uint8_t> Frame() const override { return frame_; }

 private:
  enum class State { Ready, Playing, Over };

  bool AllocateFrame(Size size) {
    if (size.IsEmpty() || std::max(size.width, size.height) > StreamDecoder::kLargestPictureSide ||
        !converted_) {
      return false;
    }
    converted_->width = size.width;
    converted_->height = size.height;
    converted_->format = kFrameFormat;
    frame_.resize(kBytesPerPixel * size.width * size.height);
    return av_frame_get_buffer(converted_.get(), 0) >= 0;
  }

  void DecodeUpcoming() {
    upcoming_ = pictures_.Next();
    if (!upcoming_) return;
    const double previous = upcomingStart_;
    upcomingStart_ = pictures_.StartOf(*upcoming_);
    if (upcomingStart_ > std::max(Duration(), previous) + kLargestOverrun) return upcoming_.reset();
    picturesEnd_ = upcomingStart_ + std::clamp(upcomingStart_ - previous, 0.0, kLongestLastPicture);
  }

  /// The newest picture whose time has come, if any; older ones are passed over.
  AvPtr<AVFrame> TakeDuePicture() {
    AvPtr<AVFrame> due;
    while (upcoming_ && upcomingStart_ <= position_) {
      due = std::move(upcoming_);
      DecodeUpcoming();
    }
    return due;
  }

  /// A picture of another size than the first is scaled to it.
  bool Convert(const AVFrame& picture) {
    scaler_.reset(sws_getCachedContext(
        scaler_.release(), picture.width, picture.height, static_cast<AVPixelFormat>(picture.format),
        converted_->width, converted_->height, kFrameFormat, SWS_BILINEAR, nullptr, nullptr, nullptr));
    // The scaler may write past a row's end, which only the padded rows of its own kind of frame allow.
    return scaler_ && sws_scale_frame(scaler_.get(), converted_.get(), &picture) >= 0 &&
           av_image_copy_to_buffer(frame_.data(), frame_.size(), converted_->data, converted_->linesize,
                                   kFrameFormat, converted_->width, converted_->height, 1) >= 0;
  }

  InputFile file_;  ///< Before its readers, which it outlives.
  StreamDecoder pictures_;
  Soundtrack soundtrack_;
  AvPtr<SwsContext> scaler_;
  AvPtr<AVFrame> converted_{av_frame_alloc()};
  std::vector<uint8_t> frame_;

  AvPtr<AVFrame> upcoming_;
  double upcomingStart_ = 0;
  double picturesEnd_ = 0;  ///< Of those decoded so far.

  State state_ = State::Ready;
  int64_t startCount_ = 0;
  double position_ = 0;
};

}  // namespace

std::unique_ptr<Video> Video::Open(std::string_view name) {
  OpenFailure failure;
  std::optional<InputFile> file = InputFile::Open(name, &failure);
  std::string problem = file ? "" : DescribeFailure(failure);
  if (file) {
    auto video = std::make_unique<WindowsMediaVideo>(std::move(*file));
    const char* wrong = video->Open();
    if (!wrong) return video;
    problem = wrong;
  }
  // The player is not told: the game goes on as if the video had ended.
  Log("Video \"%.*s\": %s", static_cast<int>(name.size()), name.data(), problem.c_str());
  return nullptr;
}

}  // namespace Host
