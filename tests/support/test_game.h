#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "authoring/tunables_writer.h"
#include "game/base/play_mode.h"
#include "game/framework/app/application.h"
#include "game/framework/flow/flow_manager.h"
#include "game/framework/game.h"
#include "game/framework/progress/profile.h"
#include "host/window/window.h"
#include "tests/support/picture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_input.h"

namespace Testing {

struct TestGameOptions {
  /// Real draws with OpenGL, off screen, so that Screenshot works; Headless only records the draws.
  Host::Backend backend = Host::Backend::Headless;
  Host::Size windowSize{1280, 720};
  /// Seconds per frame.
  double step = 1.0 / 60;
  bool playIntroVideos = false;
  /// Becomes the scripted devices' onPoll as soon as they exist, so that it also sees the videos at start-up.
  std::function<void()> onPoll = nullptr;
};

/// The real game on the generated data folder, with a documents folder of its own. Reach into it through
/// `Game`.
///
///   TestGame game;
///   game.Overlay().Write("Assets/Datas/Levels/World1/Level1.dat", level);
///   game.SetTunable("Menu_Fade_Duration", 0.1f);
///   game.StartLevel(0, 0);
///   game.Click({0.5f, 0.6f});
///   ASSERT_TRUE(game.RunUntil([] { return Game::Flow().IsActive(FlowState::Victory); }));
///
/// The game starts at the first call that runs it. Runs repeat exactly: time moves by a fixed step, and
/// packages requested in one frame have arrived by the next. Stopping fails the test if a pool is not empty.
/// test_input.h has the devices' single actions, such as SetKey, MovePointer and the hook into modal loops.
class TestGame {
 public:
  explicit TestGame(const TestGameOptions& options = {});
  ~TestGame();

  /// Files written here take the place of the data folder's.
  const TempFolder& Overlay() const { return overlay_; }
  const TempFolder& Documents() const { return documents_; }
  /// "Save.dat", relative to Documents.
  static std::string ProfilePath();

  /// These three take effect at the next start.
  void SetTunable(std::string name, float value);
  void RemoveTunable(std::string_view name);
  void WriteProfile(const Profile& profile) const;
  /// What "Save.dat" holds now; null when there is no such file.
  std::optional<Profile> SavedProfile() const;

  /// Connects the first pad now if the game runs, and from the start otherwise, as a player who has one.
  void PlugInPad();

  /// Leaves the flow about to boot. Does nothing while the game runs.
  void Start();
  /// The game can then be started again, on the same folders.
  void Stop();

  /// Seconds per frame from now on; 0.25 at most.
  void SetStep(double seconds);
  void Step(int frames = 1);
  void RunFor(double seconds);
  /// Steps until the condition holds; false when it still does not after that much of the game's time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 60);
  [[nodiscard]] bool RunUntilState(FlowState state, double limitSeconds = 60);

  /// Hurries through booting and loading to the title page, fully faded in.
  void RunToMenus();
  /// Hurries to the level's first frame, as if it had been chosen in the menus. Both numbers count from 0.
  /// The screen is still black; WaitForFade clears it.
  void StartLevel(int world, int level, PlayMode mode = PlayMode::Play);
  void WaitForFade();

  /// Each of these runs frames until the game has acted. Points run from (0, 0) at the top left to (1, 1).
  void Click(const Tresk::Vector2& point);
  /// Two presses and releases, the second press `interval` seconds after the first, as a player's
  /// double-click.
  void DoubleClick(const Tresk::Vector2& point, double interval = 0.15);
  void Drag(const Tresk::Vector2& from, const Tresk::Vector2& to, double seconds = 0.5);
  void PressKey(Tresk::KeyIndex key);
  void PressPadButton(Tresk::KeyIndex button);
  /// Holds a stick (0 moves, 1 looks) so that the game reads that deflection, y up, from the next frame on.
  void SetStick(size_t stick, const Tresk::Vector2& deflection);

  /// The frame drawn last. `Screenshot().Keep("name")` saves it in the build folder's pictures/.
  Picture Screenshot() const { return Picture::Capture(); }

 private:
  std::vector<Authoring::TunableValue>& EditedTunables();
  void Hurry(const std::function<bool()>& condition);

  TestGameOptions options_;
  TempFolder overlay_;
  TempFolder documents_;
  /// Empty until one is changed.
  std::vector<Authoring::TunableValue> tunables_;
  bool padPluggedIn_ = false;
  std::optional<Application> application_;
};

}  // namespace Testing
