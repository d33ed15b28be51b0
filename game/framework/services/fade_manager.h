#pragma once

#include <cstdint>

#include "game/base/manager_base.h"

/// Who wants a screen dark. It clears when the last of them lets go.
enum class FadeRequester { Caught = 1, HeroSwitch = 2, Flow = 3 };

enum class FadeScreens { Main, Both };

/// The black fade of one screen.
class ScreenFade {
 public:
  /// 0 clear to 1 black.
  float Level() const { return level_; }
  bool HeadsToOpaque() const { return headsToOpaque_; }
  /// The level has been at an end, either one, since the last request.
  bool IsReached() const { return reached_; }
  /// As IsReached, a frame later: by then the end has been on screen.
  bool IsSettled() const { return settled_; }

 private:
  friend class CFadeManager;

  void Request(FadeRequester requester);
  void Release(FadeRequester requester);
  void Advance(float step);

  uint32_t requests_ = 0;
  float level_ = 1.0f;
  bool headsToOpaque_ = false;
  bool reached_ = false;
  bool settled_ = false;
};

/// Moves the fades of both screens on the interface clock; the fade pages draw them.
class CFadeManager : public CManagerBase {
 public:
  CFadeManager() : CManagerBase(UpdatePriority::Logic) {}

  void LoadTunables();
  void Update() override;
  /// Moves both levels by `seconds` of fading. Update calls it with the interface clock's step.
  void Advance(float seconds);

  void RequestFade(FadeRequester requester, FadeScreens screens = FadeScreens::Both);
  /// Returns whether nobody holds the second screen any more.
  bool ReleaseFade(FadeRequester requester);
  /// Lets both screens clear, whoever holds them.
  void ReleaseAll();
  /// Makes both screens black at once.
  void CutToOpaque();

  const ScreenFade& Main() const { return main_; }
  const ScreenFade& Second() const { return second_; }
  bool AreBothSettled() const { return main_.IsSettled() && second_.IsSettled(); }

 private:
  ScreenFade main_;
  ScreenFade second_;
  /// Levels per second.
  float speed_ = 1.0f;
};
