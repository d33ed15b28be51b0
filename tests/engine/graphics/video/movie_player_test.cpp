/*
 * Short videos are encoded in memory, written to a folder and played, with pictures and tones
 * simple enough to be recognised after lossy coding. Most tests drive the static MoviePlayer on a
 * headless engine, where Tick supplies the time, in the order Open, Play, repeated Update, Close.
 * The last two use the real backend and real time, one checking the pixels on screen and the other
 * the samples sent to the sound device.
 */
#include "engine/graphics/video/movie_player.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "authoring/video/video_encoder.h"
#include "engine/graphics/pipeline/quad_list.h"
#include "engine/graphics/video/movie_pass.h"
#include "engine/platform/input/input_devices.h"
#include "host/system/counter.h"
#include "host/system/threads.h"
#include "host/video/video.h"
#include "tests/engine/graphics/device/device_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/render_stage.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/test_input.h"

namespace Testing {
namespace {

using namespace Tresk;

// Frames per second, so 30 frames last 3 seconds and 5 frames half a second.
constexpr int kRate = 10;

/// Red above blue.
Authoring::VideoSource Flag(int width, int height, int frames) {
  return {.width = width,
          .height = height,
          .framesPerSecond = kRate,
          .frameCount = frames,
          .drawFrame = [](int, std::span<uint8_t> rgba) {
            // Steps through the pixels, four bytes each. The upper half sets byte 0, red, and the
            // lower half byte 2, blue.
            for (size_t i = 0; i < rgba.size(); i += 4) rgba[i < rgba.size() / 2 ? i : i + 2] = 255;
          }};
}

/// Frame n is the grey whose top five bits are n. Its width is no multiple of what codecs like.
Authoring::VideoSource Counter(int frames) {
  // Frame 10 is filled with 82, and 82 >> 3 is 10 again. The added 2 keeps small coding errors
  // from reaching the next lower number. Frames up to 31 fit in a byte, as 31 * 8 + 2 is 250.
  return {.width = 50,
          .height = 34,
          .framesPerSecond = kRate,
          .frameCount = frames,
          .quantizer = 2,
          .drawFrame = [](int frame, std::span<uint8_t> rgba) { std::ranges::fill(rgba, frame * 8 + 2); }};
}

/// The file with every `from` replaced by `to`, which is as long.
Authoring::Bytes Replaced(Authoring::Bytes file, std::span<const uint8_t> from, std::span<const uint8_t> to) {
  for (auto at = file.begin();
       (at = std::ranges::search(at, file.end(), from.begin(), from.end()).begin()) != file.end();) {
    // The search goes on behind the copied bytes. Equal lengths keep every later offset in the
    // file valid.
    at = std::ranges::copy(to, at).out;
  }
  return file;
}

/// How a file marks a stream as pictures, and as commands; the format stores both little-endian.
constexpr uint8_t kVideoMedia[] = {0xC0, 0xEF, 0x19, 0xBC, 0x4D, 0x5B, 0xCF, 0x11,
                                   0xA8, 0xFD, 0x00, 0x80, 0x5F, 0x5C, 0x44, 0x2B};
constexpr uint8_t kCommandMedia[] = {0xC0, 0xCF, 0xDA, 0x59, 0xE6, 0x59, 0xD0, 0x11,
                                     0xA3, 0xAC, 0x00, 0xA0, 0xC9, 0x03, 0x48, 0xF6};
/// The picture codec's four-character code, and one that no decoder knows.
constexpr uint8_t kPictureCodec[] = {'W', 'M', 'V', '2'};
constexpr uint8_t kUnknownCodec[] = {'Q', 'Q', 'Q', 'Q'};

/// The header's size, which the file's bytes 16 to 23 give little-endian.
size_t HeaderSize(std::span<const uint8_t> file) {
  size_t size = 0;
  // The decrement in the condition makes byte 23 the first one read and byte 16 the last. Bytes
  // 0x10, 0x02 followed by zeros give 0x0210, or 528. The file must hold at least 24 bytes.
  for (size_t i = 24; i-- > 16;) size = size << 8 | file[i];
  return size;
}

/// The file with its pictures said to be `side` pixels wide and high.
Authoring::Bytes ClaimingSide(Authoring::Bytes file, uint32_t side) {
  // The bitmap description that names the codec gives the width and the height just before the codec.
  const auto codec = std::ranges::search(file, kPictureCodec).begin();
  // Width starts 12 bytes before the codec and height 8 before it, both little-endian. A side of
  // 30000, 0x7530, is written as 30 75 00 00.
  for (const ptrdiff_t offset : {-12, -8}) {
    for (int byte = 0; byte < 4; ++byte) codec[offset + byte] = static_cast<uint8_t>(side >> (8 * byte));
  }
  return file;
}

// A 440 Hz sine at half of full volume. As 16-bit samples it peaks near 16383, well above the
// threshold of 5000 used when the periods are counted.
float Tone(double seconds) {
  return 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * seconds));
}

