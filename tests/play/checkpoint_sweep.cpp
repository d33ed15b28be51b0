// checkpoint_sweep [NUMBER...]: for each of the sample's levels (all of them without a number), the cells
// where a hero could stand while a checkpoint is saved, outside the danger zones, on which a guard put back
// at his post by a return to that checkpoint would see each hero, were that hero the current one; and
// whether the world refuses a checkpoint there, with that hero current on the cell and the others out of
// sight, and with the others on the cell while the current hero stands out of sight.
// Exits with failure when a seen cell would be saved, an unseen one refused, or a hero whom no guard
// perceives, since he is not the current one, holds a checkpoint back.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/enemies/enemy_tuning.h"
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

/// What the sweep finds with one hero current.
struct HeroSweep {
  std::vector<Sighting> seen;
  /// With the current hero on the cell and the others out of sight.
  int refused = 0;
  /// With the others on the cell and the current hero out of sight.
  int refusedForOthers = 0;
  /// Where the world's checkpoint rule and the guards' own sight disagree.
  int seenButSafe = 0;
  int unseenButRefused = 0;
};

struct Sweep {
  int cells = 0;
  std::array<HeroSweep, Hero::kCount> heroes;
  /// Whether a cell was found that no guard sees, where the heroes who are not on the swept cell stand.
  bool hasRefuge = false;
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

/// Whether the guard takes the hero there for an officer, as his own perception does: a hero in costume
/// beyond the distance within which the guard recognises anybody.
bool TakesForAnOfficer(const CEnemySpawn& guard, const CPlayer& hero, const Tresk::Vector3& spot) {
  const float recognised = PerceptionOf(guard.Kind(), guard.Size()).distanceMin;
  return hero.Flags().costume && Length(Flattened(spot - guard.Position())) > recognised;
}

/// The first guard that sees the hero standing on the cell, from where the guards stand now.
std::optional<Sighting> SeenOn(GridCell cell, const CPlayer& hero) {
  const Tresk::Vector3 spot = CellCentre(cell);
  int number = 0;
  for (const CEnemySpawn* guard : Game::World().Section().EnemySpawns()) {
    ++number;
    if (guard->State() == EnemyState::Inactive || !guard->CanSeeHero(spot) ||
        TakesForAnOfficer(*guard, hero, spot))
      continue;
    return Sighting{cell, number, Length(Flattened(spot - guard->Position()))};
  }
  return std::nullopt;
}

/// A cell on which no guard sees anybody.
std::optional<GridCell> FindRefuge(const std::vector<GridCell>& cells) {
  const CPlayer& plain = *Game::World().Players().GetHero(Hero::kOru);
  for (const GridCell cell : cells)
    if (!SeenOn(cell, plain)) return cell;
  return std::nullopt;
}

/// Whether the world would refuse a checkpoint with the current hero on one cell and the others on another.
bool RuleRefuses(GridCell current, GridCell others) {
  const CPlayerManager& players = Game::World().Players();
  for (const auto& hero : players.Heroes())
    hero->PlaceAt(CellCentre(hero.get() == players.GetCurrentHero() ? current : others), {});
  return !Game::World().CanSaveCheckpoint();
}

void SweepCell(GridCell cell, GridCell refuge, HeroSweep& sweep) {
  const std::optional<Sighting> sighting = SeenOn(cell, *Game::World().Players().GetCurrentHero());
  const bool refused = RuleRefuses(cell, refuge);
  if (sighting) sweep.seen.push_back(*sighting);
  sweep.refused += refused;
  sweep.seenButSafe += sighting && !refused;
  sweep.unseenButRefused += !sighting && refused;
  sweep.refusedForOthers += RuleRefuses(refuge, cell);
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

  std::vector<GridCell> cells = ReachableCells(level.layout);
  std::erase_if(cells, [](GridCell cell) { return !MaySaveOn(cell); });
  Sweep sweep;
  sweep.cells = static_cast<int>(cells.size());
  const std::optional<GridCell> refuge = FindRefuge(cells);
  sweep.hasRefuge = refuge.has_value();
  if (!refuge) return sweep;
  CPlayerManager& players = Game::World().Players();
  for (int hero = 0; hero < Hero::kCount; ++hero) {
    players.SelectHero(hero, /*keepCamera=*/true);
    for (const GridCell cell : cells) SweepCell(cell, *refuge, sweep.heroes[static_cast<size_t>(hero)]);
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
      "Per hero, as Averan/Oru/Vek: cells seen from a post with that hero current; refused with that hero "
      "there and the others out of sight; refused with the others there and that hero out of sight.");
  std::puts(
      "level | cells | seen from a post | refused, current there | refused, others there | by guard | "
      "examples (x, z)");
  for (const int number : numbers) {
    const Sweep sweep = SweepLevel(number);
    const auto each = [&](const auto& count) {
      std::string text;
      for (const HeroSweep& hero : sweep.heroes)
        text += (text.empty() ? "" : "/") + std::to_string(count(hero));
      return text;
    };
    const auto most = std::ranges::max_element(
        sweep.heroes, [](const HeroSweep& a, const HeroSweep& b) { return a.seen.size() < b.seen.size(); });
    std::printf("%5d | %5d | %16s | %22s | %21s | %8s | %s\n", number, sweep.cells,
                each([](const HeroSweep& hero) { return hero.seen.size(); }).c_str(),
                each([](const HeroSweep& hero) { return hero.refused; }).c_str(),
                each([](const HeroSweep& hero) { return hero.refusedForOthers; }).c_str(),
                ByGuard(most->seen).c_str(), Examples(most->seen).c_str());
    if (!sweep.hasRefuge) std::printf("level %d: no cell where nobody is seen\n", number);
    for (const HeroSweep& hero : sweep.heroes) {
      if (hero.seenButSafe != 0 || hero.unseenButRefused != 0)
        std::printf("level %d: %d cells seen but saved, %d unseen but refused\n", number, hero.seenButSafe,
                    hero.unseenButRefused);
      sound = sound && hero.seenButSafe == 0 && hero.unseenButRefused == 0 && hero.refusedForOthers == 0;
    }
    sound = sound && sweep.hasRefuge;
  }
  return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
