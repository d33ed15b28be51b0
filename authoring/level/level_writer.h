#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "authoring/tagged_stream_writer.h"
#include "engine/core/math/color.h"
#include "game/world/grid/grid_cell.h"
#include "game/world/level/level_format.h"
#include "game/world/walls/wall_format.h"

namespace Authoring {

/// One element of a level's file. Each kind has a function that makes one from its description.
struct LevelElement {
  SectionElementType type = SectionElementType::Prop;
  int id = 0;
  /// Runs when the level is written, so it must own what it needs.
  std::function<void(TaggedStreamWriter&)> writeBody;
  /// A MechanismKind; written only for mechanisms.
  std::uint8_t mechanismKind = 0;
};

struct LightPresetSource {
  Tresk::Color ambient;
  std::vector<Tresk::Color> lights;
};

struct LevelSource {
  /// In ground cells.
  int width = 0;
  int height = 0;
  std::vector<LevelElement> elements;
  /// All with the same number of lights. Those left out keep their tuned colours.
  std::vector<LightPresetSource> lightPresets;
};

/// See docs/formats/levels.md.
Bytes WriteLevel(const LevelSource& level, int version = TaggedFormat::kCurrentVersion);
/// The game's name for the file of a level; both numbers count from 0.
std::string LevelPath(int world, int level);

struct PropSource {
  int libraryIndex = 0;
  GridCell cell;
  /// Counter-clockwise eighths of a turn; quarters for an object with QuarterTurnsOnly.
  int rotationStep = 0;
  int variant = 0;
};

struct PlayerPositionSource {
  int hero = 0;
  int group = 0;
  GridCell cell;
  /// Of 15 degrees, from -12 to 12.
  int yawSteps = 0;
};

struct LightSourceSource {
  GridCell cell;
  Tresk::Color colour{1, 1, 1, 1};
  float height = 1.5f;
  float radius = 3;
};

struct GroundSource {
  int width = 0;
  int height = 0;
  std::int32_t seed = 0;
  /// Row by row. Cells past the end of `holes` are solid.
  std::vector<std::uint8_t> layers;
  std::vector<bool> holes;
};

struct WallLinkSource {
  GridCell from;
  GridCell to;
  WallLinkType type = WallLinkType::Wall;
  WallStyleId style = WallStyleId::Cave;
  std::uint32_t seed = 0;
};

/// `type` may also be Chasm.
LevelElement PropElement(int id, const PropSource& prop, SectionElementType type = SectionElementType::Prop);
LevelElement PlayerPositionElement(int id, const PlayerPositionSource& start);
LevelElement LightElement(int id, const LightSourceSource& light);
LevelElement GroundElement(int id, GroundSource ground);
/// Links that end on one cell share a point.
LevelElement WallElement(int id, std::vector<WallLinkSource> links);
/// `type` is that of a kind of zone. The first corner is its anchor.
LevelElement ZoneElement(int id, SectionElementType type, std::vector<GridCell> corners);

// Pieces that the bodies of other elements contain.
void WriteCell(TaggedStreamWriter& out, GridCell cell);
void WritePropBody(TaggedStreamWriter& out, const PropSource& prop);
void WritePolygon(TaggedStreamWriter& out, std::span<const GridCell> corners);

}  // namespace Authoring
