/*
 * Plays a test level through verbs that work alike for mouse and pad. The input mode goes into the
 * profile through the level's prepare hook, and each verb then either clicks or steers the stick
 * until the hero gets there. The stick stays where it was last set, so Go and Use let go of it
 * before they wait for rest or press a button.
 */
#include "tests/game/actors/heroes/party_level.h"

#include "game/actors/heroes/pad_target_indicator.h"
#include "game/actors/mechanisms/mechanism.h"
#include "game/interface/hud/hud_input.h"
#include "game/interface/presentation/dialogue_sequencer.h"

namespace Testing {
namespace {

TestLevelOptions WithDevice(TestLevelOptions options, InputMode mode) {
  // The caller's hook is copied into the lambda before the assignment replaces it. It runs last,
  // so a test's own preparation can still change the profile written here.
  options.prepare = [mode, prepare = options.prepare](TestGame& game) {
    Profile profile;
    profile.options = {.inputMode = mode, .controlsChosen = true};
    game.WriteProfile(profile);
    if (mode == InputMode::Gamepad) game.PlugInPad();
    if (prepare) prepare(game);
  };
  return options;
}

}  // namespace

PartyLevel::PartyLevel(std::string_view source, InputMode mode, TestLevelOptions options)
    : TestLevel(source, WithDevice(std::move(options), mode)), inputMode_(mode) {}

void PartyLevel::PushStickTowards(const Tresk::Vector3& point, float deflection) {
  const Tresk::Vector3 way = Normalized(Flattened(point - CurrentHero().Position()));
  // World z runs against the stick's y: a point straight towards +z gives (0, -1) at full
  // deflection.
  SetStick(0, Tresk::Vector2{way.x, -way.z} * deflection);
}

bool PartyLevel::Go(std::string_view name) {
  if (!UsesPad()) return WalkTo(name) && RunUntilAtRest();
  const bool arrived = RunUntil(
      [&] {
        PushStickTowards(Spot(name));
        return HeroIsAt(name, 0.3f);
      },
      20);
  SetStick(0, {});
  return arrived && RunUntilAtRest();
}

void PartyLevel::Use(std::string_view name) {
  if (!UsesPad()) return Click(name);
  const CPadTargetIndicator& indicator = Game::World().PadIndicator();
  const CMechanism* mechanism = &Get<CMechanism>(name);
  // A failed search is only noted and does not return, so that the stick is still let go below.
  EXPECT_TRUE(RunUntil(
      [&] {
        PushStickTowards(Position(name));
        return indicator.mechanismTarget == mechanism || indicator.sunTarget == mechanism;
      },
      10))
      << name << " never becomes the pad's target";
  SetStick(0, {});
  RunFor(0.5);
  const std::optional<Tresk::KeyIndex> button = ReadHudInput({}).hintedPadButton;
  ASSERT_TRUE(button) << "the HUD hints at no button for " << name;
  PressPadButton(*button);
}

void PartyLevel::Select(int hero) {
  Players().SelectHero(hero);
  RunFor(0.5);
}

bool PartyLevel::RunUntilHeroIs(PlayerState state, double limitSeconds) {
  return RunUntil([=] { return CurrentHero().State() == state; }, limitSeconds);
}

bool PartyLevel::RunUntilAtRest(double limitSeconds) {
  return RunUntil([] { return !CurrentHero().Order().IsPending() && CurrentHero().IsSettled(); },
                  limitSeconds);
}

int PartyLevel::NextHint() {
  CGameManager& manager = Game::Manager();
  if (!RunUntil([&] { return manager.IsInState(InLevelState::HintDialogue); }, 10)) return -1;
  manager.Dialogue().Close();
  WaitForControl();
  return manager.MessageId();
}

}  // namespace Testing