class Movie : public testing::Test {
 protected:
  // The headless textures have to keep their pixels, since ShownFrame reads them back.
  Movie() { Recorder().keepContents = true; }
  // Runs before engine_ is destroyed, so the player lets go of its movie while the engine still
  // exists.
  ~Movie() override { MoviePlayer::Close(); }

  void Start(std::span<const uint8_t> file) {
    engine_.Data().Write("Video/Intro.wmv", file);
    // Slashes and letter case differ from the name written above, so each start also depends on
    // the lookup evening them out.
    MoviePlayer::Open(".\\video\\INTRO.wmv");
    MoviePlayer::Play();
  }

  // Moves the clock on before the update and returns false once the movie is over.
  static bool Step(double seconds = 0.05) {
    TestEngine::Tick(seconds);
    return MoviePlayer::Update();
  }

  // Counts the steps that still play, so 20 of them make 1 second. The limit of 10000, or 500
  // seconds, turns a movie that does not end into a failed check instead of a hang.
  static double SecondsToTheEnd() {
    int steps = 0;
    while (steps < 10000 && Step()) ++steps;
    return steps * 0.05;
  }

  /// The top five bits of the last pixel's red.
  static int ShownFrame() {
    return static_cast<Host::HeadlessTexture*>(MoviePlayer::movieTexture->GetD3DTexture())->pixels.back() >>
           3;
  }

  TestEngine engine_{ParamsOfSize({1280, 720})};
};

TEST_F(Movie, FollowsTheFixedStepWhateverItsSoundtrack) {
  // Variant 0 is silent, 1 has a soundtrack, and 2 also sets soundFirst. All three must keep the
  // same time.
  for (const int variant : {0, 1, 2}) {
    SCOPED_TRACE(variant);
    Authoring::VideoSource source = Counter(30);
    if (variant > 0) source.sound = Tone;
    source.soundFirst = variant == 2;
    Start(Authoring::EncodeVideo(source));
    EXPECT_NEAR(MoviePlayer::Duration(), 3, 0.15);
    EXPECT_FALSE(FakeWindow().cursorShown);

    // At 1.05 seconds the clock is in the middle of frame 10, away from the borders of its
    // neighbours.
    ASSERT_TRUE(Step(1.05));
    EXPECT_NEAR(ShownFrame(), 10, 1);
    ASSERT_TRUE(Step(1));
    EXPECT_NEAR(ShownFrame(), 20, 1);
    EXPECT_NEAR(MoviePlayer::Position(), 2.05, 1e-6);
    // 3 seconds less the 2.05 already played.
    EXPECT_NEAR(SecondsToTheEnd(), 0.95, 0.15);
    EXPECT_TRUE(FakeWindow().cursorShown);
  }
}

