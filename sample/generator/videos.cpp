#include <algorithm>
#include <future>

#include "authoring/video/video_encoder.h"
#include "sample/art/landscape.h"
#include "sample/art/typeface.h"
#include "sample/generator/source_file.h"
#include "sample/generator/stages.h"

namespace Sample {
namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 432;
constexpr int kFramesPerSecond = 10;
/// Longer videos also show the party, and the glider crossing the sky.
constexpr float kLogoSeconds = 1;
constexpr int kGliderTop = 24;
constexpr int kGliderWidth = 96;

/// A slow tune on a five-note scale, each note struck like a bell.
float Chime(double seconds, int seed) {
  constexpr double kNotesPerSecond = 2;
  constexpr double kHertz[] = {293.66, 329.63, 369.99, 440, 493.88, 587.33};
  const double age = std::fmod(seconds, 1 / kNotesPerSecond);
  const auto note =
      static_cast<int>(Noise(static_cast<int>(seconds * kNotesPerSecond), seed) * std::size(kHertz));
  const double loudness =
      std::min(age * 200, 1.0) * (1 - age * kNotesPerSecond) * (1 - age * kNotesPerSecond);
  return static_cast<float>(0.2 * loudness * std::sin(Tresk::TwoPiDouble * kHertz[note] * age));
}

Image PaintCard(std::string_view place, const std::string& title, bool isLogo, int seed) {
  Image card = PaintLandscape(kWidth, kHeight, place, seed);
  if (!isLogo) PaintParty(card, seed);
  const Typeface letters(Typeface::Weight::Bold, title.size() > 8 ? 54 : 110);
  const Vector2 center{kWidth / 2.0f, kHeight * 0.36f};
  letters.Write(card, title, center + Vector2{2, 3}, Rgb(0x141A2E, 0.8f));
  letters.Write(card, title, center, Rgb(0xFFF6E0));
  return card;
}

void Overlay(std::span<std::uint8_t> frame, const Image& sprite, int left, int top) {
  for (int y = 0; y < sprite.Height(); ++y) {
    for (int x = std::max(0, -left); x < std::min(sprite.Width(), kWidth - left); ++x) {
      const Color& over = sprite.At(x, y);
      std::uint8_t* pixel = &frame[((top + y) * kWidth + left + x) * 4];
      for (const float component : {over.r, over.g, over.b}) {
        *pixel = static_cast<std::uint8_t>(Tresk::Lerp(*pixel, component * 255, over.a));
        ++pixel;
      }
    }
  }
}

Authoring::Bytes Film(const SourceLine& line, const std::string& title, int seed) {
  const float seconds = line.Number(1);
  const bool isLogo = seconds < kLogoSeconds;
  const Authoring::Bytes card = PaintCard(line.Word(2), title, isLogo, seed).ToRgba();
  Image glider(kGliderWidth, kGliderWidth / 2);
  PaintGlider(glider, {0.5f, 0.38f}, 0.95f);

  const int frameCount = static_cast<int>(std::lround(seconds * kFramesPerSecond));
  const auto drawFrame = [&](int frame, std::span<std::uint8_t> rgba) {
    std::ranges::copy(card, rgba.begin());
    if (!isLogo) Overlay(rgba, glider, kWidth / 8 + frame * kWidth / 2 / frameCount, kGliderTop);
  };
  return Authoring::EncodeVideo({.width = kWidth,
                                 .height = kHeight,
                                 .framesPerSecond = kFramesPerSecond,
                                 .frameCount = frameCount,
                                 .quantizer = 2,
                                 .drawFrame = drawFrame,
                                 .sound = [seed](double time) { return Chime(time, seed); }});
}

void WriteVideos(const DataFolder& data, const SourceLine& line, int seed) {
  const bool perLanguage = line.WordCount() > 4;
  data.Write((perLanguage ? "Video/VA/" : "Video/") + line.Word(0), Film(line, line.Word(3), seed));
  if (perLanguage) data.Write("Video/VF/" + line.Word(0), Film(line, line.Word(4), seed));
}

}  // namespace

void GenerateVideos(const DataFolder& data) {
  const SourceLines lines = ReadSource("sources/videos.txt");
  std::vector<std::future<void>> running;
  for (const SourceLine& line : lines) {
    running.push_back(
        std::async(std::launch::async, WriteVideos, data, line, static_cast<int>(running.size())));
  }
}

}  // namespace Sample
