#pragma once

#include <string_view>

#include "engine/graphics/device/render_context.h"
#include "engine/graphics/video/movie_texture.h"

namespace Tresk {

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

  /// The part of the screen that the player's own pass fills: 4:3, or 16:9 with `wideScreen`.
  static ScreenRect Letterbox();

  static inline bool opened = false;
  /// Whether `movieTexture` has something to show.
  static inline bool frameAvailable = false;
  static inline bool wideScreen = false;
  static inline TMovieTexture* movieTexture = nullptr;
};

}  // namespace Tresk