TEST_F(Movie, EndsWhenSkippedAndOneUpdateAfterAQuit) {
  const Authoring::Bytes file = Authoring::EncodeVideo(Counter(30));
  Start(file);
  SetKey(Key::Escape, true);
  EXPECT_TRUE(Step());
  // The player must leave the key press to its caller: Escape does not end the movie, and the
  // press can still be read after the update. Stop is what ends it.
  EXPECT_TRUE(InputDevices::Instance().records[0].IsButtonPressed(Key::Escape, false));
  MoviePlayer::Stop();
  EXPECT_FALSE(Step());

  Start(file);
  GraphicGlobals::quitRequested = true;
  EXPECT_TRUE(Step());
  EXPECT_FALSE(Step());
}

TEST_F(Movie, AResetRefillsTheTextureAndRunsOnlyThePlayersCallback) {
  int gameCallbacks = 0;
  Context().resetCallback = [](void* count) { ++*static_cast<int*>(count); };
  Context().resetUserData = &gameCallbacks;
  const Authoring::Bytes file = Authoring::EncodeVideo(Counter(30));
  Start(file);
  // The second start replaces a movie that is still open. The game's callback must survive this as
  // well and be back in place after Close.
  Start(file);
  Step(2.01);
  // The picture area is 4:3: 720 high makes it 960 wide, which leaves 160 of 1280 on the left, or
  // 0.125.
  EXPECT_FLOAT_EQ(MoviePlayer::moviePass->Viewport().left, 0.125f);

  FakeWindow().SetClientSize({600, 900});
  Device().HandleResize();
  // The reset leaves the texture blank until the next update.
  EXPECT_EQ(ShownFrame(), 0);
  // From 2.01 to 2.02 seconds no new frame falls due, so the current one must be written again for
  // the 20 to appear.
  Step(0.01);
  EXPECT_NEAR(ShownFrame(), 20, 1);
  // Now the width is the limit: 600 wide makes 450 high, leaving 225 of 900 above, or 0.25.
  EXPECT_FLOAT_EQ(MoviePlayer::moviePass->Viewport().top, 0.25f);
  EXPECT_EQ(gameCallbacks, 0);

  MoviePlayer::Close();
  Device().ResetDevice();
  EXPECT_EQ(gameCallbacks, 1);
}

TEST_F(Movie, ItsViewSeesSixtyDegreesUpAndDownInSixteenByNine) {
  Start(Authoring::EncodeVideo(Counter(5)));
  const RenderView* view = MoviePlayer::moviePass->Pipeline().FindView(MoviePass::kViewName);
  ASSERT_NE(view, nullptr);
  // The angle covers the full height, in radians: Pi / 3 is 60 degrees.
  EXPECT_FLOAT_EQ(view->camera.fovY, Pi / 3);
  EXPECT_FLOAT_EQ(view->camera.aspect, 16.0f / 9);
  EXPECT_FLOAT_EQ(view->camera.nearDist, 0.1f);
  EXPECT_FLOAT_EQ(view->camera.farDist, 30);
}

TEST_F(Movie, AMissingOrDamagedFileEndsAtOnceOrEarly) {
  MoviePlayer::Open("Video/Absent.wmv");
  MoviePlayer::Play();
  EXPECT_FALSE(MoviePlayer::opened);
  EXPECT_FALSE(MoviePlayer::Update());
  MoviePlayer::Close();

  Authoring::VideoSource source = Counter(30);
  source.sound = Tone;
  const Authoring::Bytes file = Authoring::EncodeVideo(source);
  // From nothing at all to a quarter of the file, which holds less than the 1.5 seconds allowed.
  for (const size_t length : {size_t{0}, size_t{40}, size_t{600}, file.size() / 4}) {
    Start(std::span(file).first(length));
    EXPECT_LT(SecondsToTheEnd(), 1.5) << length;
  }
  Start(std::span(file).first(file.size() / 2));
  EXPECT_NEAR(SecondsToTheEnd(), 1.5, 0.7);

  // Tries every 7th byte up to 1500 and every 401st after that, to keep the number of runs down.
  for (size_t at = 0; at < file.size(); at += at < 1500 ? 7 : 401) {
    Authoring::Bytes damaged = file;
    // XOR with a value other than zero is certain to change the byte.
    damaged[at] ^= 0xD3;
    Start(damaged);
    // A damaged file may play or not, but it has to end. 60 seconds lies far below the 500 at
    // which the step count gives up.
    ASSERT_LT(SecondsToTheEnd(), 60) << at;
  }
}

