/*
 * Runs the real application one fixed frame at a time and feeds it scripted input, reading data
 * through an overlay folder that tests can fill. Changes made before the game runs, such as
 * tunables, a pad or the step, are kept in members, and Start hands them to the engine in the
 * order it needs. The functions that run the game go through Step, which starts it on demand and
 * lets background loads finish after each frame. Input functions set device state first and then
 * step until the game has reacted.
 */
#include "tests/support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/core/memory/module_pools.h"
#include "engine/core/text_format.h"
#include "engine/core/time/time_globals.h"
#include "engine/platform/input/input_state.h"
#include "engine/resource/resource_manager.h"
#include "game/framework/data/config_script.h"
#include "game/framework/data/tagged_stream.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/services/fade_manager.h"
#include "host/system/counter.h"
#include "host/system/fatal_error.h"
#include "host/system/files.h"
#include "tests/support/paths.h"

namespace Testing {
namespace {

/// One frame builds the intents and the next acts on them.
constexpr int kReactionFrames = 2;

// The reads follow the order of the tags in the file, so a change to that layout must be made here
// too. Only the last end tag is checked; a mismatch there fails the test, but the values read are
// still returned.
std::vector<Authoring::TunableValue> ReadTunables(const Authoring::Bytes& file) {
  using namespace ConfigFormat;
  CTaggedStream stream;
  stream.OpenBytes(file);
  stream.SerializeHeader();
  stream.ReadBeginTag(kBodyTag);
  stream.ReadBeginTag(kCountTag);
  std::vector<Authoring::TunableValue> tunables(stream.ReadU16());
  stream.ReadEndTag(kCountTag);
  stream.ReadBeginTag(kEntriesTag);
  for (Authoring::TunableValue& tunable : tunables) {
    stream.ReadBeginTag(kKeyTag);
    tunable.name = stream.ReadString();
    stream.ReadEndTag(kKeyTag);
    stream.ReadBeginTag(kValueTag);
    tunable.value = stream.ReadF32();
    stream.ReadEndTag(kValueTag);
  }
  EXPECT_TRUE(stream.ReadEndTag(kEntriesTag));
  return tunables;
}

// Blocks in real time while no game frame runs. Without it, the frame in which a package arrives
// would depend on the speed of the loading thread, and runs would not repeat.
void FinishBackgroundLoads() {
  Tresk::ResourceManager& loader = Tresk::ResourceManager::Instance();
  while (loader.HasRequests()) {
    loader.Update();
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}

bool IsScreenClear() { return Game::Fade().Main().Level() == 0; }

}  // namespace

// These settings belong to the host rather than to this object, and they must be in place before
// Start brings up the engine.
TestGame::TestGame(const TestGameOptions& options) : options_(options) {
  Host::SetDataFolders({overlay_.Path(), BuildPath("data")});
  Host::SetDocumentsFolder(documents_.Path());
  Host::UseOffscreenDisplay(true);
}

// The application has to shut down while its folders are still set. Clearing them afterwards keeps
// the next test from inheriting them.
TestGame::~TestGame() {
  Stop();
  Host::UseOffscreenDisplay(false);
  Host::SetDocumentsFolder({});
  Host::SetDataFolders({});
}

// Backslashes in the save folder become slashes, so `A\B` gives `A/B/Save.dat`.
std::string TestGame::ProfilePath() {
  std::string path = GameEngineParams().saveFolder + "/Save.dat";
  std::ranges::replace(path, '\\', '/');
  return path;
}

// Reads the whole table at the first change, because the file that Start writes to the overlay
// hides the original: entries left out of it would be lost.
std::vector<Authoring::TunableValue>& TestGame::EditedTunables() {
  if (tunables_.empty()) {
    tunables_ = ReadTunables(
        Authoring::LoadFile(Host::ResolvePath(ConfigFormat::kPath).value_or(ConfigFormat::kPath)));
  }
  return tunables_;
}

void TestGame::SetTunable(std::string name, float value) {
  // Keeps the name unique whatever its case, and also loads the table, so that the new entry joins
  // the full list.
  RemoveTunable(name);
  tunables_.push_back({std::move(name), value});
}

void TestGame::RemoveTunable(std::string_view name) {
  std::erase_if(EditedTunables(),
                [name](const auto& tunable) { return Tresk::EqualsIgnoringCase(tunable.name, name); });
}

void TestGame::WriteProfile(const Profile& profile) const {
  documents_.Write(ProfilePath(), EncodeProfile(profile));
}

// A file whose image cannot be read gives null too.
std::optional<Profile> TestGame::SavedProfile() const {
  const std::optional<Host::InputFile> file = Host::InputFile::Open(documents_.Path(ProfilePath()));
  ProfileImage image;
  if (!file || !file->ReadAt(0, image)) return std::nullopt;
  return DecodeProfile(image);
}

// The devices exist only while the application does, so the flag lets Start connect the pad, also
// after a Stop.
void TestGame::PlugInPad() {
  padPluggedIn_ = true;
  if (application_) ScriptedDevices().ConnectPad(0, true);
}

// Returns at once when the game runs, so the other functions can call it freely. The overlay is
// written before the engine starts, and the pad and the hook are attached between the two
// start-ups, when the devices exist but the game has not polled them yet.
void TestGame::Start() {
  if (application_) return;
  if (!tunables_.empty()) overlay_.Write(ConfigFormat::kPath, Authoring::WriteTunables(tunables_));

  Tresk::EngineParams params = GameEngineParams();
  params.backend = options_.backend;
  params.fixedStep = options_.step;
  params.windowedWidth = options_.windowSize.width;
  params.windowedHeight = options_.windowSize.height;
  params.vsync = false;
  params.multisampleType = 0;
  if (!application_.emplace().EngineStartup(params)) Host::FatalError("The test's engine did not start.");
  if (padPluggedIn_) ScriptedDevices().ConnectPad(0, true);
  if (options_.onPoll) ScriptedDevices().onPoll = options_.onPoll;
  SetStep(options_.step);
  if (!application_->GameStartup()) Host::FatalError("The test's game did not start.");
  if (options_.playIntroVideos) application_->PlayIntroVideos();
}

void TestGame::Stop() {
  if (!application_) return;
  // The application must be gone before the pools are measured, or its own live allocations would
  // count as leaks. Options, folders and tunables stay for the next Start.
  application_.reset();
  for (const Tresk::ModulePool* pool : Tresk::Pools::kAll) {
    EXPECT_EQ(pool->LeakedBytes(), 0u) << "bytes are still allocated in the pool " << pool->Name();
  }
}

void TestGame::SetStep(double seconds) {
  options_.step = seconds;
  if (application_) Host::UseFixedStep(seconds);
}

void TestGame::Step(int frames) {
  Start();
  for (int i = 0; i < frames; ++i) {
    application_->RunFrame();
    FinishBackgroundLoads();
  }
}

// Rounds to whole frames: 0.5 seconds at 1/60 is 30 frames, and 0.005 seconds is none.
void TestGame::RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / options_.step))); }

