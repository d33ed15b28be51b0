/*
 * Strews props at random over the outside, and decorations over the lowest floor. Both passes
 * settle which library objects to use, then go through tiles, roll against a density and place a
 * random object near the tile's middle. Scatter keeps props apart with a list of discs that starts
 * from the drawing and grows with each prop; Sprinkle instead insists on objects without a static
 * footprint.
 */
#include <algorithm>

#include "sample/levels/library.h"
#include "sample/levels/passes.h"

namespace Sample {
namespace {

constexpr const char* kDefaultScenery[] = {
    "amas_[0-9]",          "amas_plantes", "rocher",      "arbre", "arbuste",
    "plantes_[0-9][0-9]x", "pilier",       "pyramide_12", "jarre", "vase"};
constexpr const char* kDefaultDecorations[] = {"deco/herbes"};
/// Tries for each tile.
constexpr float kDefaultSceneryDensity = 0.3f;
constexpr float kDefaultDecorationDensity = 0.12f;
/// Props stand closer together near the drawing, and thin out to nothing this many tiles beyond it.
constexpr int kSceneryReach = 7;

struct Disc {
  GridCell centre;
  int radius = 0;
};

std::vector<int> ChosenObjects(const LevelBuilder& level, const SourceLine& setting,
                               std::span<const char* const> defaults) {
  std::vector<int> objects;
  const auto add = [&](const std::vector<int>& more) {
    objects.insert(objects.end(), more.begin(), more.end());
  };
  for (const std::string& word : std::span(setting.Words()).subspan(1)) {
    if (word.find('=') == std::string::npos) add(level.BestObjects(setting, word));
  }
  if (!objects.empty()) return objects;
  for (const char* pattern : defaults) {
    // A default that is not loaded is passed over. RandomProp picks from the joined list, so a
    // pattern with three objects has three entries against one for a pattern with a single object.
    if (!level.FindObjects(pattern).empty()) add(level.BestObjects(setting, pattern));
  }
  if (objects.empty()) setting.Fail("this level has none of the usual props loaded: name some");
  return objects;
}

Authoring::PropSource RandomProp(LevelBuilder& level, const std::vector<int>& objects, Tile tile) {
  const auto pick = [&](std::size_t count) { return RandomIndex(level.random, static_cast<int>(count)); };
  const int object = objects[pick(objects.size())];
  // Braces fix the order of the two draws from left to right; as arguments of a plain call their
  // order would be up to the compiler, and the layout with it.
  const GridCell offset{pick(kCellsPerTile) - kCellsPerTile / 2, pick(kCellsPerTile) - kCellsPerTile / 2};
  return {object, LevelMap::CellOf(tile) + offset, pick(8)};
}

Disc DiscOf(const Authoring::PropSource& prop) {
  const Authoring::Footprint& footprint = Library()[prop.libraryIndex].footprints[kStaticFootprint];
  // The ground cell's size is the least, so even a prop without a footprint takes up room. The
  // longer side counts, however the prop is turned: 9 by 5 gives 9 / 2 + 1 = 5 if a ground cell is
  // no larger than 9.
  return {prop.cell, std::max({footprint.width, footprint.height, kCellsPerGroundCell}) / 2 + 1};
}

bool Overlaps(const std::vector<Disc>& discs, const Disc& disc) {
  return std::ranges::any_of(discs, [&](const Disc& other) {
    const int reach = disc.radius + other.radius;
    // Discs that just touch do not overlap: with radii 5 and 3, centres 8 apart pass and 7 apart
    // do not.
    return CellDistanceSquared(disc.centre, other.centre) < reach * reach;
  });
}

std::vector<Disc> TakenByDrawing(const LevelBuilder& level) {
  std::vector<Disc> taken;
  for (const Tile tile : level.map.Tiles()) {
    if (level.map.At(tile) == Symbol::kOutside) continue;
    taken.push_back({LevelMap::CellOf(tile), level.map.IsWall(tile) ? kCellsPerTile / 2 : kCellsPerTile});
  }
  for (const Thing& thing : level.things) {
    if (thing.Is("prop")) taken.push_back({thing.cell, 2 * kCellsPerTile});
  }
  return taken;
}

}  // namespace

void Scatter(LevelBuilder& level, const SourceLine& setting) {
  const std::vector<int> objects = ChosenObjects(level, setting, kDefaultScenery);
  const float density = setting.NumberOption("density", kDefaultSceneryDensity);
  const Tile last{level.map.Width() - 1, level.map.Height() - 1};
  std::vector<Disc> taken = TakenByDrawing(level);
  for (int z = -kSceneryReach; z <= last.z + kSceneryReach; ++z) {
    for (int x = -kSceneryReach; x <= last.x + kSceneryReach; ++x) {
      const int distance = std::max({0, -x, -z, x - last.x, z - last.z});
      // The distance is 0 within the map's rectangle. At the default density of 0.3 the chance is
      // 0.6 there, about 0.34 three tiles out and 0 at the far edge.
      const float chance = 2 * density * (1 - static_cast<float>(distance) / kSceneryReach);
      if (RandomFloat01(level.random) > chance) continue;
      const Authoring::PropSource prop = RandomProp(level, objects, {x, z});
      if (Overlaps(taken, DiscOf(prop))) continue;
      taken.push_back(DiscOf(prop));
      level.Add(Authoring::PropElement(level.NewId(), prop));
    }
  }
}

void Sprinkle(LevelBuilder& level, const SourceLine& setting) {
  const std::vector<int> objects = ChosenObjects(level, setting, kDefaultDecorations);
  for (const int object : objects) {
    if (!Library()[object].footprints[kStaticFootprint].cells.empty())
      setting.Fail(Library()[object].name + " would block the way");
  }
  const float density = setting.NumberOption("density", kDefaultDecorationDensity);
  for (const Tile tile : level.map.TilesOf(Symbol::kFloors[0])) {
    const bool onBrink = std::ranges::any_of(
        kFourSides, [&](Tile side) { return level.map.At(tile + side) == Symbol::kChasm; });
    // The brink is tested first, so a tile beside a chasm uses up no random number; swapping the
    // tests would change what is placed after it.
    if (onBrink || RandomFloat01(level.random) > density) continue;
    level.Add(Authoring::PropElement(level.NewId(), RandomProp(level, objects, tile)));
  }
}

}  // namespace Sample