TEST_F(Movie, LogsTheNameAndWhyAFileDoesNotOpen) {
  const LogCapture log;
  MoviePlayer::Open("Video/Absent.wmv");
  EXPECT_TRUE(log.Contains("Video \"Video/Absent.wmv\": it was not found")) << log.Text();

  Authoring::VideoSource source = Counter(5);
  source.sound = Tone;
  const Authoring::Bytes file = Authoring::EncodeVideo(source);
  const Authoring::Bytes text = {'n', 'o', ' ', 'v', 'i', 'd', 'e', 'o'};
  const auto cut = [&file](size_t length) { return Authoring::Bytes(file.begin(), file.begin() + length); };
  const std::pair<Authoring::Bytes, const char*> cases[] = {
      {text, "it is not an ASF file"},
      {Replaced(file, kVideoMedia, kCommandMedia), "it has no video stream"},
      {Replaced(file, kPictureCodec, kUnknownCodec), "its video codec is refused"},
      {cut(10), "it is cut short"},
      {cut(HeaderSize(file) / 2), "it is cut short"},
      {cut(HeaderSize(file) + 40), "it is cut short"},
      {ClaimingSide(file, 30000), "its pictures are over the size limit"},
  };
  for (const auto& [bytes, problem] : cases) {
    // Replaced returns the file as it was when the pattern does not occur, so this makes sure that
    // a case really differs from the good file.
    ASSERT_NE(bytes, file) << problem;
    engine_.Data().Write("Video/Intro.wmv", bytes);
    MoviePlayer::Open(".\\video\\INTRO.wmv");
    EXPECT_FALSE(MoviePlayer::opened) << problem;
    EXPECT_TRUE(log.Contains(std::string("Video \".\\video\\INTRO.wmv\": ") + problem)) << log.Text();
  }
}

TEST_F(Movie, CallsAWholeHeaderThatCannotBeReadDamaged) {
  Authoring::VideoSource source = Counter(5);
  source.sound = Tone;
  const Authoring::Bytes file = Authoring::EncodeVideo(source);
  int damaged = 0;
  // The first bytes say what kind of file it is.
  for (size_t at = 16; at < HeaderSize(file); ++at) {
    // A new capture for each byte keeps the messages of earlier rounds out of the checks.
    const LogCapture log;
    Authoring::Bytes bytes = file;
    bytes[at] ^= 0xD3;
    engine_.Data().Write("Video/Intro.wmv", bytes);
    MoviePlayer::Open("Video/Intro.wmv");
    MoviePlayer::Close();
    EXPECT_FALSE(log.Contains("it is not an ASF file") || log.Contains("it is cut short"))
        << at << log.Text();
    // Adds 1 when the message is there. Not every changed byte makes the header unreadable, so the
    // total just has to be above zero.
    damaged += log.Contains("it is damaged");
  }
  EXPECT_GT(damaged, 0);
}

TEST(VideoEncoder, GivesTheSameBytesEveryTime) {
  Authoring::VideoSource source = Counter(5);
  source.sound = Tone;
  // The damage tests name a failure by its byte offset, which leads back to the same spot only
  // while encoding is repeatable.
  EXPECT_EQ(Authoring::EncodeVideo(source), Authoring::EncodeVideo(source));
}

