/*
 * Takes over the frame loop while a video runs: each pass advances the movie, then the timers,
 * fades, subtitles and interface, and presents the picture. A skip does not stop the video at once
 * but requests a fade, and the video plays on beneath it until the screen is black. Each way out
 * ends with the screen black under the Flow fade request.
 */
#include "game/interface/presentation/video_playback.h"

#include "engine/core/time/time_globals.h"
#include "engine/graphics/video/movie_player.h"
#include "engine/platform/input/input_state.h"
#include "engine/ui/ui_globals.h"
#include "engine/ui/ui_manager.h"
#include "game/framework/app/game_engine.h"
#include "game/framework/services/fade_manager.h"
#include "game/framework/services/timer_manager.h"
#include "game/framework/view/game_renderer.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/presentation/cinematic_subtitles.h"

using Tresk::MoviePlayer;

namespace {

bool IsSkipPressed() {
  using namespace Tresk;
  const InputState& keys = Game::KeyboardAndMouse();
  return Game::Pad().IsButtonPressed(PadKey::A) || Game::Pad().IsButtonPressed(PadKey::B) ||
         keys.IsButtonPressed(Key::Space) || keys.IsButtonPressed(Key::MouseLeft) ||
         keys.IsButtonPressed(Key::Escape);
}

// A full level is not enough by itself, since a fade that is about to clear also starts there; it
// must be settled and heading to opaque.
bool IsScreenBlack() {
  const ScreenFade& fade = Game::Fade().Main();
  return fade.IsSettled() && fade.HeadsToOpaque() && fade.Level() >= 1;
}

void RunFrame(CinematicSubtitles& subtitles) {
  Tresk::TimeGlobals::Tick();
  Game::Timer().Update();
  Game::Fade().Update();
  subtitles.Update(static_cast<float>(MoviePlayer::Position()));
  Game::Gui().Update();
  Tresk::UIGlobals::manager->Update();
  // Until the first frame has been decoded there is no picture to show, so the texture stays null.
  Game::Renderer().SetScreenTexture(MoviePlayer::frameAvailable ? MoviePlayer::movieTexture : nullptr,
                                    PictureFit::KeepAspect);
  Game::Engine().PresentFrame();
}

}  // namespace

void PlayVideoWithSubtitles(std::string_view path, bool skippable, int subtitles) {
  CFadeManager& fade = Game::Fade();
  // Fades still held from before would otherwise cover the video.
  fade.ReleaseAll();
  MoviePlayer::Open(path);
  MoviePlayer::Play();
  CinematicSubtitles lines;
  if (MoviePlayer::opened) lines.Start(subtitles);

  // Set by the first accepted press, so that later presses do not request the fade again.
  bool skipping = false;
  while (MoviePlayer::Update()) {
    RunFrame(lines);
    // The movie player has polled the devices for this frame: a second poll would age every held key twice.
    if (skippable && IsSkipPressed() && !std::exchange(skipping, true)) fade.RequestFade(FadeRequester::Flow);
    // Stopping any earlier would cut the picture off while it can still be seen.
    if (skipping && IsScreenBlack()) MoviePlayer::Stop();
  }

  Game::Renderer().SetScreenTexture(nullptr);
  MoviePlayer::Close();
  lines.Stop();
  // After a completed skip the screen is black already and Flow's request stands. A video that ran
  // out, failed to open or ended halfway through the skip's fade gets here without that, and is
  // cut to black at once.
  if (!IsScreenBlack()) {
    fade.RequestFade(FadeRequester::Flow);
    fade.CutToOpaque();
  }
}
