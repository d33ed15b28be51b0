#pragma once

#include <string_view>
#include <vector>

#include "authoring/level/level_writer.h"
#include "engine/core/math/game_random.h"
#include "sample/levels/thing.h"

namespace Sample {

/// A level while it is compiled: what the kinds of things ask about it, and where they put their elements.
/// A lookup that fails stops the generator at `line`.
class LevelBuilder {
 public:
  /// `number` counts the campaign's levels from 1.
  LevelBuilder(LevelMap drawing, int number);

  void Add(Authoring::LevelElement element) { output.elements.push_back(std::move(element)); }
  /// For elements beyond the one that a thing's own id names.
  int NewId() { return nextId_++; }

  /// The first thing of that name or alias; "c.2" is the second.
  const Thing& Find(const SourceLine& line, std::string_view name) const;
  /// Every thing of that name, or the one that "c.2" means.
  std::vector<const Thing*> FindAll(const SourceLine& line, std::string_view name) const;
  /// Likewise, but there may be none.
  std::vector<const Thing*> Named(std::string_view name) const;

  /// The library indices of the objects that are loaded in this level and whose names hold `pattern` from the
  /// start of a folder or of the last part: "rocher", "rocher*_h", "commun/*/levier".
  std::vector<int> FindObjects(std::string_view pattern) const;
  /// Those of them that suit the level's walls best: the region's own before the common ones. Never empty.
  std::vector<int> BestObjects(const SourceLine& line, std::string_view pattern) const;
  /// The first of those, at the thing's place and heading.
  Authoring::PropSource Place(const Thing& thing, std::string_view pattern) const;
  static Authoring::PropSource Place(const Thing& thing, int libraryIndex);
  bool IsResident(int asset) const;

  /// The corners of a thing's area: the rectangle of its `size=` in tiles, else the rectangle over its
  /// symbols when it is drawn more than once, else the room in which it is.
  std::vector<GridCell> AreaOf(const Thing& thing) const;
  /// The element id of the danger zone that holds the cell; -1 when there is none.
  int DangerZoneAt(GridCell cell) const;

  /// Whether a wall runs over the tile, with a frame or without.
  bool IsWallOrFrame(Tile tile) const { return map.IsWall(tile) || FramedThingAt(tile) != nullptr; }
  const Thing* FramedThingAt(Tile tile) const;

  int World() const;
  int Level() const;

  LevelMap map;
  std::vector<Thing> things;
  WallStyleId wallStyle = WallStyleId::None;
  /// For looks alone; seeded by the level's number.
  Tresk::GameRandom random;
  Authoring::LevelSource output;

 private:
  int number_ = 0;
  int nextId_ = 0;
};

}  // namespace Sample
