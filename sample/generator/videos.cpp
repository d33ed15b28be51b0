/*
 * Makes the game's videos from a text source, one line for each. A still card, a glider and
 * captions are painted once, then laid over each other for every frame while the encoder asks for
 * pictures and sound. Lines are worked on side by side; they share the parsed texts, which are
 * filled beforehand and then just read. The index of a line is its seed, so the result does not
 * depend on the thread that runs it.
 */
#include <algorithm>

#include "authoring/video/video_encoder.h"
#include "sample/art/landscape.h"
#include "sample/art/typeface.h"
#include "sample/generator/side_by_side.h"
#include "sample/generator/source_file.h"
#include "sample/generator/stages.h"
#include "sample/interface/text_sources.h"

namespace Sample {
namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 432;
constexpr int kFramesPerSecond = 10;
/// Longer videos also show the party, and the glider crossing the sky.
constexpr float kLogoSeconds = 1;
constexpr int kGliderTop = 24;
constexpr int kGliderWidth = 96;
constexpr int kCaptionTop = 196;
constexpr int kCaptionLineHeight = 28;

/// A slow tune on a five-note scale, each note struck like a bell.
float Chime(double seconds, int seed) {
  constexpr double kNotesPerSecond = 2;
  constexpr double kHertz[] = {293.66, 329.63, 369.99, 440, 493.88, 587.33};
  // Seconds since the current note was struck, from 0 up to 0.5.
  const double age = std::fmod(seconds, 1 / kNotesPerSecond);
  const auto note =
      static_cast<int>(Noise(static_cast<int>(seconds * kNotesPerSecond), seed) * std::size(kHertz));
  // Rises to full within 0.005 seconds, then falls with a square: a quarter is left at 0.25
  // seconds and nothing at 0.5, so the next note starts from silence without a click.
  const double loudness =
      std::min(age * 200, 1.0) * (1 - age * kNotesPerSecond) * (1 - age * kNotesPerSecond);
  return static_cast<float>(0.2 * loudness * std::sin(Tresk::TwoPiDouble * kHertz[note] * age));
}

Image PaintCard(std::string_view place, const std::string& title, bool isLogo, int seed) {
  Image card = PaintLandscape(kWidth, kHeight, place, seed);
  if (!isLogo) PaintParty(card, seed);
  // Titles of more than 8 bytes take the smaller letters.
  const Typeface letters(Typeface::Weight::Bold, title.size() > 8 ? 54 : 110);
  const Vector2 center{kWidth / 2.0f, kHeight * 0.36f};
  // The shadow goes first, slightly down and to the right, so that the title covers it.
  letters.Write(card, title, center + Vector2{2, 3}, Rgb(0x141A2E, 0.8f));
  letters.Write(card, title, center, Rgb(0xFFF6E0));
  return card;
}

/// The game shows no subtitles in the languages that the videos speak, so the picture stands in for the
/// voice.
Image PaintCaption(std::string text) {
  // Breaks at the first space from two characters before the middle: "Hold the bridge until dawn"
  // has 26 characters, so the search starts at 11 and finds the space at 15. Underscores become
  // spaces just afterwards, so they hold words together across the break. Without such a space the
  // whole text goes on the upper line.
  const size_t middle = text.find(' ', text.size() / 2 - 2);
  std::ranges::replace(text, '_', ' ');
  Image caption(kWidth, 3 * kCaptionLineHeight - kCaptionLineHeight / 3);
  const Vector2 center{kWidth / 2.0f, caption.Height() / 2.0f};
  caption.Rectangle({kWidth * 0.15f, 0}, {kWidth * 0.85f, center.y * 2}, Rgb(0x2A1A22, 0.75f), 14);
  const Typeface letters(Typeface::Weight::Regular, kCaptionLineHeight);
  const Vector2 halfLine{0, kCaptionLineHeight / 2.0f};
  letters.Write(caption, text.substr(0, middle), center - halfLine, Rgb(0xFFF6E0));
  if (middle != std::string::npos)
    letters.Write(caption, text.substr(middle + 1), center + halfLine, Rgb(0xFFF6E0));
  return caption;
}

void Overlay(std::span<std::uint8_t> frame, const Image& sprite, int left, int top) {
  // Rows are not clipped, so the sprite must fit the frame's height: the glider ends at 24 + 48 =
  // 72 and a caption at 196 + 75 = 271, of 432.
  for (int y = 0; y < sprite.Height(); ++y) {
    // Columns outside the frame are skipped: with left = -10 drawing starts at the sprite's column
    // 10.
    for (int x = std::max(0, -left); x < std::min(sprite.Width(), kWidth - left); ++x) {
      const Color& over = sprite.At(x, y);
      // A pixel takes four bytes, of which the loop below blends three; the fourth keeps the
      // card's alpha.
      std::uint8_t* pixel = &frame[((top + y) * kWidth + left + x) * 4];
      for (const float component : {over.r, over.g, over.b}) {
        *pixel = static_cast<std::uint8_t>(Tresk::Lerp(*pixel, component * 255, over.a));
        ++pixel;
      }
    }
  }
}

Authoring::Bytes Film(const SourceLine& line, const std::string& title, const std::vector<SpokenLine>& speech,
                      int seed) {
  const float seconds = line.Number(1);
  const bool isLogo = seconds < kLogoSeconds;
  const Authoring::Bytes card = PaintCard(line.Word(2), title, isLogo, seed).ToRgba();
  Image glider(kGliderWidth, kGliderWidth / 2);
  PaintGlider(glider, {0.5f, 0.38f}, 0.95f);
  // Painted in the order of `speech`, since drawFrame uses one index for both.
  std::vector<Image> captions;
  for (const SpokenLine& spoken : speech) captions.push_back(PaintCaption(spoken.text));

  const int frameCount = static_cast<int>(std::lround(seconds * kFramesPerSecond));
  // Refers to the pictures and to `speech`, so it must not be called after Film returns.
  const auto drawFrame = [&](int frame, std::span<std::uint8_t> rgba) {
    // Copying the whole card wipes out what was laid over the frame before.
    std::ranges::copy(card, rgba.begin());
    // Glides from x = 96 towards 480. Multiplying before dividing keeps the steps fine: frame 100
    // of 200 adds 100 * 768 / 2 / 200 = 192, which gives 288.
    if (!isLogo) Overlay(rgba, glider, kWidth / 8 + frame * kWidth / 2 / frameCount, kGliderTop);
    const float time = static_cast<float>(frame) / kFramesPerSecond;
    for (size_t i = 0; i < speech.size(); ++i) {
      if (time >= speech[i].start && time <= speech[i].end) Overlay(rgba, captions[i], 0, kCaptionTop);
    }
  };
  return Authoring::EncodeVideo({.width = kWidth,
                                 .height = kHeight,
                                 .framesPerSecond = kFramesPerSecond,
                                 .frameCount = frameCount,
                                 .quantizer = 2,
                                 .drawFrame = drawFrame,
                                 .sound = [seed](double time) { return Chime(time, seed); }});
}

void WriteVideos(const DataFolder& data, const SourceLine& line, const TextBanks& texts, int seed) {
  // A file that is not in the list gets the list's size as its index; from kCutsceneCount up a
  // film has no speech.
  const auto cutscene =
      static_cast<int>(std::ranges::find(kCutsceneFiles, line.Word(0)) - kCutsceneFiles.begin());
  const auto film = [&](const std::string& title, LanguageId language) {
    return Film(line, title,
                cutscene < kCutsceneCount ? texts.LinesOf(cutscene, language) : std::vector<SpokenLine>(),
                seed);
  };
  // A fifth word is the French title. It asks for two films in folders of their own, with the same
  // seed and so the same landscape and tune; otherwise one film with the English title and speech
  // is written.
  const bool perLanguage = line.WordCount() > 4;
  data.Write((perLanguage ? "Video/VA/" : "Video/") + line.Word(0), film(line.Word(3), LanguageId::ENG));
  if (perLanguage) data.Write("Video/VF/" + line.Word(0), film(line.Word(4), LanguageId::FR));
}

}  // namespace

void GenerateVideos(const DataFolder& data) {
  const SourceLines lines = ReadSource("sources/videos.txt");
  TextBanks texts;
  texts.AddSource(ReadSource("sources/texts/subtitles.txt"));
  // Returns when the tasks are done, so they may refer to the local lines and texts.
  RunSideBySide(lines.size(),
                [&](size_t index) { WriteVideos(data, lines[index], texts, static_cast<int>(index)); });
}

}  // namespace Sample
