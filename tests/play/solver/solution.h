#pragma once

#include <functional>
#include <string>

#include "sample/levels/level_compiler.h"
#include "tests/play/solver/autoplayer.h"

namespace Testing {

/// Seconds per frame with which the levels' solutions are played.
inline constexpr double kSolutionStep = 1.0 / 30;

struct Playthrough {
  bool won = false;
  /// When each line was done and where that left the hero; at the end, why the level was not won.
  std::string report;
};

/// What a test may do between the lines of a solution.
struct BetweenLines {
  /// After each line, whether it failed or not: whether to play it again, as one that the test interrupted.
  std::function<bool(const Sample::SourceLine& line, bool failed)> playAgain;
  /// After each line that is done and not played again, with the number of lines done, counting those that
  /// the controls skip.
  std::function<void(size_t linesDone)> done;
};

/// Plays the solution (see docs/writing_levels.md) of the level that has just started, up to the moment of
/// victory, with the mouse or with the pad alone. `runFrame` advances the game by `step` seconds.
Playthrough PlaySolution(const Sample::CompiledLevel& level, const std::function<void()>& runFrame,
                         Controls controls = Controls::Mouse, double step = kSolutionStep,
                         const BetweenLines& between = {});

/// The sample's level of that number, from 1.
Sample::CompiledLevel CompileSampleLevel(int number);

}  // namespace Testing
