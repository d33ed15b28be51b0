#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/framework/progress/campaign_sequence.h"

/// How the keys of each cut-scene's subtitles begin.
inline constexpr std::array<std::string_view, kCutsceneCount> kCinematicPrefixes = {
    "CIN_00",      "CIN_01_02", "CIN_05_06", "CIN_06_07_A", "CIN_06_07_B", "CIN_09_10",   "CIN_11_12_A",
    "CIN_11_12_B", "CIN_12_13", "CIN_14_15", "CIN_15_16",   "CIN_16_17",   "CIN_18_19_A", "CIN_18_19_B",
    "CIN_19_20",   "CIN_20_21", "CIN_22_23", "CIN_23_24",   "CIN_24_25_A", "CIN_24_25_B", "CIN_26_27_A",
    "CIN_26_27_B", "CIN_27_28", "CIN_28_29", "CIN_30"};

/// What the key of a subtitle says: "CIN_00_TEXT_01#00:00:01:50--00:00:04:00".
struct CinematicSubtitleRow {
  /// Null for a malformed or overlong key.
  static std::optional<CinematicSubtitleRow> Parse(std::string_view key);

  std::string_view prefix;  ///< Within the key.
  int number = 0;           ///< From 0.
  float start = 0;          ///< Seconds into the video.
  float end = 0;
};

/// Shows the rows of one cut-scene on the subtitle page, each at its time.
class CinematicSubtitles {
 public:
  /// Shows the page, if the cut-scene has subtitles.
  void Start(int cutscene);
  /// `time` is the video's position in seconds. Moves on by one row at most.
  void Update(float time);
  /// Hides the page.
  void Stop();

 private:
  void Next();

  /// Null unless running.
  std::optional<CinematicSubtitleRow> row_;
  size_t rowIndex_ = 0;
};
