/*
 * Answers what the compiler and the build functions ask about a level: things by name or tile, and
 * library objects by pattern. The lookups are layered. Named and FindObjects may come back empty,
 * while FindAll, Find and BestObjects build on them and stop at the source line instead. Pointers
 * and references to things lead into the `things` vector, so they hold only until another thing is
 * added.
 */
#include "sample/levels/level_builder.h"

#include <fnmatch.h>

#include <algorithm>

#include "game/framework/resources/level_table.h"
#include "sample/levels/library.h"
#include "sample/levels/passes.h"

namespace Sample {
namespace {

std::vector<int> MatchingObjects(std::string_view pattern) {
  // The slash put before both pattern and name lets a match begin at the first folder too. With no
  // flags "*" also runs across slashes, so "rocher" finds "commun/rocher_01" as well as what lies
  // in a folder "rocher_x".
  const std::string shellPattern = "*/" + std::string(pattern) + "*";
  std::vector<int> found;
  for (std::size_t i = 0; i < Library().size(); ++i) {
    if (fnmatch(shellPattern.c_str(), ("/" + Library()[i].name).c_str(), 0) == 0)
      found.push_back(static_cast<int>(i));
  }
  return found;
}

/// `region` is a folder, such as "donjon_maudit".
int Suitability(const std::string& objectName, std::string_view region) {
  // For "donjon_maudit", its own objects score 3, those of another "donjon" folder 2, other
  // regions 1 and "commun/" 0.
  if (objectName.starts_with(region)) return 3;
  if (objectName.starts_with(region.substr(0, region.find('_')))) return 2;
  return objectName.starts_with("commun/") ? 0 : 1;
}

}  // namespace

LevelBuilder::LevelBuilder(LevelMap drawing, int number)
    : map(std::move(drawing)), random{static_cast<std::uint32_t>(number) * 7919u}, number_(number) {
  output.width = map.GroundSize().x;
  output.height = map.GroundSize().z;
}

// Numbers start at 1 and worlds at 0: level kLevelsPerWorld still belongs to world 0, and the next
// one opens world 1.
int LevelBuilder::World() const { return (number_ - 1) / kLevelsPerWorld; }

int LevelBuilder::Level() const { return (number_ - 1) % kLevelsPerWorld; }

const Thing& LevelBuilder::Find(const SourceLine& line, std::string_view name) const {
  return *FindAll(line, name)[0];
}

std::vector<const Thing*> LevelBuilder::FindAll(const SourceLine& line, std::string_view name) const {
  std::vector<const Thing*> found = Named(name);
  if (found.empty()) line.Fail("nothing is called \"" + std::string(name) + "\"");
  return found;
}

std::vector<const Thing*> LevelBuilder::Named(std::string_view name) const {
  std::vector<const Thing*> found;
  // The search starts at 1, so a name that begins with a dot is not cut to nothing.
  const std::string_view shared = name.substr(0, name.find('.', 1));
  int count = 0;
  for (const Thing& thing : things) {
    if (thing.name != shared && thing.line.Option("name") != shared) continue;
    // The count runs over names and aliases alike, in the order of `things`: "c.2" keeps the
    // second match, "c" keeps them all.
    const std::string numbered = std::string(shared) + "." + std::to_string(++count);
    if (name == shared || name == numbered) found.push_back(&thing);
  }
  return found;
}

std::vector<int> LevelBuilder::FindObjects(std::string_view pattern) const {
  std::vector<int> found = MatchingObjects(pattern);
  std::erase_if(found, [&](int index) { return !IsResident(Library()[index].resources[0]); });
  return found;
}

std::vector<int> LevelBuilder::BestObjects(const SourceLine& line, std::string_view pattern) const {
  std::vector<int> found = FindObjects(pattern);
  if (found.empty()) {
    // Searched again without the loading test, to tell an unknown name from an object that exists
    // but is not loaded here.
    const std::vector<int> elsewhere = MatchingObjects(pattern);
    if (elsewhere.empty()) line.Fail("the library has nothing like \"" + std::string(pattern) + "\"");
    line.Fail(Library()[elsewhere[0]].name + " is not loaded in level " + std::to_string(number_));
  }
  const auto rank = [&](int index) { return Suitability(Library()[index].name, RegionFolder(wallStyle)); };
  const int best = rank(std::ranges::max(found, {}, rank));
  // Ties stay, in library order: ranks 1, 3, 3 leave the two objects of rank 3.
  std::erase_if(found, [&](int index) { return rank(index) != best; });
  return found;
}

Authoring::PropSource LevelBuilder::Place(const Thing& thing, std::string_view pattern) const {
  return Place(thing, BestObjects(thing.line, pattern)[0]);
}

Authoring::PropSource LevelBuilder::Place(const Thing& thing, int libraryIndex) {
  const bool quarters = (Library()[libraryIndex].flags & LibraryObjectFlags::QuarterTurnsOnly) != 0;
  return {libraryIndex, thing.cell, thing.HeadingStep(quarters ? 4 : 8)};
}

bool LevelBuilder::IsResident(int asset) const {
  const int package = AssetTable()[asset].package;
  return PackageLoadGroup(package) != PackageGroup::PerLevel ||
         LevelUsesSceneryPackage(package, World(), Level());
}

const Thing* LevelBuilder::FramedThingAt(Tile tile) const {
  const auto found =
      std::ranges::find_if(things, [&](const Thing& thing) { return thing.frame && thing.tiles[0] == tile; });
  return found != things.end() ? &*found : nullptr;
}

}  // namespace Sample
