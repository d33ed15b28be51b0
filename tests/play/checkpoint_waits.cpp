// checkpoint_waits LEVEL MINUTES SEED...: plays the sample's level at random, for that many minutes of play
// with each seed, after a part of its solution that the seed chooses, and tells how long a checkpoint that
// was asked for waited while nothing but a guard's sight from his post refused it: the longest such wait
// for each seed and which heroes the rule saw then, the longest in which no post overlooked the current hero,
// and the longest play since such a refused request that a catch took back.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/framework/flow/flow_manager.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/progress/profile.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "tests/play/random_player.h"
#include "tests/play/solver/solution.h"
#include "tests/support/test_game.h"

namespace {

using namespace Testing;

bool CurrentHeroSeenFromAPost() {
  const CPlayer* hero = Game::World().Players().GetCurrentHero();
  return hero && std::ranges::any_of(Game::World().Section().EnemySpawns(), [hero](const CEnemySpawn* guard) {
           return guard->WouldSeeFromPost(*hero);
         });
}

/// "Averan, waiting, at (20.13, 28.48) before guard 1": each hero whom a guard back at his post would see.
std::string SeenHeroes() {
  static constexpr const char* kNames[] = {"Averan", "Oru", "Vek"};
  const CPlayerManager& players = Game::World().Players();
  std::string text;
  for (const auto& hero : players.Heroes()) {
    int number = 0;
    for (const CEnemySpawn* guard : Game::World().Section().EnemySpawns()) {
      ++number;
      if (!guard->WouldSeeFromPost(*hero)) continue;
      char line[96];
      std::snprintf(line, sizeof line, "%s%s, %s, at (%.2f, %.2f) before guard %d", text.empty() ? "" : "; ",
                    kNames[hero->HeroIndex()], hero.get() == players.GetCurrentHero() ? "current" : "waiting",
                    hero->Position().x, hero->Position().z, number);
      text += line;
      break;
    }
  }
  return text;
}

/// One request for a checkpoint, from when it is made until it is saved or the level ends.
struct Wait {
  /// Seconds of play in all, those in which only the sight rule refused it, and those of these in which no
  /// post overlooked the current hero.
  double length = 0;
  double refusedBySight = 0;
  double refusedForWaiting = 0;
  std::string seen;
};

struct Outcome {
  double played = 0;
  Wait longest;
  double longestForWaiting = 0;
  /// The longest wait, refused by sight for a while, that a catch ended: at least that much play was lost.
  double caughtAfter = 0;
};

class Watch {
 public:
  void AfterFrame(Outcome& outcome) {
    const CGameManager& manager = Game::Manager();
    const bool inLevel = Game::Flow().IsActive(FlowState::InGame) && Game::World().IsLoaded();
    const bool caught = inLevel && manager.IsInState(InLevelState::Caught);
    if (caught && !wasCaught_ && wait_.refusedBySight > 0)
      outcome.caughtAfter = std::max(outcome.caughtAfter, wait_.length);
    wasCaught_ = caught;
    if (!inLevel || !Game::World().IsCheckpointRequested()) {
      wait_ = {};
      return;
    }
    // A return to the checkpoint leaves the request standing: the wait goes on.
    const float seconds = manager.IsPlaying() ? Game::FrameTime() : 0;
    wait_.length += seconds;
    if (Game::World().IsSettledForCheckpoint() && !Game::World().CanSaveCheckpoint()) {
      wait_.refusedBySight += seconds;
      if (!CurrentHeroSeenFromAPost()) wait_.refusedForWaiting += seconds;
      wait_.seen = SeenHeroes();
    }
    if (wait_.refusedBySight > outcome.longest.refusedBySight) outcome.longest = wait_;
    outcome.longestForWaiting = std::max(outcome.longestForWaiting, wait_.refusedForWaiting);
  }

 private:
  Wait wait_;
  bool wasCaught_ = false;
};

/// Starts the level, and plays the part of its solution that the seed chooses.
void StartLevel(TestGame& game, const Sample::CompiledLevel& level, uint32_t seed) {
  game.SetStep(kSolutionStep);
  game.StartLevel(level.layout.World(), level.layout.Level());
  Sample::CompiledLevel part = level;
  part.solution.erase(part.solution.begin() + seed / 2 % part.solution.size(), part.solution.end());
  PlaySolution(part, [&] { game.Step(); });
}

Outcome PlayAtRandom(int number, double minutes, uint32_t seed) {
  const Sample::CompiledLevel level = CompileSampleLevel(number);
  TestGame game({.step = kSolutionStep});
  Profile profile;
  profile.options.inputMode = InputMode::MouseAndKeyboard;
  game.WriteProfile(profile);
  Outcome outcome;
  Watch watch;
  for (uint32_t run = 0; outcome.played < minutes * 60; ++run) {
    StartLevel(game, level, seed + run);
    RandomPlayer player(game, seed + run * 7919);
    float before = Game::Manager().PlayTime();
    while (outcome.played < minutes * 60 && Game::Flow().IsActive(FlowState::InGame)) {
      game.Step();
      watch.AfterFrame(outcome);
      // A catch restarts the play time of a level without checkpoints only.
      const float now = Game::Manager().PlayTime();
      outcome.played += std::max(now - before, 0.0f);
      before = now;
    }
  }
  return outcome;
}

}  // namespace

int main(int count, char** arguments) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  if (count < 4) {
    std::puts("Usage: checkpoint_waits LEVEL MINUTES SEED...");
    return EXIT_FAILURE;
  }
  const int number = std::atoi(arguments[1]);
  const double minutes = std::atof(arguments[2]);
  std::puts(
      "seed | played (s) | longest wait refused by sight alone (s) | of a wait of (s) | "
      "longest with the current hero unseen (s) | longest such wait ended by a catch (s) | "
      "heroes seen in the longest");
  for (int i = 3; i < count; ++i) {
    const auto seed = static_cast<uint32_t>(std::atoi(arguments[i]));
    const Outcome outcome = PlayAtRandom(number, minutes, seed);
    std::printf("%4u | %10.1f | %39.1f | %16.1f | %40.1f | %37.1f | %s\n", seed, outcome.played,
                outcome.longest.refusedBySight, outcome.longest.length, outcome.longestForWaiting,
                outcome.caughtAfter, outcome.longest.seen.c_str());
    std::fflush(stdout);
  }
  return EXIT_SUCCESS;
}
