// checkpoint_sweep [NUMBER...]: for each of the sample's levels (all of them without a number), the cells
// where a hero could stand while a checkpoint is saved, outside the danger zones, that a guard put back at
// his post by a return to that checkpoint sees; and whether the world refuses a checkpoint on each of them.
// Exits with failure when a seen cell would be saved, or an unseen one refused.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "tests/play/solver/autoplayer.h"
#include "tests/play/solver/solution.h"
#include "tests/support/test_game.h"

namespace {

using namespace Testing;

struct Sighting {
  GridCell cell;
  /// The guard's number in its level, from 1, and its distance in world units.
  int guard = 0;
  float distance = 0;
};

struct Sweep {
  int cells = 0;
  std::vector<Sighting> seen;
  /// What the world's checkpoint rule made of them.
  int seenButSafe = 0;
  int unseenButRefused = 0;
};

/// Not a wall, and passable to some hero: closed doors count as open.
bool IsPassable(VoxelCellFlags flags) {
  // Oru takes the others' things across a restricted crossing.
  const VoxelCellFlags open = (flags & CellFlag::Door) != 0 ? flags & ~CellFlag::WalkBlocked : flags;
  return IsWalkable(open & ~CellFlag::RestrictedCrossing);
}

/// A hero's start, or something for heroes to use. A guard's post is not, nor the scenery, nor a zone.
bool IsHeroBusiness(const Sample::Thing& thing) {
  constexpr std::string_view kElsewhere[] = {"prop", "light", "guard", "flock", "spot", "danger", "fog"};
  return thing.kind->placing != Sample::Placing::Area &&
         std::ranges::none_of(kElsewhere, [&](std::string_view word) { return thing.Is(word); });
}

/// The cells that a hero could reach from where the level has business for heroes.
std::vector<GridCell> ReachableCells(const Sample::LevelBuilder& layout) {
  const CVoxel& grid = Game::World().Grid();
  std::vector<bool> reached(static_cast<size_t>(grid.Width() * grid.Height()));
  std::vector<GridCell> cells;
  const auto reach = [&](GridCell cell) {
    if (!grid.Contains(cell) || !IsPassable(grid.GetCellFlags(cell))) return;
    const auto index = static_cast<size_t>(cell.z * grid.Width() + cell.x);
    if (reached[index]) return;
    reached[index] = true;
    cells.push_back(cell);
  };
  for (const Sample::Thing& thing : layout.things)
    if (IsHeroBusiness(thing)) reach(thing.cell);
  for (size_t next = 0; next < cells.size(); ++next) {
    for (int z = -1; z <= 1; ++z)
      for (int x = -1; x <= 1; ++x) reach(cells[next] + GridCell{x, z});
  }
  return cells;
}

/// Where a hero may stand still, act, and be saved: the cell conditions of a checkpoint.
bool MaySaveOn(GridCell cell) {
  const VoxelCellFlags flags = Game::World().Grid().GetCellFlags(cell);
  return IsWalkable(flags) && (flags & (CellFlag::NoHeroAction | CellFlag::DangerZone)) == 0;
}

/// The first guard that sees a hero standing on the cell, from where the guards stand now.
std::optional<Sighting> SeenOn(GridCell cell) {
  const Tresk::Vector3 spot = CellCentre(cell);
  int number = 0;
  for (const CEnemySpawn* guard : Game::World().Section().EnemySpawns()) {
    ++number;
    if (guard->State() == EnemyState::Inactive || !guard->CanSeeHero(spot)) continue;
    return Sighting{cell, number, Length(Flattened(spot - guard->Position()))};
  }
  return std::nullopt;
}

/// Whether the world would refuse a checkpoint with every hero on the cell.
bool RuleRefuses(GridCell cell) {
  for (const auto& hero : Game::World().Players().Heroes()) hero->PlaceAt(CellCentre(cell), {});
  return !Game::World().CanSaveCheckpoint();
}

Sweep SweepLevel(int number) {
  const Sample::CompiledLevel level = CompileSampleLevel(number);
  TestGame game({.step = kSolutionStep});
  game.StartLevel(level.layout.World(), level.layout.Level());
  // It answers the level's first words.
  Autoplayer player([&] { game.Step(); }, kSolutionStep);
  if (!player.WaitUntil([] { return Game::World().HasCheckpoint(); }, "no checkpoint where it starts", 20))
    std::printf("level %d: %s\n", number, player.Failure().c_str());
  // Where a return to a checkpoint puts them, whatever the checkpoint.
  for (CEnemySpawn* guard : Game::World().Section().EnemySpawns()) guard->RestoreCheckpoint();

  Sweep sweep;
  for (const GridCell cell : ReachableCells(level.layout)) {
    if (!MaySaveOn(cell)) continue;
    ++sweep.cells;
    const std::optional<Sighting> sighting = SeenOn(cell);
    if (sighting) sweep.seen.push_back(*sighting);
    if (sighting && !RuleRefuses(cell)) ++sweep.seenButSafe;
    if (!sighting && RuleRefuses(cell)) ++sweep.unseenButRefused;
  }
  return sweep;
}

/// "1:12 3:4": how many cells each guard sees, by his number.
std::string ByGuard(const std::vector<Sighting>& seen) {
  std::map<int, int> counts;
  for (const Sighting& sighting : seen) ++counts[sighting.guard];
  std::string text;
  for (const auto& [guard, cells] : counts)
    text += (text.empty() ? "" : " ") + std::to_string(guard) + ":" + std::to_string(cells);
  return text;
}

std::string Examples(const std::vector<Sighting>& seen) {
  std::string text;
  const size_t step = std::max<size_t>(seen.size() / 3, 1);
  for (size_t i = 0; i < seen.size() && i / step < 3; i += step) {
    const Tresk::Vector3 spot = CellCentre(seen[i].cell);
    char line[96];
    std::snprintf(line, sizeof line, "%s(%.2f, %.2f) guard %d at %.2f", text.empty() ? "" : "; ", spot.x,
                  spot.z, seen[i].guard, seen[i].distance);
    text += line;
  }
  return text;
}

}  // namespace

int main(int count, char** arguments) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  std::vector<int> numbers;
  for (int i = 1; i < count; ++i) numbers.push_back(std::atoi(arguments[i]));
  if (numbers.empty())
    for (int number = 1; number <= 30; ++number) numbers.push_back(number);

  bool sound = true;
  std::puts(
      "level | cells | seen from a post | by guard | saved there | unseen but refused | examples (x, z)");
  for (const int number : numbers) {
    const Sweep sweep = SweepLevel(number);
    std::printf("%5d | %5d | %16zu | %8s | %11d | %18d | %s\n", number, sweep.cells, sweep.seen.size(),
                ByGuard(sweep.seen).c_str(), sweep.seenButSafe, sweep.unseenButRefused,
                Examples(sweep.seen).c_str());
    sound = sound && sweep.seenButSafe == 0 && sweep.unseenButRefused == 0;
  }
  return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
