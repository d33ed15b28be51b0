/*
 * Checks the fade, timer and sound services on their own, without a whole game. Time moves only
 * when a test advances it, so each expected level or speed follows from the steps before it.
 */
#include <gtest/gtest.h>

#include "engine/core/time/time_globals.h"
#include "game/framework/services/fade_manager.h"
#include "game/framework/services/sound_manager.h"
#include "game/framework/services/timer_manager.h"
#include "tests/support/test_engine.h"

namespace {

// A new fade starts dark at level 1 and moves by 1 per second. Caught still holds the main screen,
// while the second, held by Flow alone, clears to 0.75 in a quarter second.
TEST(FadeManager, StaysDarkUntilTheLastRequesterLetsGo) {
  CFadeManager fade;
  fade.RequestFade(FadeRequester::Caught, FadeScreens::Main);
  fade.RequestFade(FadeRequester::Flow);
  EXPECT_TRUE(fade.ReleaseFade(FadeRequester::Flow));
  fade.Advance(0.25f);
  EXPECT_EQ(fade.Main().Level(), 1.0f);
  EXPECT_EQ(fade.Second().Level(), 0.75f);

  fade.ReleaseFade(FadeRequester::Caught);
  fade.Advance(2);
  EXPECT_EQ(fade.Main().Level(), 0.0f);
}

TEST(FadeManager, SettlesOnlyAfterAWholeFrameAtItsEnd) {
  CFadeManager fade;
  fade.Advance(0.5f);
  fade.RequestFade(FadeRequester::Flow);
  fade.Advance(0.5f);
  EXPECT_EQ(fade.Main().Level(), 1.0f);
  // The level arrives in this frame, but IsReached turns true one Advance later and AreBothSettled
  // one after that.
  EXPECT_FALSE(fade.Main().IsReached());
  fade.Advance(0.5f);
  EXPECT_TRUE(fade.Main().IsReached());
  EXPECT_FALSE(fade.AreBothSettled());
  fade.Advance(0.5f);
  EXPECT_TRUE(fade.AreBothSettled());

  // The main screen is already dark, yet a new requester unsettles the pair again.
  fade.RequestFade(FadeRequester::HeroSwitch, FadeScreens::Main);
  EXPECT_FALSE(fade.AreBothSettled());
}

TEST(TimerManager, RampsOneClockAndHandsForeignClocksBackAtShutdown) {
  Testing::TestEngine engine;
  CTimerManager timer;
  timer.Init();
  Tresk::Clock& clock = timer.GetClock(TimerClock::Game);
  const auto child = Tresk::Clock::CreateChild(&clock);

  timer.SetSpeed(TimerClock::Game, 0.4f, 0.6f);
  // Going from 1 to 0.4 in 0.6 seconds is 1 per second, or 0.25 a tick. The third step would give
  // 0.25 and is held at the target.
  for (const float expected : {0.75f, 0.5f, 0.4f, 0.4f}) {
    engine.Tick(0.25);
    timer.Update();
    EXPECT_FLOAT_EQ(clock.speed, expected);
  }
  // The child gets the slowed time, 0.25 * 0.4, while the interface clock keeps the full tick.
  EXPECT_FLOAT_EQ(child->delta, 0.1f);
  EXPECT_EQ(timer.GetClock(TimerClock::Interface).delta, 0.25f);

  // The child outlives the manager's clock, so Shutdown must move it to the root.
  timer.Shutdown();
  EXPECT_EQ(child->Parent(), &Tresk::TimeGlobals::Root());
}

TEST(SoundManager, IgnoresARequestForTheCurrentMusic) {
  CSoundManager sound;
  sound.SetMusic("title", 0);
  sound.SetMusic("title", 2);
  // A time of 2 would have made a crossfade, so AtOnce shows that the second request changed
  // nothing.
  EXPECT_EQ(sound.LastChange(), MusicChange::AtOnce);
  sound.SetMusic("map", 2);
  EXPECT_EQ(sound.LastChange(), MusicChange::Crossfade);
  EXPECT_EQ(sound.CurrentMusic(), "map");
}

}  // namespace