bool TestGame::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
  Start();
  // The condition is tested before the limit, so one that already holds costs no frame, and the
  // last frame's result still counts.
  for (double time = 0; !condition(); time += options_.step) {
    if (time >= limitSeconds) return false;
    Step();
  }
  return true;
}

bool TestGame::RunUntilState(FlowState state, double limitSeconds) {
  return RunUntil([state] { return Game::Flow().IsActive(state); }, limitSeconds);
}

// Takes the longest steps to save frames, then puts the caller's step back. A condition that stays
// false for RunUntil's default 60 seconds of game time ends the run.
void TestGame::Hurry(const std::function<bool()>& condition) {
  const double step = options_.step;
  SetStep(Tresk::TimeGlobals::kMaxStep);
  if (!RunUntil(condition))
    Host::FatalError("The flow is stuck in state %d.", static_cast<int>(Game::Flow().CurrentState()));
  SetStep(step);
}

void TestGame::RunToMenus() {
  Hurry([] { return Game::Flow().IsActive(FlowState::Menus) && IsScreenClear(); });
}

void TestGame::StartLevel(int world, int level, PlayMode mode) {
  Hurry([] { return Game::Flow().CurrentState() > FlowState::MenuLoading; });
  // The menus set the state to which quitting a level returns, once they are entered.
  Step();

  CampaignState& campaign = Game::Campaign();
  const auto step = std::ranges::find_if(
      kCampaignSteps, [&](const CampaignStep& row) { return row.world == world && row.level == level; });
  // The row's index becomes the step: a match in the third row gives 2.
  campaign.step = static_cast<int>(step - kCampaignSteps.begin());
  campaign.RefreshStepRegion();
  campaign.SelectLevel(world, level);
  campaign.startMode = mode;

  Game::Flow().RequestState(FlowState::LevelLoading);
  // When a level is already being played, the state is still InGame here. Without this wait the
  // next one would succeed at once, on the old level.
  Hurry([] { return Game::Flow().CurrentState() == FlowState::LevelLoading; });
  Hurry([] { return Game::Flow().CurrentState() == FlowState::InGame; });
  Step();
}

void TestGame::WaitForFade() { EXPECT_TRUE(RunUntil(IsScreenClear)) << "the screen stays dark"; }

void TestGame::Click(const Tresk::Vector2& point) {
  Start();
  MovePointer(point);
  // The game sees the pointer in place one frame before the button goes down.
  Step();
  PressKey(Tresk::Key::MouseLeft);
}

void TestGame::DoubleClick(const Tresk::Vector2& point, double interval) {
  Start();
  MovePointer(point);
  Step();
  TapKey(Tresk::Key::MouseLeft);
  // A tap needs two polls, down and then up, so the second press comes at least two frames later.
  // The default 0.15 seconds at 1/60 gives 9 frames.
  Step(std::max(static_cast<int>(std::lround(interval / options_.step)), 2));
  PressKey(Tresk::Key::MouseLeft);
}

void TestGame::Drag(const Tresk::Vector2& from, const Tresk::Vector2& to, double seconds) {
  Start();
  MovePointer(from);
  Step();
  SetKey(Tresk::Key::MouseLeft, true);
  Step();
  // At least one move, so that even a drag of zero seconds ends exactly on `to`.
  const int frames = std::max(static_cast<int>(std::lround(seconds / options_.step)), 1);
  for (int i = 1; i <= frames; ++i) {
    MovePointer(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Step();
  }
  SetKey(Tresk::Key::MouseLeft, false);
  Step(1 + kReactionFrames);
}

void TestGame::PressKey(Tresk::KeyIndex key) {
  Start();
  TapKey(key);
  // Two frames for the polls that see the key down and up, then the reaction frames: 4 in all.
  Step(2 + kReactionFrames);
}

void TestGame::PressPadButton(Tresk::KeyIndex button) {
  Start();
  TapPadButton(button);
  Step(2 + kReactionFrames);
}

void TestGame::SetStick(size_t stick, const Tresk::Vector2& deflection) {
  Start();
  SetPadStick(stick, deflection);
}

}  // namespace Testing
