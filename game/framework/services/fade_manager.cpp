/*
 * Fades the main and second screens, each opaque while at least one requester asks for it.
 */
#include "game/framework/services/fade_manager.h"

#include <algorithm>

#include "game/framework/data/tunables.h"
#include "game/framework/game.h"

namespace {

// Requesters must be numbered below 32.
uint32_t BitOf(FadeRequester requester) { return 1u << static_cast<int>(requester); }

}  // namespace

void ScreenFade::Request(FadeRequester requester) {
  requests_ |= BitOf(requester);
  headsToOpaque_ = true;
  reached_ = false;
  settled_ = false;
}

// One call withdraws all of this requester's requests, but others keep the screen opaque.
void ScreenFade::Release(FadeRequester requester) {
  requests_ &= ~BitOf(requester);
  if (requests_ == 0) headsToOpaque_ = false;
}

// From 0 with steps of 0.5, the second call reaches 1, the third sets reached_ and the fourth
// settled_.
void ScreenFade::Advance(float step) {
  if (headsToOpaque_ && level_ < 1.0f) {
    level_ = std::min(level_ + step, 1.0f);
  } else if (!headsToOpaque_ && level_ > 0.0f) {
    level_ = std::max(level_ - step, 0.0f);
  } else if (reached_) {
    settled_ = true;
  } else {
    reached_ = true;
  }
}

void CFadeManager::LoadTunables() {
  const float duration = Tunable("Menu_Fade_Duration");
  // A duration of 0.5 gives a speed of 2; zero or less falls back to 1.
  speed_ = duration > 0.0f ? 1.0f / duration : 1.0f;
}

void CFadeManager::Update() { Advance(Game::InterfaceFrameTime()); }

void CFadeManager::Advance(float seconds) {
  main_.Advance(seconds * speed_);
  second_.Advance(seconds * speed_);
}

void CFadeManager::RequestFade(FadeRequester requester, FadeScreens screens) {
  main_.Request(requester);
  if (screens == FadeScreens::Both) second_.Request(requester);
}

bool CFadeManager::ReleaseFade(FadeRequester requester) {
  main_.Release(requester);
  second_.Release(requester);
  // Concerns the second screen only.
  return second_.requests_ == 0;
}

void CFadeManager::ReleaseAll() {
  main_.requests_ = 0;
  second_.requests_ = 0;
  // Emptying the masks does not turn the fades round; Release does.
  ReleaseFade(FadeRequester::Flow);
}

void CFadeManager::CutToOpaque() {
  main_.level_ = 1.0f;
  second_.level_ = 1.0f;
}
