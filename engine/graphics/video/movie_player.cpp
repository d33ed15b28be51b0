/*
 * Keeps at most one open movie, which joins a video, the texture its frames are copied into and a
 * letterboxed pass, and publishes pointers to the last two. Open closes the previous movie first.
 * Update advances the video, copies the picture and, at the end or on a request to quit, restores
 * the cursor and stops; Close destroys the movie and nulls the pointers.
 */
#include "engine/graphics/video/movie_player.h"

#include "engine/core/memory/module_pools.h"
#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/video/movie_pass.h"
#include "engine/platform/input/input_devices.h"
#include "host/video/video.h"

namespace Tresk {
namespace {

constexpr float kPassAspect = 4.0f / 3;

struct OpenMovie {
  explicit OpenMovie(std::unique_ptr<Host::Video> opened)
      : video(std::move(opened)), texture(video->FrameSize().width, video->FrameSize().height) {}

  /// False when the device has no texture to copy into.
  bool CopyFrame(bool pictureChanged) {
    Host::GpuTexture* target = texture.GetD3DTexture();
    if (!target) return false;
    // An expired reference means that this texture has not been filled yet, so the current frame
    // is written even when the picture is unchanged. The reference is weak so that it does not
    // keep a replaced texture alive.
    if (pictureChanged || filledTexture.expired()) target->Write(0, 0, video->Frame());
    filledTexture = target->weak_from_this();
    return true;
  }

  void RestoreCursor() {
    const D3D9Device& device = *GraphicGlobals::device;
    // Clearing the flag in the same step lets both Update and Close call this, while the cursor is
    // restored once per Play.
    if (std::exchange(cursorHidden, false))
      device.window->ShowCursor(!device.fullscreen || device.showCursorFullscreen);
  }

  // Must stay declared before the texture, whose constructor arguments read the video's frame
  // size; members are initialised in declaration order.
  std::unique_ptr<Host::Video> video;
  TMovieTexture texture;
  MoviePass pass{kPassAspect};
  /// Expires when a device reset replaces the texture with a blank one.
  std::weak_ptr<Host::GpuTexture> filledTexture;
  bool cursorHidden = false;
};

PoolPtr<OpenMovie> movie;

}  // namespace

void MoviePlayer::Open(std::string_view path) {
  Close();
  auto video = Host::Video::Open(path);
  if (!video) return;

  movie = MakePooled<OpenMovie>(Pools::graphic, std::move(video));
  movieTexture = &movie->texture;
  moviePass = &movie->pass;
  opened = true;
}

void MoviePlayer::Play() {
  if (!movie) return;
  frameAvailable = false;
  movie->video->Play();
  movie->cursorHidden = true;
  GraphicGlobals::device->window->ShowCursor(false);
}

bool MoviePlayer::Update() {
  if (!movie) return false;
  const bool pictureChanged = movie->video->Update();
  const bool playing = movie->video->IsPlaying();
  InputDevices::Instance().Poll();
  frameAvailable = movie->CopyFrame(pictureChanged);

  if (!playing || GraphicGlobals::quitRequested) {
    movie->RestoreCursor();
    Stop();
  }
  return playing;
}

void MoviePlayer::Stop() {
  if (movie) movie->video->Stop();
}

void MoviePlayer::Close() {
  if (movie) movie->RestoreCursor();
  movie.reset();
  movieTexture = nullptr;
  moviePass = nullptr;
  opened = frameAvailable = false;
}

double MoviePlayer::Position() { return movie ? movie->video->Position() : 0; }

double MoviePlayer::Duration() { return movie ? movie->video->Duration() : 0; }

}  // namespace Tresk
