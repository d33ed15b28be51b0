#pragma once

#include <string_view>

#include "engine/graphics/video/movie_texture.h"

namespace Tresk {

class MoviePass;

/// Plays one video at a time into a texture, which the caller draws: Open, Play, Update once a frame for as
/// long as it returns true, Close. Every call is safe in any state. Main thread only.
struct MoviePlayer {
  /// Closes what was open. A file that cannot be played leaves a player that ends at once.
  static void Open(std::string_view path);
  /// Starts picture and sound, and hides the cursor.
  static void Play();
  /// Polls the input devices and brings the texture up to date. False once the video has ended or been
  /// stopped; after a request to quit it returns true one last time.
  static bool Update();
  /// Skips the rest: the next Update returns false.
  static void Stop();
  /// Due before the engine shuts down.
  static void Close();

  /// In seconds.
  static double Position();
  static double Duration();

  static inline bool opened = false;
  /// Whether `movieTexture` has something to show.
  static inline bool frameAvailable = false;
  /// Both are null unless `opened`. The pass, letterboxed to 4:3, is for callers without one of their own.
  static inline TMovieTexture* movieTexture = nullptr;
  static inline MoviePass* moviePass = nullptr;
};

}  // namespace Tresk