TEST(RealMovie, FillsItsLetterboxRedOnTopAndEndsOnTimeWithoutASoundDevice) {
  // Set before the stage is built, so that it is in force when the engine starts.
  const ScopedVariable sound("SDL_AUDIODRIVER", "none");
  RenderStage stage(Host::Backend::Real, RenderStage::Pass::Closed, {1280, 720});
  Authoring::VideoSource source = Flag(640, 480, 5);
  source.sound = Tone;
  stage.engine.Data().Write("flag.wmv", Authoring::EncodeVideo(source));

  MoviePlayer::Open("flag.wmv");
  ASSERT_TRUE(MoviePlayer::opened);
  const int64_t start = Host::PeekCounter();
  MoviePlayer::Play();
  for (bool playing = true; playing;) {
    // The turn in which Update returns false still draws its quad, so the picture captured
    // afterwards shows the movie.
    playing = MoviePlayer::Update();
    MoviePass& pass = *MoviePlayer::moviePass;
    // The quad fills the whole area of the pass, in white so that the texture's colors stay as
    // they are. The black bars come from the pass's viewport.
    pass.Quads().AddQuad(
        {.corners = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
         .uvs = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
         .colors = {~0u, ~0u, ~0u, ~0u},
         .texture = MoviePlayer::movieTexture,
         .settingsIndex = static_cast<uint32_t>(GraphicGlobals::defaultSettings[kPresetAlphaBlended])});
    pass.Pipeline().SubmitPass(MoviePass::kPassName);
    GraphicGlobals::SubmitPipeline(pass.Pipeline());
    EngineFrame();
  }
  // Five frames at 10 per second need half a second of real time, which is half the counter's
  // frequency.
  EXPECT_GE(Host::PeekCounter() - start, Host::kCounterFrequency / 2);
  MoviePlayer::Close();

  const Picture picture = Picture::Capture();
  picture.Keep("video");
  // 4:3 at a height of 720 is 960 wide, so the picture spans columns 160 to 1119, and 159 and 1120
  // are the first black ones. The tolerance of 0.06 allows for lossy coding.
  for (const int x : {160, 1119}) {
    EXPECT_TRUE(picture.Shows(x, 0, {1, 0, 0}, 0.06f));
    EXPECT_TRUE(picture.Shows(x, 719, {0, 0, 1}, 0.06f));
  }
  for (const int x : {159, 1120}) EXPECT_TRUE(picture.Shows(x, 100, Color::Black));
}

TEST(RealMovie, SendsItsSoundtrackToTheDevice) {
  const TempFolder folder;
  // The disk driver writes what would be heard to a file, which is read back below.
  const ScopedVariable driver("SDL_AUDIODRIVER", "disk"),
      output("SDL_DISKAUDIOFILE", folder.Path("heard").c_str());
  Authoring::VideoSource source = Counter(15);
  source.sound = Tone;
  Host::SelectBackend(Host::Backend::Real);
  const auto video = Host::Video::Open(folder.Write("tone.wmv", Authoring::EncodeVideo(source)));
  ASSERT_TRUE(video);
  for (video->Play(); video->IsPlaying(); video->Update()) Host::SleepMilliseconds(5);

  // The device wrote stereo 16-bit samples at 48 kHz, in which the tone's period is 109.1 samples.
  const Authoring::Bytes heard = Authoring::LoadFile(folder.Path("heard"));
  const std::span samples(reinterpret_cast<const int16_t*>(heard.data()), heard.size() / 2);
  int periods = 0;
  size_t lastRise = 0;
  // Left and right samples alternate, so steps of two stay on one channel.
  for (size_t i = 2; i < samples.size(); i += 2) {
    // Goes on only where the wave climbs through 5000, which a clean sine does once per period.
    if (samples[i - 2] >= 5000 || samples[i] < 5000) continue;
    // Stores this rise and returns the one before. Halving the distance turns single samples into
    // stereo pairs, the unit of the 109.1.
    const size_t length = (i - std::exchange(lastRise, i)) / 2;
    periods += length >= 108 && length <= 110;
  }
  // 1.5 seconds of 440 Hz hold about 660 periods, so 200 leaves ample room for gaps and cut ends.
  EXPECT_GT(periods, 200);
}

}  // namespace
}  // namespace Testing
