#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/world/walls/wall_format.h"
#include "sample/levels/level_map.h"

namespace Sample {

class LevelBuilder;
struct Thing;

/// What drawing a kind's symbol means.
enum class Placing {
  Floor,    ///< One thing for each time that it is drawn.
  Doorway,  ///< Likewise; where it interrupts a wall, the wall gets a frame there.
  Chasm,    ///< Likewise, with a chasm under it.
  Area,     ///< One thing, however often it is drawn: see LevelBuilder::AreaOf.
};

/// A word of the legend.
struct ThingKind {
  const char* word = "";
  /// Adds the thing's elements. Every thing has its id and its place by then.
  void (*build)(const Thing&, LevelBuilder&) = nullptr;
  /// The keys of its key=value options, between spaces; others are refused, except those that all things
  /// have.
  const char* options = "";
  Placing placing = Placing::Floor;
};

using ThingKinds = std::span<const ThingKind>;

ThingKinds BasicKinds();
ThingKinds MechanismKinds();
ThingKinds GuardKinds();

/// Something that a line of the legend puts into the level: `L lever face=east`.
struct Thing {
  bool Is(std::string_view word) const { return kind->word == word; }
  /// The words after the kind that are not of the form key=value.
  std::vector<std::string> Arguments() const;
  /// The comma-separated values of an option; none when the line lacks it.
  std::vector<std::string> ListOption(std::string_view key) const;
  /// The heading as the nearest of `stepsPerTurn` steps, from 0 up.
  int HeadingStep(int stepsPerTurn) const;

  SourceLine line;
  const ThingKind* kind = nullptr;
  /// The line's first word. All the things of one line share it.
  std::string name;
  /// The element id that other things refer to. It is the kind's to use.
  int id = 0;
  /// Where it is drawn: one tile, unless it is an area; none when it is not on the map.
  std::vector<Tile> tiles;
  /// Its place on the level's grid. A thing that has none is where the first hero starts.
  GridCell cell;
  /// Degrees counter-clockwise from south, which faces the camera. A doorway faces through its wall.
  float heading = 0;
  /// The frame in which it stands: Door, Portal or Break.
  std::optional<WallLinkType> frame;
};

/// From a point of the compass ("north", "se") or a number of degrees.
float ParseHeading(const SourceLine& line, std::string_view word);
/// From "x,z".
GridCell ParsePair(const SourceLine& line, std::string_view text);

}  // namespace Sample
